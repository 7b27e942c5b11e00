#include "core/streams/StreamExtensions.h"

#include "core/streams/ArrayUtil.h"
#include "core/streams/BoundedInputStream.h"
#include "core/streams/HashStream.h"
#include "core/streams/KeepOpenStream.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/Sha1.h"
#include "engine/base/Stream.h"

#include <cstring>
#include <limits>

namespace Vellgate::Core::Streams {

namespace {

// Runs a payload callback under the envelope's error rule: I/O errors pass,
// everything else is wrapped as invalid data with the callback's error inside.
template <class F>
void RunCallback(F&& f, const char* message) {
    try {
        f();
    } catch (const Engine::IOError&) {
        throw;
    } catch (const Engine::EndOfStreamError&) {
        throw;
    } catch (...) {
        throw Engine::InvalidDataError(message, std::current_exception());
    }
}

} // namespace

void StreamExtensions::ReadFully(Engine::Stream& s, std::span<std::uint8_t> buffer) {
    ReadFully(s, buffer, 0, static_cast<int>(buffer.size()));
}

void StreamExtensions::ReadFully(Engine::Stream& s, std::span<std::uint8_t> buffer, int offset, int count) {
    const auto size = static_cast<std::int64_t>(buffer.size());
    if (offset < 0 || offset >= size) throw Engine::ArgumentOutOfRangeError("offset");
    if (count < 0 || count > size - offset) throw Engine::ArgumentOutOfRangeError("count");
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(count)) {
        const std::size_t n =
            s.Read(buffer.subspan(static_cast<std::size_t>(offset) + done, static_cast<std::size_t>(count) - done));
        if (n == 0) throw Engine::EndOfStreamError();
        done += n;
    }
}

std::vector<std::uint8_t> StreamExtensions::ReadAllBytes(Engine::Stream& stream) {
    if (!stream.canSeek()) {
        std::vector<std::uint8_t> all;
        std::uint8_t chunk[1024];
        for (;;) {
            const std::size_t n = stream.Read(chunk);
            if (n < 1) break;
            all.insert(all.end(), chunk, chunk + n);
        }
        return all;
    }
    const std::int64_t length = stream.length();
    if (length > std::numeric_limits<std::int32_t>::max()) throw Engine::OverflowError();
    std::vector<std::uint8_t> all(static_cast<std::size_t>(length));
    if (!all.empty()) ReadFully(stream, all);
    return all;
}

std::int32_t StreamExtensions::ReadInt32(Engine::Stream& inputStream) {
    std::uint8_t b[4];
    ReadFully(inputStream, b);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                     (static_cast<std::uint32_t>(b[2]) << 16) |
                                     (static_cast<std::uint32_t>(b[3]) << 24));
}

void StreamExtensions::WriteInt32(Engine::Stream& outputStream, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    outputStream.Write(b);
}

void StreamExtensions::WriteTamperProofData(Engine::Stream& outputStream, std::span<const std::uint8_t> saltBytes,
                                            const WriteDataFunc& writeDataFunc) {
    Engine::Sha1 sha1;
    WriteTamperProofData(outputStream, saltBytes, sha1, writeDataFunc);
}

void StreamExtensions::WriteTamperProofData(Engine::Stream& outputStream, std::span<const std::uint8_t> saltBytes,
                                            Engine::HashAlgorithm& algorithm, const WriteDataFunc& writeDataFunc) {
    if (!writeDataFunc) throw Engine::ArgumentNullError("writeDataFunc");
    const int n = algorithm.hashSize() / 8;
    if (outputStream.canSeek()) {
        WriteInt32(outputStream, n);
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(n) + 4, 0);
        outputStream.Write(zeros);
        const std::int64_t p0 = outputStream.position();
        std::vector<std::uint8_t> digest;
        {
            HashStream hashStream(outputStream, HashStreamMode::Write, saltBytes, algorithm);
            KeepOpenStream payload(hashStream);
            RunCallback([&] { writeDataFunc(payload); }, "Error writing data.");
            hashStream.FinalizeHash();
            const auto h = hashStream.hash();
            digest.assign(h.begin(), h.end());
            hashStream.Dispose();
        }
        const std::int64_t p1 = outputStream.position();
        outputStream.Seek(p0 - 4 - n, Engine::SeekOrigin::Begin);
        outputStream.Write(digest);
        WriteInt32(outputStream, static_cast<std::int32_t>(static_cast<std::uint32_t>(p1 - p0)));
        outputStream.Seek(p1, Engine::SeekOrigin::Begin);
        return;
    }
    Engine::MemoryStream buffer;
    std::vector<std::uint8_t> digest;
    {
        HashStream hashStream(buffer, HashStreamMode::Write, saltBytes, algorithm);
        KeepOpenStream payload(hashStream);
        RunCallback([&] { writeDataFunc(payload); }, "Error writing data.");
        hashStream.FinalizeHash();
        const auto h = hashStream.hash();
        digest.assign(h.begin(), h.end());
        hashStream.Dispose();
    }
    WriteInt32(outputStream, n);
    outputStream.Write(digest);
    WriteInt32(outputStream, static_cast<std::int32_t>(buffer.length()));
    outputStream.Write(buffer.GetBuffer());
}

void StreamExtensions::ReadTamperProofData(Engine::Stream& inputStream, std::span<const std::uint8_t> saltBytes,
                                           const ReadDataFunc& readDataFunc) {
    Engine::Sha1 sha1;
    ReadTamperProofData(inputStream, saltBytes, sha1, readDataFunc);
}

void StreamExtensions::ReadTamperProofData(Engine::Stream& inputStream, std::span<const std::uint8_t> saltBytes,
                                           Engine::HashAlgorithm& algorithm, const ReadDataFunc& readDataFunc) {
    if (!readDataFunc) throw Engine::ArgumentNullError("readDataFunc");
    const int n = algorithm.hashSize() / 8;
    if (ReadInt32(inputStream) != n) throw Engine::InvalidDataError("Invalid tamper proof data signature.");
    std::vector<std::uint8_t> stored(static_cast<std::size_t>(n));
    if (n > 0) ReadFully(inputStream, stored);
    const std::int32_t length = ReadInt32(inputStream);
    // A negative length cannot describe a payload; without this check the
    // window would read as empty and an envelope holding the digest of the
    // salt alone would pass as a valid empty payload.
    if (length < 0) throw Engine::InvalidDataError("Invalid tamper proof data length.");
    BoundedInputStream bounded(inputStream, length);
    HashStream hashStream(bounded, HashStreamMode::Read, saltBytes, algorithm);
    KeepOpenStream payload(hashStream);
    RunCallback([&] { readDataFunc(payload); }, "Error reading data.");
    hashStream.ProcessToEnd();
    hashStream.FinalizeHash();
    const auto h = hashStream.hash();
    const bool equal =
        ArrayUtil::ArraysAreEqual(std::span<const std::uint8_t>(h), std::span<const std::uint8_t>(stored));
    hashStream.Dispose();
    if (!equal) throw Engine::InvalidDataError("Incorrect tamper proof checksum.");
}

} // namespace Vellgate::Core::Streams
