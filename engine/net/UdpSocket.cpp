/*
 * Resolves host names to socket addresses and exchanges single datagrams with one peer. A caller
 * gets a NetAddress from Resolve, builds a UdpSocket on it, then alternates Send and Receive. The
 * blocking resolver call runs on a detached thread, so a slow name server costs the caller no more
 * than its limit. Waits are bounded by a time limit, and system failures other than a silent or
 * refusing peer surface as IOError.
 */
#include "engine/net/UdpSocket.h"

#include "engine/base/Errors.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace Engine {

namespace {

// Reads errno, so call it directly after the failing call, before another library call can
// overwrite the value.
std::string SystemReason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// What a resolver thread hands back; shared so a thread that outlives its
// caller's wait still has somewhere to write.
struct Resolution {
    std::mutex lock;
    std::condition_variable done;
    // Set with address under the lock. It tells a lookup that failed, which leaves address empty,
    // from one that is still running.
    bool finished = false;
    std::optional<NetAddress> address;
};

// Blocks for as long as the system resolver takes. The first result is copied into a NetAddress
// before the list is freed, because ai_addr points into that list.
std::optional<NetAddress> ResolveNow(const std::string& host, std::uint16_t port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) return std::nullopt;
    std::optional<NetAddress> first = NetAddress::FromRaw(found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    return first;
}

} // namespace

NetAddress NetAddress::FromRaw(const sockaddr* address, socklen_t size) {
    NetAddress result;
    // The clamp keeps the copy inside _storage whatever length the caller passes.
    if (size > sizeof(result._storage)) size = sizeof(result._storage);
    std::memcpy(&result._storage, address, size);
    result._size = size;
    return result;
}

std::optional<NetAddress> NetAddress::Resolve(const std::string& host, std::uint16_t port, TimeSpan limit) {
    if (host.empty()) return std::nullopt;
    if (auto numeric = ResolveNow(host, port, AI_NUMERICHOST)) return numeric;
    auto shared = std::make_shared<Resolution>();
    // The thread holds its own reference to the shared result and copies of host and port, so
    // nothing it touches dies when the caller stops waiting. The lookup runs before the lock is
    // taken; otherwise the caller could not wake from its timed wait until the lookup ended.
    std::thread([shared, host, port] {
        auto address = ResolveNow(host, port, 0);
        std::lock_guard guard(shared->lock);
        shared->address = std::move(address);
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock guard(shared->lock);
    const auto wait = std::chrono::milliseconds(static_cast<long long>(limit.totalMilliseconds()));
    // The predicate covers a lookup that finished before the wait began, when the notification has
    // already gone by, and also spurious wake-ups.
    if (!shared->done.wait_for(guard, wait, [&] { return shared->finished; })) return std::nullopt;
    return shared->address;
}

std::string NetAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (family() == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&_storage);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
        return std::string(text) + ":" + std::to_string(ntohs(v4->sin_port));
    }
    if (family() == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&_storage);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text));
        return "[" + std::string(text) + "]:" + std::to_string(ntohs(v6->sin6_port));
    }
    return "?";
}

// For IPv4 and IPv6 only address and port count, so padding and other fields the kernel may fill
// in do not make the same peer look different. Other families are compared byte by byte over their
// stored size.
bool NetAddress::operator==(const NetAddress& other) const {
    if (family() != other.family()) return false;
    if (family() == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&_storage);
        const auto* b = reinterpret_cast<const sockaddr_in*>(&other._storage);
        return a->sin_port == b->sin_port && a->sin_addr.s_addr == b->sin_addr.s_addr;
    }
    if (family() == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&_storage);
        const auto* b = reinterpret_cast<const sockaddr_in6*>(&other._storage);
        return a->sin6_port == b->sin6_port && std::memcmp(&a->sin6_addr, &b->sin6_addr, sizeof(a->sin6_addr)) == 0;
    }
    return _size == other._size && std::memcmp(&_storage, &other._storage, _size) == 0;
}

UdpSocket::UdpSocket(const NetAddress& peer) {
    _fd = ::socket(peer.family(), SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (_fd < 0) throw IOError(SystemReason("socket"));
    // On a datagram socket connect sends nothing; it only fixes the peer, so success does not mean
    // that somebody is listening.
    if (::connect(_fd, peer.data(), peer.size()) != 0) {
        // The reason is taken before close, which may change errno. The close is needed here
        // because a constructor that throws never gets its destructor run.
        const std::string reason = SystemReason("connect");
        ::close(_fd);
        _fd = -1;
        throw IOError(reason);
    }
}

UdpSocket::~UdpSocket() {
    if (_fd >= 0) ::close(_fd);
}

void UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    const ssize_t sent = ::send(_fd, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (sent < 0 || static_cast<std::size_t>(sent) != datagram.size()) throw IOError(SystemReason("send"));
}

// Waits against a fixed end time, so retries do not extend the wait: with a timeout of 100 ms and
// an interruption after 30 ms, the next poll gets at most 70 ms. Fractions of a millisecond are
// dropped.
std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer, TimeSpan timeout, NetAddress* from) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<long long>(timeout.totalMilliseconds()));
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd waiting{_fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw IOError(SystemReason("poll"));
        }
        if (ready == 0) return std::nullopt;
        sockaddr_storage sender{};
        socklen_t senderSize = sizeof(sender);
        const ssize_t got =
            ::recvfrom(_fd, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (got < 0) {
            // A peer's port that answers "unreachable" shows up here; it
            // is the same as no answer for a datagram exchange.
            if (errno == EINTR || errno == EAGAIN) continue;
            // This ends the wait at once, even with time left.
            if (errno == ECONNREFUSED) return std::nullopt;
            throw IOError(SystemReason("recv"));
        }
        if (from) *from = NetAddress::FromRaw(reinterpret_cast<const sockaddr*>(&sender), senderSize);
        // MSG_TRUNC makes the kernel report the full datagram length. For 1500 bytes arriving in a
        // 48-byte buffer, got is 1500 and the caller is told 48, the bytes it really has.
        return std::min(static_cast<std::size_t>(got), buffer.size());
    }
}

} // namespace Engine
