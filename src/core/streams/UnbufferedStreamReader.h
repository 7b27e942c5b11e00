#pragma once
// A UTF-8 text reader that takes one character (code point) at a time from
// its stream and never reads ahead of what it returned, so after each call
// the stream stands right behind the consumed characters. Used where text is
// followed by other data in the same stream. Over a seekable stream Peek
// reads and steps back; otherwise the peeked character is kept.
//
// Ill-formed UTF-8 reads as U+FFFD. The reader does not own the stream;
// Dispose() disposes it (as closing a reader closes what it reads), the
// destructor does not.

#include "engine/json/ICodePointReader.h"

#include <cstdint>

namespace Engine {
class Stream;
}

namespace Vellgate::Core::Streams {

class UnbufferedStreamReader final : public Engine::Json::ICodePointReader {
public:
    explicit UnbufferedStreamReader(Engine::Stream& inputStream);

    // The next code point, or -1 at the end.
    int Read() override;
    // The next code point without consuming it, or -1 at the end.
    int Peek() override;
    // Bytes consumed so far (for error positions).
    std::int64_t bytesConsumed() const override { return _consumed; }
    void Dispose();

private:
    int ReadByteTracked();
    int Decode();

    Engine::Stream* _stream;
    bool _readerCanPeek;
    bool _hasPeeked = false;
    int _peekedCharacter = -1;
    // A byte read while looking for a continuation that turned out not to be
    // one, on a stream that cannot step back.
    int _pendingByte = -1;
    std::int64_t _consumed = 0;
};

} // namespace Vellgate::Core::Streams
