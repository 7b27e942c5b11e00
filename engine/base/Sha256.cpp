/*
 * Supplies the SHA-256 parts that the HashAlgorithm base works with: Reset loads eight starting
 * words, and Compress mixes one 64-byte block into them over 64 rounds. The state carries over
 * from block to block, so blocks must be compressed in message order. HashData does a whole
 * message with a local object and returns a copy of its digest.
 */
#include "engine/base/Sha256.h"

#include <algorithm>

namespace Engine {

namespace {

// n must lie in 1 to 31; at 0 or 32 one of the two shifts would be by 32, which is undefined.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

std::uint32_t BigEndianWord(const std::uint8_t* p) {
    // The casts come before the shifts because a byte promotes to signed int, where 0x80 shifted
    // by 24 would not fit. Bytes 00 00 01 02 give 258 on a host of either byte order.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The first 32 bits of the fractional parts of the cube roots of the first
// 64 primes.
constexpr std::uint32_t RoundConstants[64] = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u, 0xab1c5ed5u,
    0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu, 0x9bdc06a7u, 0xc19bf174u,
    0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu, 0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau,
    0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u, 0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u,
    0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu, 0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u,
    0xa2bfe8a1u, 0xa81a664bu, 0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u,
    0x19a4c116u, 0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u, 0xc67178f2u};

} // namespace

Sha256::Sha256() : HashAlgorithm(256, "Sha256") {}

void Sha256::Reset() {
    constexpr std::uint32_t initial[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                          0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};
    std::copy(std::begin(initial), std::end(initial), _state);
}

// Reads 64 bytes from block.
void Sha256::Compress(const std::uint8_t* block) {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = BigEndianWord(block + 4 * i);
    // Words 16 to 63 are built from earlier ones, reaching back at most sixteen places, so they
    // must be filled in rising order.
    for (int i = 16; i < 64; ++i) {
        // The last term is a plain shift, not a rotation: its top bits come in as zeros.
        const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    std::uint32_t e = _state[4], f = _state[5], g = _state[6], h = _state[7];
    for (int i = 0; i < 64; ++i) {
        // (e & f) ^ (~e & g) picks the bit of f where e is 1 and of g where e is 0. Sums wrap
        // modulo 2^32, as the algorithm requires.
        const std::uint32_t t1 =
            h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + RoundConstants[i] + w[i];
        // The second term is the majority of a, b and c. Both sums are taken before the shift
        // below overwrites their inputs.
        const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        // d still holds its old value here; moving this below d = c would feed the wrong word into
        // e.
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the state it started from, so the next block depends on this
    // one.
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    _state[4] += e;
    _state[5] += f;
    _state[6] += g;
    _state[7] += h;
}

std::array<std::uint8_t, Sha256::HashSizeBytes> Sha256::HashData(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, HashSizeBytes> out{};
    Sha256 sha;
    sha.TransformFinalBlock(data);
    auto h = sha.hash();
    std::copy(h.begin(), h.end(), out.begin());
    return out;
}

} // namespace Engine
