#pragma once
// A stream over an operating-system file, with a small user-space buffer
// (default 4096 bytes; 0 or 1 means unbuffered). Reads and writes go through
// positioned I/O, so the position is the stream's own. Over a pipe or other
// unseekable file canSeek() is false and seeking, length and position throw.
//
// Open modes: CreateNew fails when the file exists; Create creates or
// truncates; Open fails when it is missing; OpenOrCreate; Truncate opens an
// existing file and empties it; Append opens or creates it positioned at the
// end and refuses to seek or shrink into the bytes that were there.
// Default access is ReadWrite, Write for Append; modes that create or
// truncate require write access (ArgumentError naming "access").
//
// Durability: Flush() hands buffered bytes to the OS; Flush(true) also
// fsyncs, and only a Flush(true) that returned is a durable write. Dispose
// writes what is buffered and closes the file; a failure there is thrown
// after the file is closed. The destructor disposes but swallows errors, so
// callers that care call Flush(true) or Dispose themselves.
//
// Failures: IOError with the path and the OS's reason ("Could not find file
// '/x'.", "The file '/x' already exists.", "Access to the path '/x' is
// denied.", otherwise "<reason>: '/x'"); NotSupportedError "Stream does not
// support reading." / "... writing." / "... seeking."; ArgumentOutOfRangeError
// ("value", "Non-negative number required.") for a negative position or
// length; IOError "An attempt was made to move the position before the
// beginning of the stream." for a seek before 0; ObjectDisposedError "Cannot
// access a closed file." after Dispose. Writing after a seek past the end
// fills the gap with zeros. Not thread-safe.

#include "engine/base/Stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class FileMode { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

class FileStream final : public Stream {
public:
    FileStream(std::string path, FileMode mode);
    FileStream(std::string path, FileMode mode, FileAccess access, std::size_t bufferSize = 4096);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override;

    bool canRead() const override { return _fd >= 0 && _canRead; }
    bool canWrite() const override { return _fd >= 0 && _canWrite; }
    bool canSeek() const override { return _fd >= 0 && _canSeek; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> buffer) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t value) override;
    void setLength(std::int64_t value) override;
    void Flush() override { Flush(false); }
    // flushToDisk: also fsync the file; a failed fsync is IOError.
    void Flush(bool flushToDisk);
    void Dispose() override;

    const std::string& name() const { return _path; }

private:
    void ThrowIfDisposed() const;
    void RequireSeek() const;
    void FlushWriteBuffer();
    void DiscardReadBuffer();
    void WriteDirect(const std::uint8_t* data, std::size_t count);
    std::size_t ReadDirect(std::uint8_t* data, std::size_t count);
    [[noreturn]] void ThrowOsError(int err) const;

    std::string _path;
    int _fd = -1;
    bool _canRead = false;
    bool _canWrite = false;
    bool _canSeek = false;
    std::int64_t _position = 0;
    std::int64_t _appendStart = -1;
    std::vector<std::uint8_t> _buffer;
    // Read buffer: _buffer[0, _readLen) mirrors the file from _bufferStart.
    std::size_t _readLen = 0;
    // Write buffer: _buffer[0, _writeLen) goes to the file at _bufferStart.
    std::size_t _writeLen = 0;
    std::int64_t _bufferStart = 0;
};

} // namespace Engine
