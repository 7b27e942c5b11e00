#pragma once
// Byte-stream helpers and the tamper-evident envelope every save file is
// stored in:
//
//   int32 N (digest length, 20 for SHA-1) | N bytes digest of salt + payload |
//   int32 L (payload length) | L bytes payload        (little-endian)
//
// The salt is never stored; reader and writer must use the same bytes (an
// empty salt digests the payload alone). Bytes after the payload are
// ignored. Over a seekable stream the payload is streamed straight through
// and the header patched afterwards; only a stream that cannot seek is
// buffered whole. Neither function closes the caller's stream; callbacks get
// a wrapper they may dispose freely.
//
// Failures of the envelope, checked in this order: a digest length other
// than N is InvalidDataError "Invalid tamper proof data signature."; a
// short header EndOfStreamError; a negative payload length InvalidDataError
// "Invalid tamper proof data length."; an error of the callback passes on
// unchanged when it is an I/O error (IOError, EndOfStreamError), else it is
// wrapped as InvalidDataError "Error writing data." / "Error reading data."
// with the callback's error as inner; a digest mismatch is InvalidDataError
// "Incorrect tamper proof checksum." (the callback's result is dropped). A
// failing writer leaves a partial envelope behind: write to a temporary
// file (SafeFileSystem does).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class HashAlgorithm;
class Stream;
} // namespace Engine

namespace Vellgate::Core::Streams {

// Writes the payload into the stream it is given.
using WriteDataFunc = std::function<void(Engine::Stream&)>;
// Reads the payload from the stream it is given; results travel through the
// closure (see the ReadTamperProofData template).
using ReadDataFunc = std::function<void(Engine::Stream&)>;

class StreamExtensions {
public:
    static void ReadFully(Engine::Stream& s, std::span<std::uint8_t> buffer);
    // Exactly count bytes into buffer[offset...]. offset outside the buffer
    // (so any offset of an empty buffer) is ArgumentOutOfRangeError
    // "offset"; count < 0 or past the buffer "count"; count 0 returns at
    // once; the stream ending first is EndOfStreamError.
    static void ReadFully(Engine::Stream& s, std::span<std::uint8_t> buffer, int offset, int count);
    // The rest of the stream: over a seekable stream its whole length read
    // from the position (a length beyond int32 is OverflowError), otherwise
    // in 1024-byte chunks until the end.
    static std::vector<std::uint8_t> ReadAllBytes(Engine::Stream& stream);
    static std::int32_t ReadInt32(Engine::Stream& inputStream);
    static void WriteInt32(Engine::Stream& outputStream, std::int32_t value);

    // Envelope with SHA-1. An empty writeDataFunc is ArgumentNullError "writeDataFunc".
    static void WriteTamperProofData(Engine::Stream& outputStream, std::span<const std::uint8_t> saltBytes,
                                     const WriteDataFunc& writeDataFunc);
    static void WriteTamperProofData(Engine::Stream& outputStream, std::span<const std::uint8_t> saltBytes,
                                     Engine::HashAlgorithm& algorithm, const WriteDataFunc& writeDataFunc);

    // Envelope with SHA-1; an empty readDataFunc is ArgumentNullError "readDataFunc".
    static void ReadTamperProofData(Engine::Stream& inputStream, std::span<const std::uint8_t> saltBytes,
                                    const ReadDataFunc& readDataFunc);
    static void ReadTamperProofData(Engine::Stream& inputStream, std::span<const std::uint8_t> saltBytes,
                                    Engine::HashAlgorithm& algorithm, const ReadDataFunc& readDataFunc);

    // Returns what the callback returned, once the digest matched.
    template <class F>
    requires(!std::is_void_v<std::invoke_result_t<F&, Engine::Stream&>>) static auto ReadTamperProofData(
        Engine::Stream& inputStream, std::span<const std::uint8_t> saltBytes, F&& read) {
        std::optional<std::invoke_result_t<F&, Engine::Stream&>> result;
        ReadTamperProofData(inputStream, saltBytes, ReadDataFunc([&](Engine::Stream& s) { result.emplace(read(s)); }));
        return std::move(*result);
    }
};

} // namespace Vellgate::Core::Streams
