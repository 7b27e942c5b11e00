#pragma once
// A stream wrapper whose disposal leaves the wrapped stream open: the
// envelope hands one to payload callbacks, which may close whatever text or
// binary reader they build on it without closing the caller's file.
// Everything else is forwarded unchecked, errors of the wrapped stream
// included. The wrapped stream must outlive the wrapper.

#include "engine/base/Stream.h"

namespace Vellgate::Core::Streams {

class KeepOpenStream final : public Engine::Stream {
public:
    explicit KeepOpenStream(Engine::Stream& stream) : _stream(&stream) {}

    bool canRead() const override { return _stream->canRead(); }
    bool canWrite() const override { return _stream->canWrite(); }
    bool canSeek() const override { return _stream->canSeek(); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return _stream->Read(buffer); }
    void Write(std::span<const std::uint8_t> buffer) override { _stream->Write(buffer); }
    std::int64_t Seek(std::int64_t offset, Engine::SeekOrigin origin) override { return _stream->Seek(offset, origin); }
    std::int64_t length() const override { return _stream->length(); }
    std::int64_t position() const override { return _stream->position(); }
    void setPosition(std::int64_t value) override { _stream->setPosition(value); }
    void setLength(std::int64_t value) override { _stream->setLength(value); }
    void Flush() override { _stream->Flush(); }
    void Dispose() override {}

private:
    Engine::Stream* _stream;
};

} // namespace Vellgate::Core::Streams
