#pragma once
// The game's source of network time: asks the time servers of the online
// settings, in list order, with one SNTP exchange each (NtpPacket), and
// anchors the first good answer to the device's time since boot, so the
// clock runs on between exchanges without reading the device's wall clock.
// Until the first success it follows the device clock as it read at
// construction; after one it stays synchronised, a later failure keeping
// the last anchor.
//
// SynchronizeAsync starts an exchange on the worker pool, or joins the one
// running (one exchange at a time); its task is true when the exchange got
// an answer. The answer is applied on the main thread, by the first read of
// the clock (utcNow, now, isSynchronized) after the exchange ended, so the
// pool thread never writes the anchor. Each server gets one name resolution
// (at most 1 s) and 1000 ms for its reply; a refused reply (see NtpPacket)
// fails that server like silence does, and the next is asked. A new server
// list set while an exchange runs on a clock never synchronised is asked
// by that exchange once its own list has failed (a new list is a new
// chance, and there is still one exchange at a time). An exchange whose
// every server failed logs "Failed to synchronize time." once; no servers
// is no exchange and logs nothing. While an exchange runs it counts as an
// outside exchange for the headless loop's pacing.
//
// Fails: a null deviceUtility is ArgumentNullError("deviceUtility").

#include "engine/base/Subscription.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "online/NtpTimeResult.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IClock;
class IExecutor;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::App {
class IDeviceUtility;
}

namespace Vellgate::Online {

class NtpDateTimeProvider : public ISynchronizedDateTimeProvider {
public:
    static constexpr int NtpTimeoutMilliseconds = 1000;
    static constexpr std::uint16_t NtpPort = 123;
    static constexpr int ResolveTimeoutMilliseconds = 1000;

    // deviceClock: the device's wall clock (the machine's by default);
    // workers: where exchanges run (the composition root passes the game's
    // shared worker pool; without one, a worker of the provider's own).
    explicit NtpDateTimeProvider(std::shared_ptr<Core::App::IDeviceUtility> deviceUtility,
                                 std::shared_ptr<Engine::IClock> deviceClock = nullptr,
                                 std::shared_ptr<Engine::IExecutor> workers = nullptr);
    ~NtpDateTimeProvider() override;
    NtpDateTimeProvider(const NtpDateTimeProvider&) = delete;
    NtpDateTimeProvider& operator=(const NtpDateTimeProvider&) = delete;

    Engine::DateTime utcNow() const override;
    bool isSynchronized() const override;
    bool isSynchronizing() const override;
    std::shared_future<bool> SynchronizeAsync() override;

    // Copies the host names; an empty list clears it. A running exchange
    // keeps the list it started with (and, unsynchronised, asks the new one
    // after it).
    void SetServerList(std::vector<std::string> servers);
    const std::vector<std::string>& serverList() const { return _serverList; }
    // The servers' port (NtpPort unless a start-up setting says otherwise).
    void setPort(std::uint16_t port) { _port = port; }
    // The engine's real time since start-up, in seconds (Engine::Time's by
    // default); tools and tests that drive time themselves hand theirs in.
    void setRealtimeSource(std::function<double()> realtime);

    // One exchange with one server on the calling thread; never throws.
    static NtpTimeResult GetNtpTime(const std::string& server, std::uint16_t port, const Engine::IClock& deviceClock);

    // Handlers the bindings subscribe for the provider's whole life.
    void KeepSubscription(Engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    static void Reflect(Engine::TypeBuilder<NtpDateTimeProvider>& t);

private:
    struct Exchange;
    // Takes up a finished exchange's answer; main thread.
    void ApplyFinished() const;
    double Realtime() const;
    static std::optional<NtpTimeResult> Synchronize(const std::vector<std::string>& servers, std::uint16_t port,
                                                    const Engine::IClock& deviceClock);

    std::shared_ptr<Core::App::IDeviceUtility> _deviceUtility;
    std::shared_ptr<Engine::IClock> _deviceClock;
    std::shared_ptr<Engine::IExecutor> _workers;
    std::function<double()> _realtime;
    std::vector<std::string> _serverList;
    std::uint16_t _port = NtpPort;
    std::shared_ptr<Exchange> _exchange;
    mutable Engine::DateTime _bootTime;
    Engine::TimeSpan _realTimeSinceStartupOffset;
    mutable bool _isSynchronized = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Online
