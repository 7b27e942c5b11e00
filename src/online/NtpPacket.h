#pragma once
// The SNTP datagrams of the network clock: the 48-byte client request and
// the checks and timestamp conversions of a server's reply.
//
// The request is byte 0 = 0x1B (leap 0, version 3, mode 3 = client), zeros,
// and a nonce of the caller's in the transmit timestamp (bytes 40-47), which
// a true server echoes as the reply's originate timestamp (bytes 24-31).
// CheckReply takes a reply only when it is at least 48 bytes, mode 4
// (server), version 3 or 4, leap indicator not 3 (clock unsynchronised),
// stratum 1 to 15, carries the nonce, has a non-zero transmit timestamp and
// gives a round trip that is not negative; it answers why it refused one.
//
// Timestamps are 32-bit seconds since 1900-01-01 00:00 UTC and a 32-bit
// binary fraction, big-endian, rounded to whole milliseconds and placed by
// AdjustEra in the NTP era (2^32 s) nearest to the device's clock.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Vellgate::Online {

class NtpPacket {
public:
    static constexpr std::size_t Size = 48;
    static constexpr std::size_t OriginateTimeStampOffset = 24;
    static constexpr std::size_t ReceiveTimeStampOffset = 32;
    static constexpr std::size_t TransmitTimeStampOffset = 40;
    static constexpr std::int64_t SecondsPerEra = 4294967296LL;
    static constexpr std::int64_t SecondsPerHalfEra = 2147483648LL;
    static const Engine::DateTime NtpPrimeEpoch;

    using Buffer = std::array<std::uint8_t, Size>;

    static Buffer MakeRequest(std::uint64_t nonce);

    // Four bytes, most significant first.
    static std::uint32_t ParseUint(std::span<const std::uint8_t> bytes, std::size_t offset);
    static std::uint64_t ParseTimestamp(std::span<const std::uint8_t> bytes, std::size_t offset);
    static Engine::DateTime NtpTimestampToDateTime(std::span<const std::uint8_t> bytes, std::size_t offset,
                                                   Engine::DateTime deviceUtcNow);
    static Engine::DateTime AdjustEra(Engine::DateTime time, Engine::DateTime deviceUtcNow);

    // The reply's server receive (T2) and transmit (T3) times.
    struct Times {
        Engine::DateTime serverReceiveTime;
        Engine::DateTime serverTransmitTime;
    };
    // Times when the reply is acceptable for the request sent at T1 and read
    // at T4 (device clock), else nullopt with why set.
    static std::optional<Times> CheckReply(std::span<const std::uint8_t> reply, std::uint64_t nonce,
                                           Engine::DateTime transmitTime, Engine::DateTime receiveTime,
                                           std::string& why);
};

} // namespace Vellgate::Online
