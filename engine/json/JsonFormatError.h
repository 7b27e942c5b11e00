#pragma once
// The FormatError the JSON reader throws, with where the text went wrong:
// the byte offset, and for text read from memory the line and column
// (1-based; the column counts characters, not bytes), so that a file's
// reader can point at the place ("content/X.json: expected ':' (line 3,
// column 9)"). message() keeps the reader's own wording ("Invalid JSON at
// byte 40: expected ':'.").

#include "engine/base/Errors.h"

#include <cstdint>
#include <string>

namespace Engine::Json {

class JsonFormatError : public FormatError {
public:
    JsonFormatError(std::string message, std::string problem, std::int64_t offset, int line, int column)
        : FormatError(std::move(message)), _problem(std::move(problem)), _offset(offset), _line(line), _column(column) {
    }

    // What is wrong, in lower case without the position ("expected ':'").
    const std::string& problem() const noexcept { return _problem; }
    std::int64_t offset() const noexcept { return _offset; }
    // 0 when the text came from a stream.
    int line() const noexcept { return _line; }
    int column() const noexcept { return _column; }
    // "<problem> (line L, column C)", or "<problem> (byte N)" without a line.
    std::string Located() const;

private:
    std::string _problem;
    std::int64_t _offset;
    int _line;
    int _column;
};

} // namespace Engine::Json
