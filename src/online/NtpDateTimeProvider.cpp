#include "online/NtpDateTimeProvider.h"

#include "core/app/IDeviceUtility.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/loop/ExchangePacing.h"
#include "engine/loop/Time.h"
#include "engine/net/UdpSocket.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/TaskPool.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/NtpPacket.h"

#include <random>

namespace Vellgate::Online {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("NtpDateTimeProvider");
    return *log;
}

std::uint64_t NewNonce() {
    std::random_device device;
    std::uint64_t nonce = 0;
    while (nonce == 0)
        nonce = (static_cast<std::uint64_t>(device()) << 32) | device();
    return nonce;
}

} // namespace

// One exchange as the pool job and the provider share it.
struct NtpDateTimeProvider::Exchange {
    std::mutex lock;
    bool finished = false;
    bool applied = false;
    // A list set while the exchange runs on a clock never synchronised:
    // asked when the running list has failed.
    std::optional<std::vector<std::string>> followUp;
    std::optional<NtpTimeResult> result;
    std::promise<bool> done;
    std::shared_future<bool> task = done.get_future().share();
};

NtpDateTimeProvider::NtpDateTimeProvider(std::shared_ptr<Core::App::IDeviceUtility> deviceUtility,
                                         std::shared_ptr<Engine::IClock> deviceClock,
                                         std::shared_ptr<Engine::IExecutor> workers)
    : _deviceUtility(std::move(deviceUtility)), _deviceClock(std::move(deviceClock)), _workers(std::move(workers)) {
    if (!_deviceUtility) throw Engine::ArgumentNullError("deviceUtility");
    if (!_deviceClock) _deviceClock = std::make_shared<Engine::MachineClock>();
    if (!_workers) _workers = std::make_shared<Engine::TaskPool>(1);
    const Engine::TimeSpan uptime = _deviceUtility->GetUptime();
    _realTimeSinceStartupOffset = uptime - Engine::TimeSpan::FromSeconds(Realtime());
    _bootTime = _deviceClock->utcNow() - uptime;
}

NtpDateTimeProvider::~NtpDateTimeProvider() = default;

void NtpDateTimeProvider::setRealtimeSource(std::function<double()> realtime) {
    // The anchor stays where it is: the offset is re-measured against the
    // new source, so utcNow does not jump.
    const Engine::DateTime now = utcNow();
    _realtime = std::move(realtime);
    _realTimeSinceStartupOffset = (now - _bootTime) - Engine::TimeSpan::FromSeconds(Realtime());
}

double NtpDateTimeProvider::Realtime() const {
    return _realtime ? _realtime() : Engine::Time::realtimeSinceStartupAsDouble();
}

Engine::DateTime NtpDateTimeProvider::utcNow() const {
    ApplyFinished();
    return Engine::DateTime::SpecifyKind(
        _bootTime + Engine::TimeSpan::FromSeconds(Realtime()) + _realTimeSinceStartupOffset, Engine::DateTimeKind::Utc);
}

bool NtpDateTimeProvider::isSynchronized() const {
    ApplyFinished();
    return _isSynchronized;
}

void NtpDateTimeProvider::SetServerList(std::vector<std::string> servers) {
    if (servers == _serverList) return;
    _serverList = std::move(servers);
    // The running exchange keeps the list it started with; a clock that has
    // never been synchronised gets the new list as a second chance in that
    // same exchange, so there is still one at a time.
    if (!_exchange || _isSynchronized || _serverList.empty()) return;
    std::lock_guard guard(_exchange->lock);
    if (!_exchange->finished) _exchange->followUp = _serverList;
}

bool NtpDateTimeProvider::isSynchronizing() const {
    if (!_exchange) return false;
    std::lock_guard guard(_exchange->lock);
    return !_exchange->finished;
}

void NtpDateTimeProvider::ApplyFinished() const {
    if (!_exchange) return;
    std::lock_guard guard(_exchange->lock);
    if (!_exchange->finished || _exchange->applied) return;
    _exchange->applied = true;
    if (_exchange->result && _exchange->result->successful()) {
        _bootTime = _exchange->result->time(_deviceClock->utcNow()) - _deviceUtility->GetUptime();
        _isSynchronized = true;
    }
}

