#pragma once
// Abstract byte stream: read, write, seek, length, position, flush and
// dispose, with can-read / can-write / can-seek. Operations a stream does not
// support throw NotSupportedError; any use after Dispose throws
// ObjectDisposedError. Concrete streams: MemoryStream, FileStream.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

enum class SeekOrigin { Begin, Current, End };

class Stream {
public:
    virtual ~Stream() = default;

    virtual bool canRead() const = 0;
    virtual bool canWrite() const = 0;
    virtual bool canSeek() const = 0;

    // Reads up to buffer.size() bytes; returns how many were read, 0 at the end.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    // Writes every byte of buffer or throws.
    virtual void Write(std::span<const std::uint8_t> buffer) = 0;
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual std::int64_t length() const = 0;
    virtual std::int64_t position() const = 0;
    virtual void setPosition(std::int64_t value) = 0;
    virtual void setLength(std::int64_t value) = 0;
    virtual void Flush() = 0;
    // Releases the underlying resource; a second call does nothing.
    virtual void Dispose() = 0;

    // One byte, or -1 at the end of the stream.
    int ReadByte();
    void WriteByte(std::uint8_t value);
    // Reads exactly buffer.size() bytes or throws EndOfStreamError.
    void ReadExactly(std::span<std::uint8_t> buffer);
    // Copies the rest of this stream into destination.
    void CopyTo(Stream& destination, std::size_t bufferSize = 81920);
};

} // namespace Engine
