#pragma once
// Three SNTP responders of the local test backend, on 127.0.0.1, 127.0.0.2
// and 127.0.0.3 at one free port, each answering in its own mode: a good
// reply, silence, or one of the broken replies a client must refuse. The
// time they serve comes from a function (seconds since 1970-01-01 UTC; the
// system clock by default) plus a skew. Every request is counted and kept.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vellgate::Tools::TestBackend {

enum class NtpMode {
    Good,
    Silent,
    Short,      // 47 bytes
    ClientMode, // mode 3
    Version1,
    Stratum0,
    Leap3, // clock not synchronised
    ZeroTransmit,
    WrongOriginate,
    OtherPort, // the reply comes from another port
};

class NtpResponder {
public:
    static constexpr int Count = 3;

    NtpResponder();
    ~NtpResponder();
    NtpResponder(const NtpResponder&) = delete;
    NtpResponder& operator=(const NtpResponder&) = delete;

    void Start();
    void Stop();
    std::uint16_t port() const { return _port; }
    // "127.0.0.<index + 1>".
    static const char* Host(int index);

    void setMode(int index, NtpMode mode);
    void setSkewSeconds(double skew) { _skew.store(skew); }
    void setTimeSource(std::function<double()> unixSeconds);

    int requestCount(int index) const;
    std::vector<std::uint8_t> lastRequest(int index) const;

private:
    void Serve();
    double Now() const;

    std::uint16_t _port = 0;
    std::array<int, Count> _sockets{-1, -1, -1};
    int _otherSocket = -1;
    int _wake[2] = {-1, -1};
    std::thread _thread;
    std::atomic<bool> _running{false};
    std::atomic<double> _skew{0.0};
    mutable std::mutex _lock;
    std::array<NtpMode, Count> _modes{NtpMode::Good, NtpMode::Good, NtpMode::Good};
    std::array<int, Count> _requests{};
    std::array<std::vector<std::uint8_t>, Count> _lastRequests;
    std::function<double()> _time;
};

} // namespace Vellgate::Tools::TestBackend
