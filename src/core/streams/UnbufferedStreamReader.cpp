#include "core/streams/UnbufferedStreamReader.h"

#include "engine/base/Stream.h"

namespace Vellgate::Core::Streams {

namespace {
constexpr int Replacement = 0xFFFD;
}

UnbufferedStreamReader::UnbufferedStreamReader(Engine::Stream& inputStream)
    : _stream(&inputStream), _readerCanPeek(inputStream.canSeek()) {}

int UnbufferedStreamReader::ReadByteTracked() {
    if (_pendingByte >= 0) {
        const int b = _pendingByte;
        _pendingByte = -1;
        return b;
    }
    return _stream->ReadByte();
}

int UnbufferedStreamReader::Decode() {
    const int lead = ReadByteTracked();
    if (lead < 0) return -1;
    ++_consumed;
    if (lead < 0x80) return lead;
    int needed = 0;
    int cp = 0;
    int min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        cp = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        cp = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        cp = lead & 0x07;
        min = 0x10000;
    } else return Replacement;
    for (int i = 0; i < needed; ++i) {
        const int b = ReadByteTracked();
        if (b < 0) return Replacement;
        if ((b & 0xC0) != 0x80) {
            // Not part of this character: give it back.
            if (_readerCanPeek) _stream->Seek(-1, Engine::SeekOrigin::Current);
            else _pendingByte = b;
            return Replacement;
        }
        ++_consumed;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Replacement;
    return cp;
}

int UnbufferedStreamReader::Read() {
    if (_hasPeeked) {
        _hasPeeked = false;
        return _peekedCharacter;
    }
    return Decode();
}

int UnbufferedStreamReader::Peek() {
    if (_hasPeeked) return _peekedCharacter;
    if (_readerCanPeek && _pendingByte < 0) {
        const std::int64_t at = _stream->position();
        const std::int64_t consumed = _consumed;
        const int c = Decode();
        _stream->setPosition(at);
        _consumed = consumed;
        return c;
    }
    _peekedCharacter = Decode();
    _hasPeeked = true;
    return _peekedCharacter;
}

void UnbufferedStreamReader::Dispose() { _stream->Dispose(); }

} // namespace Vellgate::Core::Streams
