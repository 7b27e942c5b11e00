#pragma once
// A read-only view of at most `length` bytes of another stream, starting at
// its position at construction: the envelope's payload window. Over a
// seekable stream the bound is also cut to the bytes that remain, so a
// length field larger than the file never promises bytes that are not there.
//
// Failures: a stream that cannot read is ArgumentError("Stream is not
// readable.", "stream"); writing is NotSupportedError("Writing not
// supported."); seeking, length and position over a stream that cannot seek
// are NotSupportedError("Seeking not supported."); a position before the
// start is IOError, beyond the bound EndOfStreamError. The inner stream is
// never closed and must outlive the view.

#include "engine/base/Stream.h"

namespace Vellgate::Core::Streams {

class BoundedInputStream final : public Engine::Stream {
public:
    BoundedInputStream(Engine::Stream& stream, std::int64_t length);

    bool canRead() const override { return true; }
    bool canWrite() const override { return false; }
    bool canSeek() const override { return _inner->canSeek(); }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    // Reads into buffer[offset, offset + count); count < 0 is
    // ArgumentOutOfRangeError("count", "Value cannot be negative."), a window
    // past the buffer ArgumentError("Buffer too small for the given offset and count.", "count").
    std::size_t Read(std::span<std::uint8_t> buffer, std::int64_t offset, std::int64_t count);
    void Write(std::span<const std::uint8_t> buffer) override;
    std::int64_t Seek(std::int64_t offset, Engine::SeekOrigin origin) override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t value) override;
    void setLength(std::int64_t value) override;
    void Flush() override {}
    void Dispose() override {}

private:
    Engine::Stream* _inner;
    std::int64_t _offset;
    std::int64_t _length;
    std::int64_t _pos = 0;
};

} // namespace Vellgate::Core::Streams
