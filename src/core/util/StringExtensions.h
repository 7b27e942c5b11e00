#pragma once
// Null-safe text tests, white-space clean-up, title case, truncation and
// exact comparisons. Texts are UTF-8; "white space" is the Unicode
// white-space set (tabs, line breaks, spaces of every width, the
// no-break spaces), and lengths count UTF-16 code units as the game's
// limits always have. A null const char* counts as an absent text.
//
// Failures: Format throws the FormatError of a malformed format; Truncate
// throws ArgumentOutOfRangeError("length", "Length cannot be less than
// zero.") for a negative length. Nothing else throws.

#include "core/util/StringComparison.h"
#include "engine/base/TextFormat.h"

#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>

namespace Vellgate::Core::Util {

class StringExtensions {
public:
    // The game's composite formatting ({0}, {1:N0}, ...).
    template <class... Args>
    static std::string Format(std::string_view str, const Args&... args) {
        return Engine::Format(str, args...);
    }

    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    // True for the empty text and for one of only white space.
    static bool IsNullOrWhiteSpace(const char* str) {
        return str == nullptr || IsNullOrWhiteSpace(std::string_view(str));
    }
    static bool IsNullOrWhiteSpace(std::string_view str);
    static bool IsWhiteSpace(char32_t c);

    // Runs of spaces (U+0020) shrink to one, then white space of any kind is
    // trimmed from both ends; null gives the empty text.
    static std::string FilterWhiteSpaces(const char* input) {
        return input ? FilterWhiteSpaces(std::string_view(input)) : std::string();
    }
    static std::string FilterWhiteSpaces(std::string_view input);
    // Lower-cased, then each word's first letter upper-cased.
    static std::string ToTitleCase(std::string_view str);

    static bool Contains(std::string_view haystack, std::string_view needle, StringComparison comp);
    static bool IsOneOf(std::string_view needle, std::initializer_list<std::string_view> haystack);
    template <std::ranges::input_range R>
    static bool IsOneOf(std::string_view needle, const R& haystack) {
        for (const auto& candidate : haystack) {
            if (std::string_view(candidate) == needle) {
                return true;
            }
        }
        return false;
    }
    // Byte-for-byte equality.
    static bool FastCompare(std::string_view strA, std::string_view strB) { return strA == strB; }
    // The first min(length of the text, length) UTF-16 units; a character
    // that would be cut in half is left out whole.
    static std::string Truncate(std::string_view value, int length);
};

} // namespace Vellgate::Core::Util
