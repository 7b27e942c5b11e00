#pragma once
// A stream wrapper that feeds every byte read or written through it, after
// an optional salt, into a digest: the envelope's payload digest. Input is
// staged in a 128-byte buffer so the serializer's many small writes reach
// the digest in blocks; longer writes go to the digest directly.
//
// Read mode over a seekable stream digests each byte of the wrapped stream
// once and in order: bytes re-read after seeking back are not digested
// again, bytes skipped by seeking forward are left for ProcessToEnd, which
// returns to the first undigested byte. processedPosition() is the wrapped
// stream's position up to which bytes were digested (salt not counted).
//
// Failures: construction over a stream that cannot write (write mode) is
// ArgumentError "Stream is not writable" / cannot read (read mode)
// "Stream is not readable." (parameter "stream"); any other mode
// ArgumentError "Invalid value" ("mode"). After Dispose every operation
// except the capability queries and processedPosition is
// ObjectDisposedError "Object is disposed.". Reading in write mode is
// NotSupportedError "Stream is not readable.", writing in read mode "Stream
// is not writable."; seeking, length and position are allowed only in read
// mode over a seekable stream, else NotSupportedError "Seeking not
// supported.". FinalizeHash twice is InvalidOperationError "Hash already
// finalized."; hash() before it "Hash not finalized.". Disposal only marks
// the wrapper disposed; the wrapped stream and the algorithm stay the
// caller's.

#include "core/streams/HashStreamMode.h"
#include "engine/base/Stream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class HashAlgorithm;
}

namespace Vellgate::Core::Streams {

class HashStream final : public Engine::Stream {
public:
    HashStream(Engine::Stream& stream, HashStreamMode mode, std::span<const std::uint8_t> saltBytes,
               Engine::HashAlgorithm& algorithm);
    HashStream(Engine::Stream& stream, HashStreamMode mode, const std::vector<std::uint8_t>* saltBytes,
               Engine::HashAlgorithm& algorithm);

    bool canRead() const override;
    bool canWrite() const override;
    bool canSeek() const override;

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    int ReadByte();
    void Write(std::span<const std::uint8_t> buffer) override;
    void WriteByte(std::uint8_t value);
    std::int64_t Seek(std::int64_t offset, Engine::SeekOrigin origin) override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t value) override;
    void setLength(std::int64_t value) override;
    void Flush() override;
    void Dispose() override { _isDisposed = true; }

    // Digests the rest of the wrapped stream (read mode).
    void ProcessToEnd();
    void FinalizeHash();
    // The digest; valid until the algorithm is used again.
    std::span<const std::uint8_t> hash() const;

    std::int64_t processedPosition() const { return _processedPosition; }
    void setProcessedPosition(std::int64_t value) { _processedPosition = value; }

private:
    void ThrowIfDisposed() const;
    void RequireRead() const;
    void RequireWrite() const;
    void RequireSeek() const;
    void ProcessBytes(const std::uint8_t* data, std::size_t count);
    void ProcessByte(std::uint8_t value);
    void FlushStaged();

    Engine::Stream* _stream;
    Engine::HashAlgorithm* _algorithm;
    bool _isWriteMode;
    std::unique_ptr<std::uint8_t[]> _buffer;
    std::size_t _bufferOffset = 0;
    bool _hashFinalized = false;
    bool _isDisposed = false;
    std::int64_t _processedPosition = 0;
};

} // namespace Vellgate::Core::Streams
