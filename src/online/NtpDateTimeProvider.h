#pragma once
// The network-time source behind the trusted clock. Least form: there is
// no network back end yet, so a synchronisation completes at once as
// failed and the clock reports the machine's UTC time; the time-server
// list from the online settings is kept for when the SNTP client lands.

#include "online/ISynchronizedDateTimeProvider.h"

#include "engine/base/Subscription.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class NtpDateTimeProvider : public ISynchronizedDateTimeProvider {
public:
    NtpDateTimeProvider() = default;
    NtpDateTimeProvider(const NtpDateTimeProvider&) = delete;
    NtpDateTimeProvider& operator=(const NtpDateTimeProvider&) = delete;

    Engine::DateTime utcNow() const override;
    bool isSynchronized() const override { return false; }
    std::shared_future<bool> SynchronizeAsync() override;

    void SetServerList(std::vector<std::string> servers) { _servers = std::move(servers); }
    const std::vector<std::string>& serverList() const { return _servers; }

    // Handlers the bindings subscribe for the provider's whole life.
    void KeepSubscription(Engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    static void Reflect(Engine::TypeBuilder<NtpDateTimeProvider>& t);

private:
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<std::string> _servers;
};

} // namespace Vellgate::Online
