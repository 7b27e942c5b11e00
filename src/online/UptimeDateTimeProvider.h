#pragma once
// The one clock every feature reads (IDateTimeProvider and
// ISynchronizedDateTimeProvider): network time from its true provider,
// carried forward by the engine's real time since start-up, so changing the
// device's wall clock changes nothing once it is synchronised. It also
// stores the network-time moment the device booted with the device's boot
// id ("uptimeData"), so a restart on the same boot is trusted at once, even
// offline. A platform without a boot id never stores it.
//
// Construction: synchronised at once when the true provider is, else when
// a stored anchor of the same boot exists (bootTime + uptime), else it runs
// on the device clock, unsynchronised. SynchronizeAsync joins the running
// synchronisation or starts one: it waits for the true provider and takes
// up its answer on the main thread, at the first read of the clock after it
// ended; a true provider still unsynchronised changes nothing (the true
// provider logs a failed attempt; one never made, as with no servers or no
// true provider, is not reported); a failure writing the anchor logs
// "Exception: " and the failure, the anchor in memory staying valid.
//
// Fails: a null storage, deviceUtility or deviceClock is ArgumentNullError
// naming it; the true provider may be absent.

#include "engine/base/DateTime.h"
#include "engine/base/Subscription.h"
#include "online/ISynchronizedDateTimeProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class IClock;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::App {
class IDeviceUtility;
}

namespace Vellgate::Persistence::Storage {
class IStorage;
}

namespace Vellgate::Online {

class UptimeDateTimeProvider : public ISynchronizedDateTimeProvider {
public:
    static constexpr const char* StorageName = "uptimeData";

    // The stored anchor.
    struct State {
        std::string bootId;
        Engine::DateTime bootTime;
        static void Reflect(Engine::TypeBuilder<State>& t);
    };

    UptimeDateTimeProvider(std::shared_ptr<Persistence::Storage::IStorage> storage,
                           std::shared_ptr<Core::App::IDeviceUtility> deviceUtility,
                           std::shared_ptr<ISynchronizedDateTimeProvider> trueDateTimeProvider,
                           std::shared_ptr<Engine::IClock> deviceClock, std::function<double()> realtime = {});
    UptimeDateTimeProvider(const UptimeDateTimeProvider&) = delete;
    UptimeDateTimeProvider& operator=(const UptimeDateTimeProvider&) = delete;

    Engine::DateTime utcNow() const override;
    bool isSynchronized() const override;
    bool isSynchronizing() const override;
    std::shared_future<bool> SynchronizeAsync() override;

    // Handlers the bindings subscribe for the provider's whole life.
    void KeepSubscription(Engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    static void Reflect(Engine::TypeBuilder<UptimeDateTimeProvider>& t);

private:
    double Realtime() const;
    // Takes up a finished synchronisation; main thread.
    void TakeUpSynchronization() const;

    std::shared_ptr<Persistence::Storage::IStorage> _storage;
    std::shared_ptr<Core::App::IDeviceUtility> _deviceUtility;
    std::shared_ptr<ISynchronizedDateTimeProvider> _trueDateTimeProvider;
    std::shared_ptr<Engine::IClock> _deviceClock;
    std::function<double()> _realtime;
    std::string _bootId;
    mutable Engine::DateTime _startTime;
    mutable bool _isSynchronized = false;
    mutable bool _pending = false;
    std::shared_future<bool> _synchronizationTask;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Online
