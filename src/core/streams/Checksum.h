#pragma once
// One-shot SHA-1 and SHA-256 digests of bytes or of UTF-8 text: names of
// HTTP cache entries, the check of a downloaded configuration, the package
// signature digest. Each call uses its own digest object.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vellgate::Core::Streams {

class Checksum {
public:
    static std::array<std::uint8_t, 20> ComputeSHA1(std::span<const std::uint8_t> data);
    static std::array<std::uint8_t, 32> ComputeSHA256(std::span<const std::uint8_t> data);
    // The UTF-8 bytes of the text (the only text encoding the game uses).
    static std::array<std::uint8_t, 20> ComputeSHA1(std::string_view text);
    static std::array<std::uint8_t, 32> ComputeSHA256(std::string_view text);
};

} // namespace Vellgate::Core::Streams
