#include "core/streams/HexUtil.h"

namespace Vellgate::Core::Streams {

std::string HexUtil::ToHex(std::span<const std::uint8_t> bytes, bool lowerCase) {
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text(bytes.size() * 2, '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace Vellgate::Core::Streams
