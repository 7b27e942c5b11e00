/*
 * Supplies the SHA-1 parts that the HashAlgorithm base works with: Reset loads the five starting
 * words, and Compress folds one 64-byte block into them. HashData runs both through
 * TransformFinalBlock on a local object and copies the finished digest out, so it shares no state
 * between calls.
 */
#include "engine/base/Sha1.h"

#include <algorithm>

namespace Engine {

namespace {

// n must lie in 1 to 31, because a shift by 32 is undefined; the callers use 1, 5 and 30.
constexpr std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

std::uint32_t BigEndianWord(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

Sha1::Sha1() : HashAlgorithm(160, "Sha1") {}

void Sha1::Reset() {
    constexpr std::uint32_t initial[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    std::copy(std::begin(initial), std::end(initial), _state);
}

// Reads 64 bytes from block. The sixteen words they form are stretched to eighty, one for each
// round.
void Sha1::Compress(const std::uint8_t* block) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = BigEndianWord(block + 4 * i);
    for (int i = 16; i < 80; ++i)
        w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3], e = _state[4];
    // Four runs of twenty rounds, each with its own function and constant,
    // so no round tests which it is.
    const auto rounds = [&](int first, std::uint32_t k, auto f) {
        for (int i = first; i < first + 20; ++i) {
            // Needs all five old values, so it is worked out before the words shift along from e
            // back to a.
            const std::uint32_t t = Rotl(a, 5) + f(b, c, d) + e + k + w[i];
            e = d;
            d = c;
            c = Rotl(b, 30);
            b = a;
            a = t;
        }
    };
    // Takes the bit of y where x has a 1 and the bit of z where x has a 0, without needing the
    // complement of x.
    rounds(0, 0x5A827999u, [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return z ^ (x & (y ^ z)); });
    rounds(20, 0x6ED9EBA1u, [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; });
    // Majority: a result bit is set when at least two of the three inputs have it.
    rounds(40, 0x8F1BBCDCu, [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & y) | (z & (x | y)); });
    rounds(60, 0xCA62C1D6u, [](std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; });
    // Adds to the earlier state instead of replacing it, which chains this block to those before
    // it.
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    _state[4] += e;
}

std::array<std::uint8_t, Sha1::HashSizeBytes> Sha1::HashData(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, HashSizeBytes> out{};
    Sha1 sha;
    sha.TransformFinalBlock(data);
    auto h = sha.hash();
    std::copy(h.begin(), h.end(), out.begin());
    return out;
}

} // namespace Engine
