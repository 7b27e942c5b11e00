#include "engine/base/FileStream.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr const char* NotReadable = "Stream does not support reading.";
constexpr const char* NotWritable = "Stream does not support writing.";
constexpr const char* NotSeekable = "Stream does not support seeking.";
constexpr const char* BeforeBegin = "An attempt was made to move the position before the beginning of the stream.";
constexpr const char* AppendBackward =
    "Unable seek backward to overwrite data that previously existed in a file opened in Append mode.";

FileAccess DefaultAccess(FileMode mode) { return mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite; }

const char* ModeName(FileMode mode) {
    switch (mode) {
    case FileMode::CreateNew:
        return "CreateNew";
    case FileMode::Create:
        return "Create";
    case FileMode::Open:
        return "Open";
    case FileMode::OpenOrCreate:
        return "OpenOrCreate";
    case FileMode::Truncate:
        return "Truncate";
    case FileMode::Append:
        return "Append";
    }
    return "?";
}

} // namespace

FileStream::FileStream(std::string path, FileMode mode) : FileStream(std::move(path), mode, DefaultAccess(mode)) {}

FileStream::FileStream(std::string path, FileMode mode, FileAccess access, std::size_t bufferSize)
    : _path(std::move(path)) {
    if (_path.empty()) throw ArgumentError("Empty path name is not legal.", "path");
    if (_path.find('\0') != std::string::npos) throw ArgumentError("Null character in path.", "path");
    if (mode < FileMode::CreateNew || mode > FileMode::Append)
        throw ArgumentOutOfRangeError("mode", "Enum value was out of legal range.");
    if (access < FileAccess::Read || access > FileAccess::ReadWrite)
        throw ArgumentOutOfRangeError("access", "Enum value was out of legal range.");
    _canRead = access != FileAccess::Write;
    _canWrite = access != FileAccess::Read;
    bool creates = mode == FileMode::CreateNew || mode == FileMode::Create || mode == FileMode::Truncate ||
                   mode == FileMode::Append;
    if (creates && !_canWrite)
        throw ArgumentError(std::string("Combining FileMode: ") + ModeName(mode) + " with FileAccess: Read is invalid.",
                            "access");
    if (mode == FileMode::Append && _canRead)
        throw ArgumentError("Append access can be requested only in write-only mode.", "access");

    int flags = O_CLOEXEC | (_canRead && _canWrite ? O_RDWR : _canWrite ? O_WRONLY : O_RDONLY);
    switch (mode) {
    case FileMode::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    case FileMode::Create:
        flags |= O_CREAT | O_TRUNC;
        break;
    case FileMode::Open:
        break;
    case FileMode::OpenOrCreate:
        flags |= O_CREAT;
        break;
    case FileMode::Truncate:
        flags |= O_TRUNC;
        break;
    case FileMode::Append:
        flags |= O_CREAT;
        break; // positioned at the end below; O_APPEND would defeat pwrite
    }
    int fd;
    do {
        fd = ::open(_path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowOsError(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        ThrowOsError(err);
    }
    _fd = fd;
    _canSeek = S_ISREG(st.st_mode) || S_ISBLK(st.st_mode) ? ::lseek(fd, 0, SEEK_CUR) >= 0 : false;
    if (mode == FileMode::Append && _canSeek) {
        _position = st.st_size;
        _appendStart = st.st_size;
    }
    if (bufferSize > 1) _buffer.resize(bufferSize);
}

FileStream::~FileStream() {
    try {
        Dispose();
    } catch (...) {
        // A destructor cannot report; callers who need the error call Dispose.
    }
}

void FileStream::ThrowOsError(int err) const {
    switch (err) {
    case ENOENT:
        throw IOError("Could not find file '" + _path + "'.");
    case EEXIST:
        throw IOError("The file '" + _path + "' already exists.");
    case EACCES:
    case EPERM:
    case EISDIR:
        throw IOError("Access to the path '" + _path + "' is denied.");
    default:
        throw IOError(std::string(std::strerror(err)) + ": '" + _path + "'");
    }
}

void FileStream::ThrowIfDisposed() const {
    if (_fd < 0) throw ObjectDisposedError({}, "Cannot access a closed file.");
}

void FileStream::RequireSeek() const {
    ThrowIfDisposed();
    if (!_canSeek) throw NotSupportedError(NotSeekable);
}

void FileStream::WriteDirect(const std::uint8_t* data, std::size_t count) {
    std::int64_t at = _canSeek ? _bufferStart : 0;
    while (count > 0) {
        ssize_t n = _canSeek ? ::pwrite(_fd, data, count, static_cast<off_t>(at)) : ::write(_fd, data, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowOsError(errno);
        }
        data += n;
        count -= static_cast<std::size_t>(n);
        at += n;
    }
}

std::size_t FileStream::ReadDirect(std::uint8_t* data, std::size_t count) {
    for (;;) {
        ssize_t n = _canSeek ? ::pread(_fd, data, count, static_cast<off_t>(_bufferStart)) : ::read(_fd, data, count);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) ThrowOsError(errno);
    }
}

void FileStream::FlushWriteBuffer() {
    if (_writeLen == 0) return;
    std::size_t n = _writeLen;
    // Cleared first so a failed write is not retried by Dispose's flush
    // with a half-written buffer.
    _writeLen = 0;
    WriteDirect(_buffer.data(), n);
}

void FileStream::DiscardReadBuffer() { _readLen = 0; }

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfDisposed();
    if (!_canRead) throw NotSupportedError(NotReadable);
    if (buffer.empty()) return 0;
    FlushWriteBuffer();
    if (_readLen > 0 && _position >= _bufferStart && _position < _bufferStart + static_cast<std::int64_t>(_readLen)) {
        std::size_t offset = static_cast<std::size_t>(_position - _bufferStart);
        std::size_t n = std::min(buffer.size(), _readLen - offset);
        std::memcpy(buffer.data(), _buffer.data() + offset, n);
        _position += static_cast<std::int64_t>(n);
        return n;
    }
    DiscardReadBuffer();
    _bufferStart = _position;
    std::size_t n;
    if (buffer.size() >= _buffer.size()) {
        n = ReadDirect(buffer.data(), buffer.size());
    } else {
        _readLen = ReadDirect(_buffer.data(), _buffer.size());
        n = std::min(buffer.size(), _readLen);
        std::memcpy(buffer.data(), _buffer.data(), n);
    }
    _position += static_cast<std::int64_t>(n);
    return n;
}

