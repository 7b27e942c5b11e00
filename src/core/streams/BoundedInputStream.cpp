#include "core/streams/BoundedInputStream.h"

#include "engine/base/Errors.h"

#include <algorithm>

namespace Vellgate::Core::Streams {

namespace {
[[noreturn]] void ThrowSeekNotSupported() { throw Engine::NotSupportedError("Seeking not supported."); }
} // namespace

BoundedInputStream::BoundedInputStream(Engine::Stream& stream, std::int64_t length) : _inner(&stream) {
    if (!stream.canRead()) throw Engine::ArgumentError("Stream is not readable.", "stream");
    if (stream.canSeek()) {
        _offset = stream.position();
        _length = std::min(length, stream.length() - _offset);
    } else {
        _offset = 0;
        _length = length;
    }
}

std::size_t BoundedInputStream::Read(std::span<std::uint8_t> buffer) {
    // A negative bound (a corrupt length field) reads as empty.
    const std::int64_t left = std::max<std::int64_t>(0, _length - _pos);
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), left));
    if (want == 0) return 0;
    const std::size_t n = _inner->Read(buffer.first(want));
    _pos += static_cast<std::int64_t>(n);
    return n;
}

std::size_t BoundedInputStream::Read(std::span<std::uint8_t> buffer, std::int64_t offset, std::int64_t count) {
    if (count < 0) throw Engine::ArgumentOutOfRangeError("count", "Value cannot be negative.");
    if (offset < 0) throw Engine::ArgumentOutOfRangeError("offset", "Value cannot be negative.");
    if (static_cast<std::int64_t>(buffer.size()) - offset < count)
        throw Engine::ArgumentError("Buffer too small for the given offset and count.", "count");
    return Read(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

void BoundedInputStream::Write(std::span<const std::uint8_t>) {
    throw Engine::NotSupportedError("Writing not supported.");
}

void BoundedInputStream::setLength(std::int64_t) { throw Engine::NotSupportedError("Writing not supported."); }

std::int64_t BoundedInputStream::length() const {
    if (!canSeek()) ThrowSeekNotSupported();
    return _length;
}

std::int64_t BoundedInputStream::position() const {
    if (!canSeek()) ThrowSeekNotSupported();
    return _pos;
}

void BoundedInputStream::setPosition(std::int64_t value) {
    if (!canSeek()) ThrowSeekNotSupported();
    if (value < 0) throw Engine::IOError("Attempted to Seek before the beginning of the stream");
    if (value > _length) throw Engine::EndOfStreamError("Attempted to Seek beyond the end of the stream");
    _inner->setPosition(_offset + value);
    _pos = value;
}

std::int64_t BoundedInputStream::Seek(std::int64_t offset, Engine::SeekOrigin origin) {
    if (!canSeek()) ThrowSeekNotSupported();
    std::int64_t target = 0;
    switch (origin) {
    case Engine::SeekOrigin::Begin:
        target = offset;
        break;
    case Engine::SeekOrigin::Current:
        target = _pos + offset;
        break;
    case Engine::SeekOrigin::End:
        target = _length + offset;
        break;
    default:
        throw Engine::ArgumentOutOfRangeError("origin");
    }
    setPosition(target);
    return target;
}

} // namespace Vellgate::Core::Streams
