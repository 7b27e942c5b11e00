/*
 * Walks UTF-8 and UTF-16 text one code point at a time and re-encodes it. The two DecodeNext
 * overloads do the reading; the conversions and length counts are loops that let them advance the
 * index to the end of the text. Bad input is replaced inside the decoders, so a length count
 * matches what the corresponding conversion writes.
 */
#include "engine/base/Utf.h"

namespace Engine {

namespace {

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Bytes a code point takes in UTF-8 after replacing what cannot be encoded.
std::size_t Utf8Size(char32_t cp) {
    if (cp < 0x80) return 1;
    if (cp < 0x800) return 2;
    // Surrogates and values above U+10FFFF count as three bytes because AppendUtf8 writes U+FFFD
    // for them. The two functions have to stay in step.
    if (cp < 0x10000 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 3;
    return 4;
}

} // namespace

char32_t Utf::DecodeNext(std::string_view text, std::size_t& index) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(index);
    if (b0 < 0x80) {
        ++index;
        return b0;
    }
    int need;
    // The range allowed for the next continuation byte. Some lead bytes narrow it for the first
    // one only, and the loop widens it again afterwards.
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so as lead
    // bytes they reach the last branch and are replaced one at a time.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;      // overlong below U+0800
        else if (b0 == 0xED) hi = 0x9F; // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;      // overlong below U+10000
        else if (b0 == 0xF4) hi = 0x8F; // above U+10FFFF
    } else {
        ++index;
        return ReplacementCharacter;
    }
    std::size_t i = index + 1;
    for (int k = 0; k < need; ++k, ++i) {
        // The offending byte is not consumed. In E2 41 the index moves by one and 41 decodes as
        // "A" on the next call; a text ending in E2 82 moves it by two and gives a single U+FFFD.
        if (i >= text.size() || byte(i) < lo || byte(i) > hi) {
            // The maximal ill-formed subpart is everything accepted so far.
            index = i;
            return ReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte(i) & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    index = i;
    return cp;
}

char32_t Utf::DecodeNext(std::u16string_view text, std::size_t& index) {
    char32_t u = text[index++];
    if (IsHighSurrogate(u)) {
        // A high surrogate without a partner consumes just itself, so the unit after it is decoded
        // on its own next time.
        if (index < text.size() && IsLowSurrogate(text[index])) {
            char32_t low = text[index++];
            // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            return 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        }
        return ReplacementCharacter;
    }
    if (IsLowSurrogate(u)) return ReplacementCharacter;
    return u;
}

void Utf::AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = ReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void Utf::AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = ReplacementCharacter;
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // Leaves a 20-bit value, ten bits for each surrogate.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

std::u16string Utf::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a code point takes no more UTF-16 units than it had UTF-8 bytes, and a
    // replacement is one unit for at least one byte.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        AppendUtf16(out, DecodeNext(utf8, i));
    return out;
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Exact for ASCII but otherwise a starting size, since one UTF-16 unit can become three bytes.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size();)
        AppendUtf8(out, DecodeNext(utf16, i));
    return out;
}

std::size_t Utf::Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();)
        n += DecodeNext(utf8, i) >= 0x10000 ? 2 : 1;
    return n;
}

std::size_t Utf::Utf8Length(std::u16string_view utf16) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf16.size();)
        n += Utf8Size(DecodeNext(utf16, i));
    return n;
}

bool Utf::IsValidUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        // DecodeNext moves i, so the start is kept for looking at the raw bytes behind a U+FFFD
        // result.
        std::size_t start = i;
        char32_t cp = DecodeNext(utf8, i);
        // A genuine U+FFFD is three bytes; a replacement for bad input is not
        // "EF BF BD".
        if (cp == ReplacementCharacter && utf8.substr(start, i - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

// Checks the pairing directly, because a U+FFFD from DecodeNext would not tell a genuine one from
// a replaced surrogate.
bool Utf::IsValidUtf16(std::u16string_view utf16) {
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char16_t u = utf16[i];
        if (IsHighSurrogate(u)) {
            if (i + 1 >= utf16.size() || !IsLowSurrogate(utf16[i + 1])) return false;
            ++i;
        } else if (IsLowSurrogate(u)) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
