/*
 * Compares the program's own SHA-1 and SHA-256 with OpenSSL's EVP digests over the same megabyte,
 * fed in blocks of 64 or 4096 bytes, and adds a one-call SHA-1 of the whole buffer. The buffer is
 * built on first use and then shared. Digest objects and contexts are made outside the loops, and
 * results are reported as bytes per second.
 */
#include "engine/base/Sha1.h"
#include "engine/base/Sha256.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <vector>

namespace {

const std::vector<std::uint8_t>& Buffer() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> v(1 << 20);
        // A repeatable pattern: 7, 38, 69 and so on, cut to a byte, so it repeats every 256 bytes.
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = static_cast<std::uint8_t>(i * 31 + 7);
        return v;
    }();
    return data;
}

// The program's digest fed in blocks, the way a hashing stream sees data;
// the crypto library's below as the peer (it has the processor's SHA
// instructions; ours is plain code, ample for the saves and names it hashes).
template <class Algorithm>
void Wrapper(benchmark::State& state) {
    const auto& data = Buffer();
    Algorithm sha;
    const std::size_t block = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::size_t offset = 0;
        for (; offset + block <= data.size(); offset += block)
            sha.TransformBlock(data, offset, block);
        // Hashes what is left after the last whole block. Both block sizes divide 1,048,576
        // evenly, so here the remainder is 0 and the call only finishes the digest.
        sha.TransformFinalBlock(data, offset, data.size() - offset);
        benchmark::DoNotOptimize(sha.hash().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}

void RawEvp(benchmark::State& state, const char* name) {
    const auto& data = Buffer();
    // Fetched once, outside the timing, to keep the lookup by name out of the loop; the reference
    // is released by EVP_MD_free below.
    EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const std::size_t block = static_cast<std::size_t>(state.range(0));
    unsigned char out[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        // A finished context must be initialised again before it takes another message.
        EVP_DigestInit_ex2(ctx, md, nullptr);
        std::size_t offset = 0;
        for (; offset + block <= data.size(); offset += block)
            EVP_DigestUpdate(ctx, data.data() + offset, block);
        EVP_DigestUpdate(ctx, data.data() + offset, data.size() - offset);
        unsigned int size = 0;
        EVP_DigestFinal_ex(ctx, out, &size);
        benchmark::DoNotOptimize(out);
    }
    EVP_MD_CTX_free(ctx);
    EVP_MD_free(md);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}

void Sha1Wrapper(benchmark::State& state) { Wrapper<Engine::Sha1>(state); }
void Sha1RawEvp(benchmark::State& state) { RawEvp(state, "SHA1"); }
void Sha256Wrapper(benchmark::State& state) { Wrapper<Engine::Sha256>(state); }
void Sha256RawEvp(benchmark::State& state) { RawEvp(state, "SHA256"); }

void Sha1OneShot(benchmark::State& state) {
    const auto& data = Buffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Sha1::HashData(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}

} // namespace

// Both hashes work on 64-byte blocks, so 64 shows the cost per call, while 4096 spreads it over 64
// blocks.
BENCHMARK(Sha1Wrapper)->Arg(64)->Arg(4096);
BENCHMARK(Sha1RawEvp)->Arg(64)->Arg(4096);
BENCHMARK(Sha256Wrapper)->Arg(64)->Arg(4096);
BENCHMARK(Sha256RawEvp)->Arg(64)->Arg(4096);
BENCHMARK(Sha1OneShot);
