#pragma once
// UTF-8 and UTF-16 conversion and code-point walking.
//
// Decoding never fails: each ill-formed sequence becomes U+FFFD, one per
// maximal ill-formed subpart (the Unicode recommendation the platform's
// default decoder follows), so "\xE2\x82" gives one U+FFFD and "\xC0\x80"
// (overlong) gives two. Encoded surrogates (ED A0..BF xx) are ill-formed in
// UTF-8. On the UTF-16 side a lone surrogate becomes U+FFFD when encoded
// to UTF-8 or decoded to a code point.
//
// Text lengths the game shows and limits count UTF-16 code units
// (Utf16Length), not bytes or code points.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class Utf {
public:
    static constexpr char32_t ReplacementCharacter = U'\uFFFD';

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    // Number of UTF-16 code units ToUtf16 would produce.
    static std::size_t Utf16Length(std::string_view utf8);
    // Number of bytes ToUtf8 would produce.
    static std::size_t Utf8Length(std::u16string_view utf16);

    static bool IsValidUtf8(std::string_view utf8);
    // False when the text holds a lone surrogate.
    static bool IsValidUtf16(std::u16string_view utf16);

    // Decodes the code point that starts at index and moves index past it
    // (by at least one unit while index < size). Ill-formed input yields
    // U+FFFD. Precondition: index < text.size().
    static char32_t DecodeNext(std::string_view text, std::size_t& index);
    static char32_t DecodeNext(std::u16string_view text, std::size_t& index);

    // Appends a code point; a surrogate code point or one above U+10FFFF is
    // appended as U+FFFD.
    static void AppendUtf8(std::string& out, char32_t codePoint);
    static void AppendUtf16(std::u16string& out, char32_t codePoint);
};

} // namespace Engine