void FileStream::Write(std::span<const std::uint8_t> buffer) {
    ThrowIfDisposed();
    if (!_canWrite) throw NotSupportedError(NotWritable);
    if (buffer.empty()) return;
    DiscardReadBuffer();
    if (_writeLen > 0 && _bufferStart + static_cast<std::int64_t>(_writeLen) != _position) FlushWriteBuffer();
    if (_writeLen + buffer.size() > _buffer.size()) {
        FlushWriteBuffer();
        if (buffer.size() >= _buffer.size()) {
            _bufferStart = _position;
            WriteDirect(buffer.data(), buffer.size());
            _position += static_cast<std::int64_t>(buffer.size());
            return;
        }
    }
    if (_writeLen == 0) _bufferStart = _position;
    std::memcpy(_buffer.data() + _writeLen, buffer.data(), buffer.size());
    _writeLen += buffer.size();
    _position += static_cast<std::int64_t>(buffer.size());
}

std::int64_t FileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    RequireSeek();
    std::int64_t base = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? _position : length();
    if ((offset > 0 && base > INT64_MAX - offset)) throw ArgumentOutOfRangeError("offset");
    std::int64_t target = base + offset;
    if (target < 0) throw IOError(BeforeBegin);
    if (_appendStart >= 0 && target < _appendStart) throw IOError(AppendBackward);
    _position = target;
    return _position;
}

std::int64_t FileStream::length() const {
    RequireSeek();
    struct stat st {};
    if (::fstat(_fd, &st) != 0) ThrowOsError(errno);
    std::int64_t size = st.st_size;
    if (_writeLen > 0) size = std::max(size, _bufferStart + static_cast<std::int64_t>(_writeLen));
    return size;
}

std::int64_t FileStream::position() const {
    RequireSeek();
    return _position;
}

void FileStream::setPosition(std::int64_t value) {
    RequireSeek();
    if (value < 0) throw ArgumentOutOfRangeError("value", "Non-negative number required.");
    if (_appendStart >= 0 && value < _appendStart) throw IOError(AppendBackward);
    _position = value;
}

void FileStream::setLength(std::int64_t value) {
    RequireSeek();
    if (!_canWrite) throw NotSupportedError(NotWritable);
    if (value < 0) throw ArgumentOutOfRangeError("value", "Non-negative number required.");
    if (_appendStart >= 0 && value < _appendStart) throw IOError(AppendBackward);
    FlushWriteBuffer();
    DiscardReadBuffer();
    int rc;
    do {
        rc = ::ftruncate(_fd, static_cast<off_t>(value));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) ThrowOsError(errno);
    if (_position > value) _position = value;
}

void FileStream::Flush(bool flushToDisk) {
    ThrowIfDisposed();
    FlushWriteBuffer();
    if (flushToDisk && _canWrite) {
        int rc;
        do {
            rc = ::fsync(_fd);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) ThrowOsError(errno);
    }
}

void FileStream::Dispose() {
    if (_fd < 0) return;
    std::exception_ptr failure;
    try {
        FlushWriteBuffer();
    } catch (...) {
        failure = std::current_exception();
    }
    // close is not retried on EINTR: on Linux the descriptor is gone either way.
    int rc = ::close(_fd);
    int err = errno;
    _fd = -1;
    if (failure) std::rethrow_exception(failure);
    if (rc != 0 && err != EINTR) ThrowOsError(err);
}

} // namespace Engine
