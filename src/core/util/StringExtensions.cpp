/*
 * Tests and reshapes UTF-8 text. Most methods walk the bytes with DecodeNext, which yields one
 * code point and moves the index past it, so characters are judged whole. Case changes go through
 * one shared C library locale, with an ASCII fallback when it cannot be created. Results are
 * either slices of the input bytes or, for title case, encoded again by AppendUtf8.
 */
#include "core/util/StringExtensions.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace Vellgate::Core::Util {

namespace {

// Case mapping needs Unicode tables; the C library's UTF-8 locale has them.
// Without it only ASCII letters change case.
locale_t CaseLocale() {
    // Created once on first use and kept for the life of the process; a null result is kept as
    // well, and callers test for it.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t ToLower(char32_t c) {
    if (const locale_t l = CaseLocale()) {
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l));
    }
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

char32_t ToUpper(char32_t c) {
    if (const locale_t l = CaseLocale()) {
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l));
    }
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

// Letters, digits and apostrophes continue a word ("o'neil", "1st");
// anything else starts a new one.
bool ContinuesWord(char32_t c) {
    if (c == U'\'' || c == U'\u2019') {
        return true;
    }
    if (const locale_t l = CaseLocale()) {
        return iswalnum_l(static_cast<wint_t>(c), l) != 0;
    }
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The leading byte carries the length and the top bits, each following byte six more bits. U+00E9
// becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Maps each code point to exactly one upper-case code point, so comparisons that ignore case never
// match one letter against two.
std::u32string Fold(std::string_view text) {
    std::u32string out;
    std::size_t index = 0;
    while (index < text.size()) {
        out += ToUpper(Engine::Utf::DecodeNext(text, index));
    }
    return out;
}

} // namespace

bool StringExtensions::IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' || c == U'\u205F' ||
           c == U'\u3000';
}

bool StringExtensions::IsNullOrWhiteSpace(std::string_view str) {
    std::size_t index = 0;
    while (index < str.size()) {
        if (!IsWhiteSpace(Engine::Utf::DecodeNext(str, index))) {
            return false;
        }
    }
    // Reached for the empty text as well, which counts as white space.
    return true;
}

std::string StringExtensions::FilterWhiteSpaces(std::string_view input) {
    std::string collapsed;
    collapsed.reserve(input.size());
    for (const char c : input) {
        // Comparing bytes is enough here, as 0x20 never occurs inside a multi-byte UTF-8
        // character. Runs of tabs or other white space are kept.
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') {
            continue;
        }
        collapsed += c;
    }
    const std::string_view text = collapsed;
    // Trim by whole code points: find the first and the end of the last
    // character that is not white space.
    std::size_t first = text.size();
    std::size_t last = 0;
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t start = index;
        if (!IsWhiteSpace(Engine::Utf::DecodeNext(text, index))) {
            if (first == text.size()) {
                first = start;
            }
            // The index already stands behind the character, so last is an exclusive end. The
            // collapsed text " a b " gives first 1 and last 4, hence "a b".
            last = index;
        }
    }
    // No visible character was found, so first still holds its starting value.
    if (first == text.size()) {
        return {};
    }
    return std::string(text.substr(first, last - first));
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    bool inWord = false;
    std::size_t index = 0;
    while (index < str.size()) {
        const char32_t lower = ToLower(Engine::Utf::DecodeNext(str, index));
        // Lower-casing everything first means only the first character of a word can end up
        // upper-case: "o'NEIL 1ST" gives "O'neil 1st".
        AppendUtf8(out, inWord ? lower : ToUpper(lower));
        inWord = ContinuesWord(lower);
    }
    return out;
}

bool StringExtensions::Contains(std::string_view haystack, std::string_view needle, StringComparison comp) {
    switch (comp) {
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase:
        // Both sides are folded in the same way, so the search compares code points. An empty
        // needle is found in any text, here and in the exact search.
        return Fold(haystack).find(Fold(needle)) != std::u32string::npos;
    default:
        return haystack.find(needle) != std::string_view::npos;
    }
}

bool StringExtensions::IsOneOf(std::string_view needle, std::initializer_list<std::string_view> haystack) {
    for (const std::string_view candidate : haystack) {
        if (candidate == needle) {
            return true;
        }
    }
    return false;
}

std::string StringExtensions::Truncate(std::string_view value, int length) {
    if (length < 0) {
        throw Engine::ArgumentOutOfRangeError("length", "Length cannot be less than zero.");
    }
    std::size_t units = 0;
    std::size_t index = 0;
    while (index < value.size()) {
        // Decoding advances a copy, so index still marks the end of the accepted text when the
        // character does not fit.
        std::size_t next = index;
        const char32_t c = Engine::Utf::DecodeNext(value, next);
        // Code points from 0x10000 on take a surrogate pair in UTF-16. With length 2, "a" followed
        // by U+1F600 needs 1 + 2 = 3 units, so only "a" remains.
        const std::size_t width = c >= 0x10000 ? 2 : 1;
        if (units + width > static_cast<std::size_t>(length)) {
            break;
        }
        units += width;
        index = next;
    }
    return std::string(value.substr(0, index));
}

} // namespace Vellgate::Core::Util
