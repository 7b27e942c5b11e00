#include "online/NtpPacket.h"

#include <cmath>

namespace Vellgate::Online {

const Engine::DateTime NtpPacket::NtpPrimeEpoch{1900, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc};

NtpPacket::Buffer NtpPacket::MakeRequest(std::uint64_t nonce) {
    Buffer request{};
    request[0] = 0x1B;
    for (int i = 0; i < 8; ++i)
        request[TransmitTimeStampOffset + i] = static_cast<std::uint8_t>(nonce >> (56 - 8 * i));
    return request;
}

std::uint32_t NtpPacket::ParseUint(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return (static_cast<std::uint32_t>(bytes[offset]) << 24) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 8) | static_cast<std::uint32_t>(bytes[offset + 3]);
}

std::uint64_t NtpPacket::ParseTimestamp(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return (static_cast<std::uint64_t>(ParseUint(bytes, offset)) << 32) | ParseUint(bytes, offset + 4);
}

Engine::DateTime NtpPacket::NtpTimestampToDateTime(std::span<const std::uint8_t> bytes, std::size_t offset,
                                                   Engine::DateTime deviceUtcNow) {
    const std::int64_t seconds = ParseUint(bytes, offset);
    const std::uint64_t fraction = ParseUint(bytes, offset + 4);
    // fraction / 2^32 of a second, to the nearest millisecond.
    const auto milliseconds =
        static_cast<std::int64_t>(std::nearbyint(static_cast<double>(fraction) * 1000.0 / 4294967296.0));
    const Engine::DateTime time = NtpPrimeEpoch.AddTicks(seconds * Engine::TimeSpan::TicksPerSecond +
                                                         milliseconds * Engine::TimeSpan::TicksPerMillisecond);
    return AdjustEra(time, deviceUtcNow);
}

Engine::DateTime NtpPacket::AdjustEra(Engine::DateTime time, Engine::DateTime deviceUtcNow) {
    constexpr std::int64_t era = SecondsPerEra * Engine::TimeSpan::TicksPerSecond;
    constexpr std::int64_t halfEra = SecondsPerHalfEra * Engine::TimeSpan::TicksPerSecond;
    const std::int64_t low = deviceUtcNow.ticks() - halfEra;
    std::int64_t ticks = time.ticks();
    if (ticks < low) {
        while (ticks < low)
            ticks += era;
    } else {
        const std::int64_t high = deviceUtcNow.ticks() + halfEra;
        while (ticks > high)
            ticks -= era;
    }
    return Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
}

std::optional<NtpPacket::Times> NtpPacket::CheckReply(std::span<const std::uint8_t> reply, std::uint64_t nonce,
                                                      Engine::DateTime transmitTime, Engine::DateTime receiveTime,
                                                      std::string& why) {
    if (reply.size() < Size) {
        why = "reply of " + std::to_string(reply.size()) + " bytes";
        return std::nullopt;
    }
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    if (mode != 4) {
        why = "mode " + std::to_string(mode);
    } else if (version != 3 && version != 4) {
        why = "version " + std::to_string(version);
    } else if (leap == 3) {
        why = "server clock not synchronised";
    } else if (stratum < 1 || stratum > 15) {
        why = "stratum " + std::to_string(stratum);
    } else if (ParseTimestamp(reply, OriginateTimeStampOffset) != nonce) {
        why = "originate timestamp is not the request's";
    } else if (ParseTimestamp(reply, TransmitTimeStampOffset) == 0) {
        why = "no transmit timestamp";
    } else {
        Times times{NtpTimestampToDateTime(reply, ReceiveTimeStampOffset, transmitTime),
                    NtpTimestampToDateTime(reply, TransmitTimeStampOffset, transmitTime)};
        const Engine::TimeSpan roundTrip =
            (receiveTime - transmitTime) - (times.serverTransmitTime - times.serverReceiveTime);
        if (roundTrip < Engine::TimeSpan::Zero) {
            why = "negative round trip";
            return std::nullopt;
        }
        return times;
    }
    return std::nullopt;
}

} // namespace Vellgate::Online
