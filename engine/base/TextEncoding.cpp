/*
 * Converts between UTF-8 text and the bytes of five encodings held as constants. GetByName maps a
 * label to one of them, and Decode and Encode then branch on its kind. Conversion goes by code
 * point through the Utf helpers, apart from ASCII decoding and UTF-8 encoding, which need no such
 * step. The objects hold no changing state.
 */
#include "engine/base/TextEncoding.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Utf.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

// GetByName hands out pointers to these constants, so callers do not own what they get and can
// compare encodings by address.
const TextEncoding g_utf8(TextEncoding::Kind::Utf8, "utf-8");
const TextEncoding g_ascii(TextEncoding::Kind::Ascii, "us-ascii");
const TextEncoding g_latin1(TextEncoding::Kind::Latin1, "iso-8859-1");
const TextEncoding g_utf16le(TextEncoding::Kind::Utf16Le, "utf-16");
const TextEncoding g_utf16be(TextEncoding::Kind::Utf16Be, "utf-16BE");

} // namespace

const TextEncoding& TextEncoding::Utf8() { return g_utf8; }

const TextEncoding* TextEncoding::GetByName(std::string_view name) {
    std::string n = Engine::AsciiText::ToLower(name);
    // Accepts a quoted label, such as "UTF-8" with its quotes. The size test keeps a lone quote
    // from counting as both ends.
    if (n.size() >= 2 && n.front() == '"' && n.back() == '"') n = n.substr(1, n.size() - 2);
    if (n == "utf-8" || n == "utf8") return &g_utf8;
    if (n == "us-ascii" || n == "ascii") return &g_ascii;
    if (n == "iso-8859-1" || n == "latin1" || n == "iso8859-1") return &g_latin1;
    if (n == "utf-16" || n == "utf-16le" || n == "utf16") return &g_utf16le;
    if (n == "utf-16be") return &g_utf16be;
    return nullptr;
}

std::string TextEncoding::Decode(std::span<const std::uint8_t> bytes) const {
    std::string out;
    switch (_kind) {
    case Kind::Utf8: {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::size_t i = 0;
        // A leading byte order mark is dropped, so it does not become part of the text.
        if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
        // DecodeNext moves i on. Decoding and writing again, in place of a plain copy, is what
        // lets malformed input be replaced.
        while (i < text.size())
            Utf::AppendUtf8(out, Utf::DecodeNext(text, i));
        return out;
    }
    case Kind::Ascii:
        // The '?' keeps the result valid UTF-8, which a lone byte from 0x80 up would break.
        for (std::uint8_t b : bytes)
            out.push_back(b < 0x80 ? static_cast<char>(b) : '?');
        return out;
    case Kind::Latin1:
        // Latin-1 bytes equal their code points, so 0xE9 becomes U+00E9, two bytes in the output.
        for (std::uint8_t b : bytes)
            Utf::AppendUtf8(out, static_cast<char32_t>(b));
        return out;
    case Kind::Utf16Le:
    case Kind::Utf16Be: {
        std::u16string units;
        // Stops before an unpaired last byte: five bytes give two units here, and the fifth
        // becomes a replacement character below.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto lo = _kind == Kind::Utf16Le ? bytes[i] : bytes[i + 1];
            const auto hi = _kind == Kind::Utf16Le ? bytes[i + 1] : bytes[i];
            units.push_back(static_cast<char16_t>(lo | (hi << 8)));
        }
        // The mark is looked for after the units are built in the order the encoding names, so it
        // never changes that order.
        if (!units.empty() && units.front() == u'\uFEFF') units.erase(0, 1);
        out = Utf::ToUtf8(units);
        if (bytes.size() % 2 != 0) Utf::AppendUtf8(out, Utf::ReplacementCharacter);
        return out;
    }
    }
    return out;
}

std::string TextEncoding::Encode(std::string_view utf8) const {
    std::string out;
    std::size_t i = 0;
    switch (_kind) {
    case Kind::Utf8:
        return std::string(utf8);
    case Kind::Ascii:
    case Kind::Latin1:
        while (i < utf8.size()) {
            const char32_t c = Utf::DecodeNext(utf8, i);
            // One code point gives one byte: U+00E9 is 0xE9 in Latin-1 and '?' in ASCII.
            const char32_t limit = _kind == Kind::Ascii ? 0x80 : 0x100;
            out.push_back(c < limit ? static_cast<char>(c) : '?');
        }
        return out;
    case Kind::Utf16Le:
    case Kind::Utf16Be:
        // No byte order mark is added in front.
        for (char16_t u : Utf::ToUtf16(utf8)) {
            const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
            if (_kind == Kind::Utf16Le) {
                out.push_back(lo);
                out.push_back(hi);
            } else {
                out.push_back(hi);
                out.push_back(lo);
            }
        }
        return out;
    }
    return out;
}

std::size_t TextEncoding::MaxByteCount(std::size_t charCount) const {
    switch (_kind) {
    case Kind::Utf8:
        // A UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair takes four for its
        // two units. The count has one character of slack, so 10 gives 33.
        return (charCount + 1) * 3;
    case Kind::Ascii:
    case Kind::Latin1:
        return charCount + 1;
    case Kind::Utf16Le:
    case Kind::Utf16Be:
        return (charCount + 1) * 2;
    }
    return charCount;
}

} // namespace Engine
