#pragma once
// Hexadecimal text of bytes, two characters per byte, high nibble first.
// Names HTTP cache entries (upper case) and shows digests.

#include <cstdint>
#include <span>
#include <string>

namespace Vellgate::Core::Streams {

class HexUtil {
public:
    static std::string ToHex(std::span<const std::uint8_t> bytes, bool lowerCase);
};

} // namespace Vellgate::Core::Streams
