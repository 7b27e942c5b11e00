// Datagram sockets: names that resolve at once, not at all or too slowly,
// a round trip with a bound peer that also reports the sender, silence
// ending at the time-out, and a closed port answering like silence.

#include "engine/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Engine::NetAddress;
using Engine::TimeSpan;
using Engine::UdpSocket;

// A socket bound to a free loopback port.
struct Peer {
    Peer() {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays zero from the braces above, which asks the kernel to pick a free one at
        // bind.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // getsockname reads this as the room available and writes back the length used, so it must
        // be set before the call.
        socklen_t size = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    // Closing gives the port back; AClosedPortIsSilence relies on that to get a port nobody
    // listens on.
    ~Peer() { ::close(fd); }
    int fd;
    std::uint16_t port;
};

TEST(NetAddress, ResolvesNumbersAndNamesAndRefusesTheRest) {
    // A limit of 1 ms is enough for numeric addresses, since they need no name lookup.
    const auto numeric = NetAddress::Resolve("127.0.0.1", 123, TimeSpan::FromMilliseconds(1));
    ASSERT_TRUE(numeric.has_value());
    EXPECT_EQ(numeric->ToString(), "127.0.0.1:123");
    EXPECT_EQ(NetAddress::Resolve("::1", 9, TimeSpan::FromMilliseconds(1))->ToString(), "[::1]:9");
    EXPECT_TRUE(NetAddress::Resolve("localhost", 5, TimeSpan::FromSeconds(1)).has_value());
    EXPECT_FALSE(NetAddress::Resolve("", 5, TimeSpan::FromSeconds(1)).has_value());
    const auto start = std::chrono::steady_clock::now();
    // Names under .invalid are reserved and do not exist. The bound below is looser than the 300
    // ms limit to allow for scheduling, but still catches a lookup that ignores its limit.
    EXPECT_FALSE(NetAddress::Resolve("no-such-host.invalid", 5, TimeSpan::FromMilliseconds(300)).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST(UdpSocket, ARoundTripReportsTheSenderAndSilenceEndsAtTheTimeOut) {
    Peer peer;
    const auto address = NetAddress::Resolve("127.0.0.1", peer.port, TimeSpan::FromSeconds(1));
    UdpSocket socket(*address);
    const std::array<std::uint8_t, 3> hello{1, 2, 3};
    socket.Send(hello);

    // Larger than the three bytes sent, so a result of 3 is the datagram's own length and not a
    // cut.
    std::array<std::uint8_t, 16> got{};
    sockaddr_in from{};
    socklen_t fromSize = sizeof(from);
    ASSERT_EQ(::recvfrom(peer.fd, got.data(), got.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromSize), 3);
    const std::array<std::uint8_t, 5> answer{9, 8, 7, 6, 5};
    ::sendto(peer.fd, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fromSize);

    NetAddress sender;
    // Four bytes for an answer of five: Receive reports the 4 it stored, and the fifth byte is
    // dropped.
    std::array<std::uint8_t, 4> small{};
    // A longer datagram is cut to the buffer.
    EXPECT_EQ(socket.Receive(small, TimeSpan::FromSeconds(1), &sender), 4u);
    EXPECT_EQ(small[0], 9);
    EXPECT_TRUE(sender == *address);

    // Nothing more was sent, so a leftover byte of the cut datagram would show up here as a value.
    // The lower bound of 190 ms leaves 10 ms for timer granularity.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(socket.Receive(small, TimeSpan::FromMilliseconds(200)).has_value());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
}

TEST(UdpSocket, AClosedPortIsSilence) {
    std::uint16_t closed;
    {
        // The inner scope closes the peer's socket before the port is used, leaving only its
        // number.
        Peer gone;
        closed = gone.port;
    }
    UdpSocket socket(*NetAddress::Resolve("127.0.0.1", closed, TimeSpan::FromSeconds(1)));
    const std::array<std::uint8_t, 1> ping{0};
    // On loopback the system may answer a closed port with an error instead of nothing; Receive
    // must still report that as no value.
    socket.Send(ping);
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_FALSE(socket.Receive(buffer, TimeSpan::FromMilliseconds(200)).has_value());
}

} // namespace
