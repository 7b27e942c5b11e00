#include "core/streams/HashStream.h"

#include "engine/base/Errors.h"
#include "engine/base/HashAlgorithm.h"

#include <cstring>

namespace Vellgate::Core::Streams {

namespace {
constexpr std::size_t StageSize = 128;
}

HashStream::HashStream(Engine::Stream& stream, HashStreamMode mode, const std::vector<std::uint8_t>* saltBytes,
                       Engine::HashAlgorithm& algorithm)
    : HashStream(stream, mode,
                 saltBytes != nullptr ? std::span<const std::uint8_t>(*saltBytes) : std::span<const std::uint8_t>(),
                 algorithm) {}

HashStream::HashStream(Engine::Stream& stream, HashStreamMode mode, std::span<const std::uint8_t> saltBytes,
                       Engine::HashAlgorithm& algorithm)
    : _stream(&stream), _algorithm(&algorithm), _isWriteMode(mode == HashStreamMode::Write) {
    if (mode == HashStreamMode::Write) {
        if (!stream.canWrite()) throw Engine::ArgumentError("Stream is not writable", "stream");
    } else if (mode == HashStreamMode::Read) {
        if (!stream.canRead()) throw Engine::ArgumentError("Stream is not readable.", "stream");
        if (stream.canSeek()) _processedPosition = stream.position();
    } else {
        throw Engine::ArgumentError("Invalid value", "mode");
    }
    _algorithm->Initialize();
    if (!saltBytes.empty()) _algorithm->TransformBlock(saltBytes);
}

bool HashStream::canRead() const { return !_isDisposed && !_isWriteMode && _stream->canRead(); }
bool HashStream::canSeek() const { return !_isDisposed && !_isWriteMode && _stream->canSeek(); }
bool HashStream::canWrite() const { return !_isDisposed && _isWriteMode && _stream->canWrite(); }

void HashStream::ThrowIfDisposed() const {
    if (_isDisposed) throw Engine::ObjectDisposedError("HashStream", "Object is disposed.");
}

void HashStream::RequireRead() const {
    ThrowIfDisposed();
    if (_isWriteMode) throw Engine::NotSupportedError("Stream is not readable.");
}

void HashStream::RequireWrite() const {
    ThrowIfDisposed();
    if (!_isWriteMode) throw Engine::NotSupportedError("Stream is not writable.");
}

void HashStream::RequireSeek() const {
    ThrowIfDisposed();
    if (_isWriteMode || !_stream->canSeek()) throw Engine::NotSupportedError("Seeking not supported.");
}

void HashStream::FlushStaged() {
    if (_buffer && _bufferOffset > 0) {
        _algorithm->TransformBlock(std::span<const std::uint8_t>(_buffer.get(), _bufferOffset));
        _bufferOffset = 0;
    }
}

void HashStream::ProcessBytes(const std::uint8_t* data, std::size_t count) {
    // An empty write may come with no buffer at all, and memcpy must not see it.
    if (_hashFinalized || count == 0) return;
    if (_buffer && StageSize - _bufferOffset < count) FlushStaged();
    if (count <= StageSize) {
        if (!_buffer) _buffer = std::make_unique<std::uint8_t[]>(StageSize);
        std::memcpy(_buffer.get() + _bufferOffset, data, count);
        _bufferOffset += count;
    } else {
        _algorithm->TransformBlock(std::span<const std::uint8_t>(data, count));
    }
    _processedPosition += static_cast<std::int64_t>(count);
}

void HashStream::ProcessByte(std::uint8_t value) {
    if (_hashFinalized) return;
    if (!_buffer) _buffer = std::make_unique<std::uint8_t[]>(StageSize);
    if (_bufferOffset == StageSize) FlushStaged();
    _buffer[_bufferOffset++] = value;
    _processedPosition += 1;
}

std::size_t HashStream::Read(std::span<std::uint8_t> buffer) {
    RequireRead();
    const std::size_t n = _stream->Read(buffer);
    if (n == 0) return 0;
    if (!_stream->canSeek()) {
        ProcessBytes(buffer.data(), n);
        return n;
    }
    const std::int64_t pos = _stream->position();
    if (pos <= _processedPosition) return n;
    const std::int64_t already = _processedPosition - (pos - static_cast<std::int64_t>(n));
    if (already < 0) return n; // began beyond the digested part: left for ProcessToEnd
    ProcessBytes(buffer.data() + already, n - static_cast<std::size_t>(already));
    return n;
}

int HashStream::ReadByte() {
    RequireRead();
    const int b = _stream->ReadByte();
    if (b < 0) return b;
    if (!_stream->canSeek() || _processedPosition == _stream->position() - 1) ProcessByte(static_cast<std::uint8_t>(b));
    return b;
}

void HashStream::Write(std::span<const std::uint8_t> buffer) {
    RequireWrite();
    _stream->Write(buffer);
    ProcessBytes(buffer.data(), buffer.size());
}

void HashStream::WriteByte(std::uint8_t value) {
    RequireWrite();
    _stream->WriteByte(value);
    ProcessByte(value);
}

std::int64_t HashStream::Seek(std::int64_t offset, Engine::SeekOrigin origin) {
    RequireSeek();
    return _stream->Seek(offset, origin);
}

std::int64_t HashStream::length() const {
    RequireSeek();
    return _stream->length();
}

std::int64_t HashStream::position() const {
    RequireSeek();
    return _stream->position();
}

void HashStream::setPosition(std::int64_t value) {
    RequireSeek();
    _stream->setPosition(value);
}

void HashStream::setLength(std::int64_t) {
    ThrowIfDisposed();
    throw Engine::NotSupportedError("Seeking not supported.");
}

void HashStream::Flush() {
    ThrowIfDisposed();
    _stream->Flush();
}

void HashStream::ProcessToEnd() {
    RequireRead();
    if (_hashFinalized) return;
    FlushStaged();
    if (_stream->canSeek() && _stream->position() != _processedPosition) _stream->setPosition(_processedPosition);
    if (!_buffer) _buffer = std::make_unique<std::uint8_t[]>(StageSize);
    for (;;) {
        const std::size_t n = _stream->Read(std::span<std::uint8_t>(_buffer.get(), StageSize));
        if (n < 1) break;
        _algorithm->TransformBlock(std::span<const std::uint8_t>(_buffer.get(), n));
        _processedPosition += static_cast<std::int64_t>(n);
    }
}

void HashStream::FinalizeHash() {
    ThrowIfDisposed();
    if (_hashFinalized) throw Engine::InvalidOperationError("Hash already finalized.");
    _algorithm->TransformFinalBlock(_buffer ? std::span<const std::uint8_t>(_buffer.get(), _bufferOffset)
                                            : std::span<const std::uint8_t>());
    _buffer.reset();
    _bufferOffset = 0;
    _hashFinalized = true;
}

std::span<const std::uint8_t> HashStream::hash() const {
    ThrowIfDisposed();
    if (!_hashFinalized) throw Engine::InvalidOperationError("Hash not finalized.");
    return _algorithm->hash();
}

} // namespace Vellgate::Core::Streams
