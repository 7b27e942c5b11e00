// A time server's reply is outside data: the checks and timestamp readers
// must answer any datagram, of any length, with times or a refusal, never
// with a crash or undefined behaviour, for any device clock.
#include "engine/base/DateTime.h"
#include "online/NtpPacket.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

using Vellgate::Online::NtpPacket;

// Input: eight bytes of nonce, two bytes choosing the device's year, then
// the datagram.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    std::uint64_t nonce = 0;
    for (int i = 0; i < 8; ++i)
        nonce = (nonce << 8) | data[i];
    const int year = 1970 + (data[8] * 256 + data[9]) % 300;
    const Engine::DateTime device(year, 6, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    const std::span<const std::uint8_t> reply(data + 10, size - 10);
    std::string why;
    const auto times = NtpPacket::CheckReply(reply, nonce, device, device, why);
    if (times && (times->serverTransmitTime.ticks() < 0 || why.size() > 1000)) __builtin_trap();
    return 0;
}
