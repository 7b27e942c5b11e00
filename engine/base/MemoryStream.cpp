/*
 * Keeps a cursor over one contiguous run of bytes, reached through _data whether the stream owns
 * the memory or borrows it. Reads and writes start at _position and advance it, while _length
 * marks the end of the valid bytes and _capacity the room available. The position may lie past the
 * length, but _length stays at or below _capacity. Growth goes through EnsureCapacity or
 * setCapacity, and both must refresh _data because resizing the vector can move its storage.
 */
#include "engine/base/MemoryStream.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

constexpr std::int64_t MaxLength = std::numeric_limits<std::int32_t>::max();
constexpr const char* NotWritable = "Stream does not support writing.";
constexpr const char* NotExpandable = "Memory stream is not expandable.";
constexpr const char* TooLong = "Stream length must be non-negative and less than 2^31 - 1 - origin.";

} // namespace

MemoryStream::MemoryStream() = default;

// The capacity is only reserved room: _length stays 0, so a read returns nothing until something
// is written.
MemoryStream::MemoryStream(std::size_t capacity) {
    if (capacity > static_cast<std::size_t>(MaxLength)) throw ArgumentOutOfRangeError("capacity", TooLong);
    _owned.resize(capacity);
    _data = _owned.data();
    _capacity = static_cast<std::int64_t>(capacity);
}

// Capacity equals length here, so bytes can be overwritten in place but the first one past the end
// needs growth, which _expandable refuses.
MemoryStream::MemoryStream(std::vector<std::uint8_t> data, bool writable)
    : _owned(std::move(data)), _expandable(false), _writable(writable) {
    if (_owned.size() > static_cast<std::size_t>(MaxLength)) throw ArgumentOutOfRangeError("data", TooLong);
    _data = _owned.data();
    _capacity = _length = static_cast<std::int64_t>(_owned.size());
}

MemoryStream::MemoryStream(std::span<std::uint8_t> buffer, bool writable)
    : _data(buffer.data()), _expandable(false), _writable(writable) {
    if (buffer.size() > static_cast<std::size_t>(MaxLength)) throw ArgumentOutOfRangeError("buffer", TooLong);
    _capacity = _length = static_cast<std::int64_t>(buffer.size());
}

MemoryStream::MemoryStream(std::span<const std::uint8_t> buffer)
    // Never written through: _writable is false and every write path checks it.
    : _data(const_cast<std::uint8_t*>(buffer.data())), _expandable(false), _writable(false) {
    if (buffer.size() > static_cast<std::size_t>(MaxLength)) throw ArgumentOutOfRangeError("buffer", TooLong);
    _capacity = _length = static_cast<std::int64_t>(buffer.size());
}

void MemoryStream::ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedError({}, "Cannot access a closed Stream.");
}

void MemoryStream::EnsureCapacity(std::int64_t required) {
    if (required <= _capacity) return;
    if (!_expandable) throw NotSupportedError(NotExpandable);
    if (required > MaxLength) throw IOError(TooLong);
    // Doubling keeps a run of small writes from reallocating each time. From capacity 0, a 10-byte
    // need gives 256; at 256, a need of 257 gives 512 and a need of 1000 gives exactly 1000.
    std::int64_t grown = std::max<std::int64_t>({required, 256, std::min(_capacity * 2, MaxLength)});
    // resize zero-fills, which the gap after a seek past the end relies on.
    _owned.resize(static_cast<std::size_t>(grown));
    _data = _owned.data();
    _capacity = grown;
}

