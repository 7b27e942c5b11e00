#pragma once
// The one clock every feature reads (IDateTimeProvider and
// ISynchronizedDateTimeProvider): true time taken from its source at the
// last synchronisation, carried forward by the device's uptime so that
// changing the device clock changes nothing. Least form: it reports its
// source's time directly; the uptime anchoring arrives with the backend.
//
// Fails: a null source throws ArgumentNullError("source").

#include "online/ISynchronizedDateTimeProvider.h"

#include "engine/base/Subscription.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class UptimeDateTimeProvider : public ISynchronizedDateTimeProvider {
public:
    explicit UptimeDateTimeProvider(std::shared_ptr<ISynchronizedDateTimeProvider> source);
    UptimeDateTimeProvider(const UptimeDateTimeProvider&) = delete;
    UptimeDateTimeProvider& operator=(const UptimeDateTimeProvider&) = delete;

    Engine::DateTime utcNow() const override { return _source->utcNow(); }
    bool isSynchronized() const override { return _synchronized; }
    std::shared_future<bool> SynchronizeAsync() override;

    // Handlers the bindings subscribe for the provider's whole life.
    void KeepSubscription(Engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    static void Reflect(Engine::TypeBuilder<UptimeDateTimeProvider>& t);

private:
    std::vector<Engine::Subscription> _subscriptions;
    std::shared_ptr<ISynchronizedDateTimeProvider> _source;
    bool _synchronized = false;
};

} // namespace Vellgate::Online
