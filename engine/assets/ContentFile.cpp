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

std::string ContentFile::Read(const std::filesystem::path& file, const std::string& display) {
    // One open, one size query and one read into a string of that size: the
    // loading screen reads hundreds of these.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is there but may not be read opens no further.
        if (errno == EACCES) {
            throw IOError("Cannot open " + display);
        }
        throw IOError("Cannot read " + display + ": " + std::strerror(errno));
    }
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    if (error != 0) {
        ::close(fd);
        throw IOError("Cannot read " + display + ": " + std::strerror(error));
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxSize) {
        ::close(fd);
        throw InvalidDataError(display + ": larger than " + std::to_string(MaxSize) + " bytes");
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw IOError("Cannot read " + display + ": " + std::strerror(error));
        }
        if (n == 0) break; // shrank while being read
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    return text;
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
        throw InvalidDataError(display + ": " + error.Located(), std::current_exception());
    }
}

const char* ContentFile::KindOf(const Json::Value& value) {
    switch (value.kind()) {
    case Json::ValueKind::Null: return "null";
    case Json::ValueKind::Boolean: return "a boolean";
    case Json::ValueKind::Int32:
    case Json::ValueKind::Int64:
    case Json::ValueKind::UInt64: return "an integer";
    case Json::ValueKind::Double:
    case Json::ValueKind::Decimal: return "a number";
    case Json::ValueKind::String: return "a string";
    case Json::ValueKind::List: return "an array";
    case Json::ValueKind::Dictionary: return "an object";
    default: return "a binary value";
    }
}

} // namespace Engine
