#pragma once
// A stream over bytes in memory. Three shapes:
//  - expandable (default constructor, or with an initial capacity): owns its
//    buffer and grows on write or setLength;
//  - fixed over owned bytes (constructor taking a vector): starts positioned
//    at 0 with length = the vector's size, cannot grow past it;
//  - fixed over a caller's buffer (span constructors): the buffer must
//    outlive the stream; a span of const bytes gives a read-only stream.
// Lengths are limited to 2^31 - 1 bytes.
//
// Failures follow the Stream contract: writing or setting the length of a
// read-only stream → NotSupportedError "Stream does not support writing.";
// growing a fixed stream → NotSupportedError "Memory stream is not
// expandable."; a negative or too large position/length →
// ArgumentOutOfRangeError ("value"); seeking before the start → IOError "An
// attempt was made to move the position before the beginning of the
// stream."; any use after Dispose → ObjectDisposedError "Cannot access a
// closed Stream." except ToArray, which still returns the bytes (so a
// payload can be taken after its writer closed the stream). Writing after a
// seek past the end fills the gap with zeros. Not thread-safe.

#include "engine/base/Stream.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class MemoryStream final : public Stream {
public:
    MemoryStream();
    explicit MemoryStream(std::size_t capacity);
    explicit MemoryStream(std::vector<std::uint8_t> data, bool writable = true);
    explicit MemoryStream(std::span<std::uint8_t> buffer, bool writable = true);
    explicit MemoryStream(std::span<const std::uint8_t> buffer);
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() override = default;

    bool canRead() const override { return !_disposed; }
    bool canWrite() const override { return !_disposed && _writable; }
    bool canSeek() const override { return !_disposed; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> buffer) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t value) override;
    void setLength(std::int64_t value) override;
    // Nothing to flush; allowed after Dispose like the platform's.
    void Flush() override {}
    void Dispose() override { _disposed = true; }

    // Copy of the bytes [0, length).
    std::vector<std::uint8_t> ToArray() const;
    // View of the bytes [0, length) without copying; valid until the next
    // write, setLength or setCapacity.
    std::span<const std::uint8_t> GetBuffer() const;
    std::int64_t capacity() const;
    // Expandable streams only (else NotSupportedError); below the length →
    // ArgumentOutOfRangeError ("value", "capacity was less than the current size.").
    void setCapacity(std::int64_t value);
    // Writes the bytes [0, length) to another stream.
    void WriteTo(Stream& destination) const;

private:
    void ThrowIfDisposed() const;
    void EnsureCapacity(std::int64_t required);

    std::vector<std::uint8_t> _owned;
    std::uint8_t* _data = nullptr;
    std::int64_t _capacity = 0;
    std::int64_t _length = 0;
    std::int64_t _position = 0;
    bool _expandable = true;
    bool _writable = true;
    bool _disposed = false;
};

} // namespace Engine