std::shared_future<bool> NtpDateTimeProvider::SynchronizeAsync() {
    if (_exchange) {
        std::lock_guard guard(_exchange->lock);
        if (!_exchange->finished) return _exchange->task;
    }
    ApplyFinished();
    auto exchange = std::make_shared<Exchange>();
    _exchange = exchange;
    if (_serverList.empty()) {
        // Nothing to ask: over at once, on this thread, so a start-up
        // without servers takes the same frames every time.
        exchange->finished = true;
        exchange->done.set_value(false);
        return exchange->task;
    }
    // Counted from the moment it is posted, so a headless loop cannot run
    // ahead of a worker that has not picked the job up yet.
    auto inFlight = std::make_shared<Engine::ExchangeInFlight>();
    _workers->Post([exchange, inFlight, servers = _serverList, port = _port, clock = _deviceClock]() mutable {
        std::optional<NtpTimeResult> result;
        std::exception_ptr error;
        // Finished is set under the lock that hands over a follow-up list,
        // so a list set while the last one fails is never lost; the failure
        // line comes before the task completes.
        for (;;) {
            try {
                result = Synchronize(servers, port, *clock);
            } catch (...) {
                error = std::current_exception();
            }
            const bool answered = result && result->successful();
            {
                std::lock_guard guard(exchange->lock);
                if (!error && !answered && exchange->followUp) {
                    servers = std::move(*exchange->followUp);
                    exchange->followUp.reset();
                    continue;
                }
                exchange->result = std::move(result);
                exchange->finished = true;
            }
            if (!error && !answered) ClassLog().Error("Failed to synchronize time.");
            inFlight.reset();
            if (error) exchange->done.set_exception(error);
            else exchange->done.set_value(answered);
            return;
        }
    });
    return exchange->task;
}

std::optional<NtpTimeResult> NtpDateTimeProvider::Synchronize(const std::vector<std::string>& servers,
                                                              std::uint16_t port, const Engine::IClock& deviceClock) {
    if (servers.empty()) return std::nullopt;
    for (const std::string& server : servers) {
        NtpTimeResult result = GetNtpTime(server, port, deviceClock);
        if (result.successful()) return result;
    }
    return std::nullopt;
}

NtpTimeResult NtpDateTimeProvider::GetNtpTime(const std::string& server, std::uint16_t port,
                                              const Engine::IClock& deviceClock) {
    NtpTimeResult result;
    result.server = server;
    try {
        const std::uint64_t nonce = NewNonce();
        NtpPacket::Buffer buffer = NtpPacket::MakeRequest(nonce);
        const auto address =
            Engine::NetAddress::Resolve(server, port, Engine::TimeSpan::FromMilliseconds(ResolveTimeoutMilliseconds));
        if (!address) {
            result.exception = "Usable address not found for " + server;
            return result;
        }
        Engine::UdpSocket socket(*address);
        result.transmitTime = deviceClock.utcNow();
        socket.Send(buffer);
        // Datagrams that are not an answer to this request (a late reply to
        // an earlier one, a stray sender) do not end the wait early.
        std::array<std::uint8_t, 512> reply{};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(NtpTimeoutMilliseconds);
        std::string why = "no reply within " + std::to_string(NtpTimeoutMilliseconds) + " ms";
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            Engine::NetAddress from;
            const auto length =
                socket.Receive(reply, Engine::TimeSpan::FromMilliseconds(static_cast<double>(left.count())), &from);
            if (!length) break;
            const Engine::DateTime receiveTime = deviceClock.utcNow();
            if (!(from == *address)) {
                why = "reply from " + from.ToString();
                continue;
            }
            const auto times =
                NtpPacket::CheckReply(std::span(reply.data(), *length), nonce, result.transmitTime, receiveTime, why);
            if (!times) break;
            result.receiveTime = receiveTime;
            result.serverReceiveTime = times->serverReceiveTime;
            result.serverTransmitTime = times->serverTransmitTime;
            return result;
        }
        result.exception = why;
    } catch (const std::exception& error) {
        result.exception = error.what();
    }
    return result;
}

void NtpDateTimeProvider::Reflect(Engine::TypeBuilder<NtpDateTimeProvider>& t) {
    t.Name("NtpDateTimeProvider")
        .Implements<ISynchronizedDateTimeProvider>()
        .Implements<IDateTimeProvider>()
        .Constructor<std::shared_ptr<Core::App::IDeviceUtility>, std::shared_ptr<Engine::IClock>,
                     std::shared_ptr<Engine::IExecutor>>({"deviceUtility", "deviceClock", "workers"});
}

} // namespace Vellgate::Online
