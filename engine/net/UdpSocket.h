#pragma once
// Datagram sockets and host-name resolution, for exchanges of single
// packets with a peer (the network clock's time servers).
//
// NetAddress::Resolve(host, port, limit) resolves a name and keeps the
// first address of whatever family; a name that does not resolve within
// limit (the resolver runs on a thread of its own, which is left to finish
// alone) counts as not resolving. Numeric addresses never wait.
//
// UdpSocket is connected to one peer: the kernel then delivers only that
// peer's datagrams, and Receive also reports the sender so a caller can
// check it. Receive waits at most the given time and answers nullopt when
// nothing came. The socket closes with the object.
//
// Fails: a socket that cannot be opened, connected or written is IOError
// with the system's reason. Any thread; one thread per socket at a time.

#include "engine/base/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/socket.h>

namespace Engine {

class NetAddress {
public:
    NetAddress() = default;
    static std::optional<NetAddress> Resolve(const std::string& host, std::uint16_t port, TimeSpan limit);

    int family() const noexcept { return _storage.ss_family; }
    const sockaddr* data() const noexcept { return reinterpret_cast<const sockaddr*>(&_storage); }
    socklen_t size() const noexcept { return _size; }
    // "127.0.0.1:123", "[::1]:123".
    std::string ToString() const;
    bool operator==(const NetAddress& other) const;

    static NetAddress FromRaw(const sockaddr* address, socklen_t size);

private:
    sockaddr_storage _storage{};
    socklen_t _size = 0;
};

class UdpSocket {
public:
    UdpSocket(const NetAddress& peer);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    void Send(std::span<const std::uint8_t> datagram);
    // The datagram's length (a longer one is cut to the buffer), or nullopt
    // after timeout without one.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer, TimeSpan timeout, NetAddress* from = nullptr);

private:
    int _fd = -1;
};

} // namespace Engine