// May return fewer bytes than asked: with length 10 and position 8, a 5-byte buffer receives 2. A
// position at or past the end gives 0 rather than an error.
std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfDisposed();
    if (_position >= _length || buffer.empty()) return 0;
    std::size_t n =
        static_cast<std::size_t>(std::min<std::int64_t>(_length - _position, static_cast<std::int64_t>(buffer.size())));
    std::memcpy(buffer.data(), _data + _position, n);
    _position += static_cast<std::int64_t>(n);
    return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> buffer) {
    ThrowIfDisposed();
    if (!_writable) throw NotSupportedError(NotWritable);
    // An empty write returns before the gap handling, so it does not lengthen the stream even when
    // the position is past the end.
    if (buffer.empty()) return;
    // Compared by subtraction, so the limit is checked before the end position is computed.
    if (static_cast<std::int64_t>(buffer.size()) > MaxLength - _position) throw IOError(TooLong);
    std::int64_t end = _position + static_cast<std::int64_t>(buffer.size());
    // Only a write that passes the old end changes the length. With length 4 and position 6,
    // writing 2 bytes gives end 8: bytes 4 and 5 are zeroed and the length becomes 8.
    if (end > _length) {
        EnsureCapacity(end);
        // Bytes between the old end and the position may hold stale data
        // from before a shrinking setLength.
        if (_position > _length) std::memset(_data + _length, 0, static_cast<std::size_t>(_position - _length));
        _length = end;
    }
    // memmove, unlike memcpy, allows the source to overlap the destination, as it can when the
    // stream lies over a caller's buffer.
    std::memmove(_data + _position, buffer.data(), buffer.size());
    _position = end;
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    ThrowIfDisposed();
    std::int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? _position : _length;
    // Tested before the addition so that a huge offset cannot overflow it. Negative offsets pass
    // here and are caught by the target check; with length 10, End and -3 give 7.
    if (offset > MaxLength - base) throw ArgumentOutOfRangeError("offset", TooLong);
    std::int64_t target = base + offset;
    if (target < 0) throw IOError("An attempt was made to move the position before the beginning of the stream.");
    // A target past the length is accepted and allocates nothing; a later non-empty write fills
    // the gap.
    _position = target;
    return _position;
}

std::int64_t MemoryStream::length() const {
    ThrowIfDisposed();
    return _length;
}

std::int64_t MemoryStream::position() const {
    ThrowIfDisposed();
    return _position;
}

void MemoryStream::setPosition(std::int64_t value) {
    ThrowIfDisposed();
    if (value < 0) throw ArgumentOutOfRangeError("value", "Non-negative number required.");
    if (value > MaxLength) throw ArgumentOutOfRangeError("value", TooLong);
    _position = value;
}

// Shrinking leaves the capacity and the cut-off bytes in place, and pulls the position back to the
// new end if it was beyond it.
void MemoryStream::setLength(std::int64_t value) {
    ThrowIfDisposed();
    if (!_writable) throw NotSupportedError(NotWritable);
    if (value < 0 || value > MaxLength) throw ArgumentOutOfRangeError("value", TooLong);
    if (value > _length) {
        EnsureCapacity(value);
        // Needed even when no growth took place, since bytes left by an earlier shrink would
        // otherwise reappear.
        std::memset(_data + _length, 0, static_cast<std::size_t>(value - _length));
    }
    _length = value;
    if (_position > _length) _position = _length;
}

std::vector<std::uint8_t> MemoryStream::ToArray() const { return std::vector<std::uint8_t>(_data, _data + _length); }

std::span<const std::uint8_t> MemoryStream::GetBuffer() const {
    ThrowIfDisposed();
    return {_data, static_cast<std::size_t>(_length)};
}

std::int64_t MemoryStream::capacity() const {
    ThrowIfDisposed();
    return _capacity;
}

void MemoryStream::setCapacity(std::int64_t value) {
    ThrowIfDisposed();
    if (value < _length) throw ArgumentOutOfRangeError("value", "capacity was less than the current size.");
    if (!_expandable) {
        // A fixed stream accepts its current capacity as a no-op.
        if (value != _capacity) throw NotSupportedError(NotExpandable);
        return;
    }
    if (value > MaxLength) throw ArgumentOutOfRangeError("value", TooLong);
    _owned.resize(static_cast<std::size_t>(value));
    // Gives spare memory back where the library honours the request; it may reallocate, so _data
    // is read only afterwards.
    _owned.shrink_to_fit();
    _data = _owned.data();
    _capacity = value;
}

// Copies from byte 0 whatever the position is, and leaves this stream's position alone.
void MemoryStream::WriteTo(Stream& destination) const {
    ThrowIfDisposed();
    destination.Write(GetBuffer());
}

} // namespace Engine
