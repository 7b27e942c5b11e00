/*
 * Runs a small NTP server over UDP on three loopback addresses that share one port, each with its
 * own mode for wrong or missing replies. Start binds the sockets and launches one thread, Serve
 * waits on them and answers, and Stop wakes that thread through a pipe and joins it before closing
 * anything. Modes, the time source, request counts and last requests are shared with the calling
 * threads under the lock.
 */
#include "test-backend/NtpResponder.h"

#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Vellgate::Tools::TestBackend {

namespace {

// The 25567 days from the start of 1900, where NTP time begins, to the start of 1970, times 86400.
// It is added to Unix time to get NTP time.
constexpr double NtpToUnixSeconds = 2208988800.0;

// Throws when no socket can be made, but returns -1 when binding fails, so that Start can try
// another port. Port 0 lets the system choose one.
int BoundSocket(const char* host, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("ntp responder: socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, host, &address.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::uint16_t PortOf(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// Writes 8 bytes, big-endian: 32 bits of seconds, then 32 bits of binary fraction. A unixSeconds
// of 0.5 gives the seconds 2208988800 and the fraction bytes 80 00 00 00.
void PutTimestamp(std::uint8_t* at, double unixSeconds) {
    const double ntp = unixSeconds + NtpToUnixSeconds;
    const double whole = std::floor(ntp);
    // Seconds wrap at the end of each era, as a server's do.
    const auto seconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole) & 0xFFFFFFFFu);
    const auto fraction = static_cast<std::uint32_t>(std::min((ntp - whole) * 4294967296.0, 4294967295.0));
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i)
        at[4 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
}

} // namespace

NtpResponder::NtpResponder() = default;

NtpResponder::~NtpResponder() { Stop(); }

// The index is not checked and must be from 0 to Count - 1.
const char* NtpResponder::Host(int index) {
    static const char* hosts[Count] = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
    return hosts[index];
}

void NtpResponder::Start() {
    if (_running) return;
    // The system picks a port that is free on the first address, but it may be taken on the other
    // two, so the whole set is tried again, up to 50 times. A negative first socket marks the set
    // as unbound.
    for (int attempt = 0; attempt < 50 && _sockets[0] < 0; ++attempt) {
        const int first = BoundSocket(Host(0), 0);
        if (first < 0) continue;
        const std::uint16_t port = PortOf(first);
        const int second = BoundSocket(Host(1), port);
        const int third = second < 0 ? -1 : BoundSocket(Host(2), port);
        if (second < 0 || third < 0) {
            ::close(first);
            if (second >= 0) ::close(second);
            continue;
        }
        _sockets = {first, second, third};
        _port = port;
    }
    if (_sockets[0] < 0) throw std::runtime_error("ntp responder: no port free on 127.0.0.1-3");
    // A second socket on the first address with a port of its own, from which OtherPort replies
    // are sent.
    _otherSocket = BoundSocket(Host(0), 0);
    if (::pipe2(_wake, O_CLOEXEC) != 0) throw std::runtime_error("ntp responder: pipe failed");
    // Set before the thread starts, because Serve leaves its loop as soon as it reads false.
    _running = true;
    _thread = std::thread([this] { Serve(); });
}

void NtpResponder::Stop() {
    // The exchange lets only one call do the shutdown, so the destructor does nothing after an
    // explicit Stop.
    if (!_running.exchange(false)) return;
    // Serve polls without a timeout, so clearing the flag alone would not wake it; this byte does.
    const char byte = 0;
    (void)!::write(_wake[1], &byte, 1);
    // The thread must be gone before its descriptors are closed below. Resetting them to -1 lets
    // Start bind again.
    _thread.join();
    for (int& fd : _sockets) {
        ::close(fd);
        fd = -1;
    }
    ::close(_otherSocket);
    ::close(_wake[0]);
    ::close(_wake[1]);
    _otherSocket = _wake[0] = _wake[1] = -1;
}

void NtpResponder::setMode(int index, NtpMode mode) {
    std::lock_guard guard(_lock);
    _modes[index] = mode;
}

void NtpResponder::setTimeSource(std::function<double()> unixSeconds) {
    std::lock_guard guard(_lock);
    _time = std::move(unixSeconds);
}

int NtpResponder::requestCount(int index) const {
    std::lock_guard guard(_lock);
    return _requests[index];
}

std::vector<std::uint8_t> NtpResponder::lastRequest(int index) const {
    std::lock_guard guard(_lock);
    return _lastRequests[index];
}

// Serve calls this with the lock held, which guards the time source. An empty source means the
// system clock; the skew is added in both cases.
double NtpResponder::Now() const {
    if (_time) return _time() + _skew.load();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count() + _skew.load();
}

void NtpResponder::Serve() {
    while (_running) {
        pollfd waiting[Count + 1];
        for (int i = 0; i < Count; ++i)
            waiting[i] = {_sockets[i], POLLIN, 0};
        waiting[Count] = {_wake[0], POLLIN, 0};
        // A failed poll, for example one interrupted by a signal, is retried after the running
        // flag is read again.
        if (::poll(waiting, Count + 1, -1) < 0) continue;
        if (waiting[Count].revents) break;
        for (int i = 0; i < Count; ++i) {
            if (!(waiting[i].revents & POLLIN)) continue;
            std::uint8_t packet[512];
            sockaddr_in from{};
            socklen_t fromSize = sizeof(from);
            const ssize_t got =
                ::recvfrom(_sockets[i], packet, sizeof(packet), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
            if (got <= 0) continue;
            NtpMode mode;
            double now;
            {
                std::lock_guard guard(_lock);
                // Counted and stored before the mode and length are looked at, so requests left
                // unanswered show up too.
                ++_requests[i];
                _lastRequests[i].assign(packet, packet + got);
                mode = _modes[i];
                now = Now();
            }
            // An NTP header has 48 bytes; with fewer, the copy from offset 40 below would read
            // bytes that were not received.
            if (mode == NtpMode::Silent || got < 48) continue;
            std::uint8_t reply[48] = {};
            int version = 4, replyMode = 4, leap = 0, stratum = 2;
            if (mode == NtpMode::ClientMode) replyMode = 3;
            if (mode == NtpMode::Version1) version = 1;
            if (mode == NtpMode::Leap3) leap = 3;
            if (mode == NtpMode::Stratum0) stratum = 0;
            // Leap takes the top two bits, version the next three and mode the low three: a normal
            // reply is 0x24, Leap3 makes it 0xE4 and Version1 0x0C.
            reply[0] = static_cast<std::uint8_t>((leap << 6) | (version << 3) | replyMode);
            reply[1] = static_cast<std::uint8_t>(stratum);
            // Originate = the request's transmit timestamp.
            std::memcpy(reply + 24, packet + 40, 8);
            // Flipping bits in the last originate byte guarantees a mismatch with the request.
            if (mode == NtpMode::WrongOriginate) reply[31] ^= 0x5A;
            PutTimestamp(reply + 32, now);
            // Receive and transmit carry the same time, as if answering took none. When skipped,
            // the field keeps the zeros the reply began with.
            if (mode != NtpMode::ZeroTransmit) PutTimestamp(reply + 40, now);
            const std::size_t length = mode == NtpMode::Short ? 47 : 48;
            const int sender = mode == NtpMode::OtherPort ? _otherSocket : _sockets[i];
            ::sendto(sender, reply, length, 0, reinterpret_cast<sockaddr*>(&from), fromSize);
        }
    }
}

} // namespace Vellgate::Tools::TestBackend
