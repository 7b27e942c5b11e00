#pragma once
// Gzip (RFC 1952) in memory, over zlib. Decompress reads one or more
// concatenated members, as the gzip tool writes them when files are joined,
// and checks each member's CRC and length trailer.
//
// Failures (InvalidDataError): data that is not gzip or is corrupt → "The
// gzip data is corrupt (zlib: <zlib's reason>)."; data that ends inside a
// member → "The gzip data is truncated."; output that would exceed
// maxOutputSize → "The gzip data expands to more than <n> bytes.", checked
// while inflating so a small bomb cannot exhaust memory. Empty input gives
// empty output.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Gzip {
public:
    static constexpr std::size_t DefaultMaxOutputSize = std::size_t{256} * 1024 * 1024;

    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data,
                                                std::size_t maxOutputSize = DefaultMaxOutputSize);
    // One member; level 0 (store) to 9 (smallest), -1 for zlib's default.
    // A level outside that range → ArgumentOutOfRangeError ("level").
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data, int level = -1);
};

} // namespace Engine
