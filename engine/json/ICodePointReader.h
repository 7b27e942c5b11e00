#pragma once
// Text handed to the JSON reader one code point at a time, for a value that
// is followed by other data in the same stream: the reader takes no more
// than the value needs, so the stream stands right behind it afterwards.

#include <cstdint>

namespace Engine::Json {

class ICodePointReader {
public:
    virtual ~ICodePointReader() = default;
    // The next code point, or -1 at the end.
    virtual int Read() = 0;
    // The next code point without consuming it, or -1 at the end.
    virtual int Peek() = 0;
    // Bytes consumed so far (for error positions).
    virtual std::int64_t bytesConsumed() const = 0;
};

} // namespace Engine::Json
