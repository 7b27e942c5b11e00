/*
 * Reads content files through POSIX descriptors and parses their JSON, reporting failures under
 * the caller's display name: IOError when the system refuses, InvalidDataError when the content is
 * too large or malformed. Read takes the whole file, while PeekType looks at the first 256 bytes
 * only. Both own the descriptor from Open, but ReadInto closes it before throwing, so they close
 * it only after a normal return.
 */
#include "engine/assets/ContentFile.h"

#include "engine/base/Errors.h"
#include "engine/json/JsonFormatError.h"
#include "engine/json/JsonParseOptions.h"
#include "engine/json/JsonParser.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

int Open(const std::filesystem::path& file, const std::string& display) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is there but may not be read opens no further.
        if (errno == EACCES) {
            throw IOError("Cannot open " + display);
        }
        throw IOError("Cannot read " + display + ": " + std::strerror(errno));
    }
    return fd;
}

// Reads up to size bytes from the start; fewer at the end of the file.
std::size_t ReadInto(int fd, char* data, std::size_t size, const std::string& display) {
    std::size_t done = 0;
    while (done < size) {
        // A read may return less than asked for: with 4096 of 10000 bytes done, the next asks for
        // 5904 at offset 4096.
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw IOError("Cannot read " + display + ": " + std::strerror(error));
        }
        if (n == 0) break; // shrank while being read
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace

std::string ContentFile::Read(const std::filesystem::path& file, const std::string& display) {
    // One open, one size query and one read into a string of that size: the
    // loading screen reads hundreds of these.
    const int fd = Open(file, display);
    struct stat info {};
    int error = 0;
    // Asks the open descriptor, not the path, so the kind and size belong to the file that is read
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        // A directory opens read-only without error, so it has to be refused here.
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    if (error != 0) {
        ::close(fd);
        throw IOError("Cannot read " + display + ": " + std::strerror(error));
    }
    // Checked before the string is allocated; a file of exactly MaxSize bytes passes.
    if (static_cast<std::uintmax_t>(info.st_size) > MaxSize) {
        ::close(fd);
        throw InvalidDataError(display + ": larger than " + std::to_string(MaxSize) + " bytes");
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    // Cuts the zero filling off if the file shrank; bytes added since the size query are not read.
    text.resize(ReadInto(fd, text.data(), text.size(), display));
    ::close(fd);
    return text;
}

std::optional<std::string> ContentFile::PeekType(const std::filesystem::path& file, const std::string& display) {
    char head[256];
    const int fd = Open(file, display);
    const std::string_view text(head, ReadInto(fd, head, sizeof head, display));
    ::close(fd);
    // {"type": "Name" with any white space between; a name with an escape,
    // or anything else first, is left to the whole read.
    std::size_t at = 0;
    auto white = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    };
    // Moves past the expected text only on a match, so at never exceeds the text's size and substr
    // cannot throw.
    auto take = [&](std::string_view expected) {
        white();
        if (text.substr(at, expected.size()) != expected) return false;
        at += expected.size();
        return true;
    };
    // Skips a UTF-8 byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
    if (!take("{") || !take("\"type\"") || !take(":") || !take("\"")) return std::nullopt;
    // For {"type": "LogData" the name starts at 10 and its closing quote is at 17, giving 7
    // characters. A name cut off by the 256-byte window finds no quote and gives nullopt.
    const std::size_t end = text.find_first_of("\"\\", at);
    if (end == std::string_view::npos || text[end] != '"') return std::nullopt;
    // Copied, since text views the local buffer.
    return std::string(text.substr(at, end - at));
}

Json::Value ContentFile::Parse(std::string_view text, const std::string& display, bool refuseRepeatedKeys) {
    Json::JsonParseOptions options;
    options.strict = true;
    options.ignoreCase = false;
    options.maxDepth = MaxDepth;
    options.refuseRepeatedKeys = refuseRepeatedKeys;
    try {
        return Json::JsonParser::Parse(text, options);
    } catch (const Json::JsonFormatError& error) {
        // Keeps the parser's error as the cause; other exceptions pass through unchanged.
        throw InvalidDataError(display + ": " + error.Located(), std::current_exception());
    }
}

// The words carry their article so that they fit straight into an error message.
const char* ContentFile::KindOf(const Json::Value& value) {
    switch (value.kind()) {
    case Json::ValueKind::Null:
        return "null";
    case Json::ValueKind::Boolean:
        return "a boolean";
    case Json::ValueKind::Int32:
    case Json::ValueKind::Int64:
    case Json::ValueKind::UInt64:
        return "an integer";
    case Json::ValueKind::Double:
    case Json::ValueKind::Decimal:
        return "a number";
    case Json::ValueKind::String:
        return "a string";
    case Json::ValueKind::List:
        return "an array";
    case Json::ValueKind::Dictionary:
        return "an object";
    default:
        return "a binary value";
    }
}

} // namespace Engine
