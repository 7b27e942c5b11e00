/*
 * Compresses and expands whole gzip buffers in memory by driving zlib's streaming calls in a loop.
 * Each pass hands over more input if the last piece is used up, grows the output vector if it is
 * full, runs zlib once and adds what was written to a running count. The vector is cut to that
 * count at the end. Guards release the zlib state on return and on throw alike.
 */
#include "engine/base/Gzip.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <climits>
#include <string>
#include <zlib.h>

namespace Engine {

namespace {

// zlib's avail_in and avail_out are unsigned int, so larger buffers have to be passed in pieces of
// at most this size.
constexpr std::size_t MaxChunk = UINT_MAX;

// zlib leaves msg null for some errors, so the return code supplies the reason then.
[[noreturn]] void ThrowCorrupt(const z_stream& zs, int rc) {
    std::string reason = zs.msg != nullptr   ? zs.msg
                         : rc == Z_NEED_DICT ? "needs a preset dictionary"
                                             : "error " + std::to_string(rc);
    throw InvalidDataError("The gzip data is corrupt (zlib: " + reason + ").");
}

// Ends the zlib stream on every path out of the function.
struct InflateGuard {
    // Create the guard only after a successful init, and declare it after the z_stream so that the
    // stream outlives it.
    z_stream* zs;
    ~InflateGuard() { inflateEnd(zs); }
};
struct DeflateGuard {
    z_stream* zs;
    ~DeflateGuard() { deflateEnd(zs); }
};

} // namespace

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> data, std::size_t maxOutputSize) {
    std::vector<std::uint8_t> out;
    if (data.empty()) return out;
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than its own
    // wrapper.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) throw InvalidDataError("The gzip decoder could not start (zlib).");
    InflateGuard guard{&zs};

    // One byte past the bound is room to notice that the bound was crossed.
    const std::size_t hardCap = maxOutputSize == SIZE_MAX ? SIZE_MAX : maxOutputSize + 1;
    // Counts bytes handed to zlib, not bytes consumed. Input is exhausted only when this reaches
    // data.size() and avail_in is 0 too.
    std::size_t inPos = 0;
    std::size_t produced = 0;
    // Starts at four times the input, at least 1024 bytes but never above the cap: 100 bytes of
    // input give 1024, 1000 give 4000.
    out.resize(std::min(hardCap, std::max<std::size_t>(data.size() * 4, 1024)));
    for (;;) {
        if (zs.avail_in == 0 && inPos < data.size()) {
            std::size_t n = std::min(MaxChunk, data.size() - inPos);
            zs.next_in = const_cast<Bytef*>(data.data() + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        if (produced == out.size()) {
            if (out.size() >= hardCap)
                throw InvalidDataError("The gzip data expands to more than " + std::to_string(maxOutputSize) +
                                       " bytes.");
            // Comparing with half the cap avoids doubling past it. With a cap of 5001, 2000 grows
            // to 4000, and 4000 then grows to 5001.
            out.resize(out.size() > hardCap / 2 ? hardCap : out.size() * 2);
        }
        std::size_t room = std::min(MaxChunk, out.size() - produced);
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(room);
        int rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (produced > maxOutputSize)
            throw InvalidDataError("The gzip data expands to more than " + std::to_string(maxOutputSize) + " bytes.");
        if (rc == Z_STREAM_END) {
            // Another member follows when input remains, as with joined .gz files.
            if (zs.avail_in == 0 && inPos == data.size()) break;
            // The reset keeps next_in and avail_in, so decoding resumes right after the finished
            // member. Trailing bytes that are not gzip therefore end in the corrupt-data error.
            if (inflateReset(&zs) != Z_OK) ThrowCorrupt(zs, Z_STREAM_ERROR);
            continue;
        }
        // Z_BUF_ERROR only means no progress was possible, so it is not fatal yet; the checks
        // below find out why.
        if (rc != Z_OK && rc != Z_BUF_ERROR) ThrowCorrupt(zs, rc);
        // Output full: grow and go on. Otherwise inflate stopped for want of
        // input; with none left the member never ended.
        if (zs.avail_out == 0) continue;
        if (zs.avail_in == 0 && inPos == data.size()) throw InvalidDataError("The gzip data is truncated.");
        // Output room was left and input was not exhausted, yet nothing moved, so stop rather than
        // loop forever.
        if (rc == Z_BUF_ERROR) ThrowCorrupt(zs, rc);
    }
    out.resize(produced);
    return out;
}

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> data, int level) {
    if (level < -1 || level > 9) throw ArgumentOutOfRangeError("level");
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationError("The gzip encoder could not start (zlib).");
    DeflateGuard guard{&zs};
    // deflateBound gives the worst-case size for a single piece; longer input relies on the
    // doubling below.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(std::min(data.size(), MaxChunk))) + 64);
    std::size_t inPos = 0;
    std::size_t produced = 0;
    for (;;) {
        if (zs.avail_in == 0 && inPos < data.size()) {
            std::size_t n = std::min(MaxChunk, data.size() - inPos);
            zs.next_in = const_cast<Bytef*>(data.data() + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        if (produced == out.size()) out.resize(out.size() * 2);
        std::size_t room = std::min(MaxChunk, out.size() - produced);
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(room);
        // inPos already covers the piece just handed over, so the last piece goes in with
        // Z_FINISH, and so do later calls until Z_STREAM_END. Empty input finishes on the first
        // call and still yields a valid, empty member.
        int rc = deflate(&zs, inPos == data.size() ? Z_FINISH : Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw InvalidOperationError("The gzip encoder failed (zlib).");
    }
    out.resize(produced);
    return out;
}

} // namespace Engine
