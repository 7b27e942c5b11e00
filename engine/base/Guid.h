#pragma once
// A 128-bit globally unique identifier.
//
// Storage is the text order: byte i is the i-th pair of hex digits of the
// "D" form, so comparisons follow the text. The platform's binary layout
// (ToByteArray and the byte-array constructor, also what BSON stores) has
// the first three groups little-endian: text 00112233-4455-6677-8899-aabbccddeeff
// is the bytes 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff.
//
// Text forms (ToString / ParseExact): "D" (default) xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx,
// "N" 32 digits, "B" the D form in braces, "P" the D form in parentheses;
// output is lower case, input any case. Parse accepts any of the four forms
// with surrounding white space.
//
// Failures: a byte span that is not 16 bytes is ArgumentError; unparsable
// text is FormatError; an unknown format letter is FormatError.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
public:
    constexpr Guid() = default;
    // From the platform layout (first three groups little-endian).
    explicit Guid(std::span<const std::uint8_t> bytes);

    static const Guid Empty;

    // Version 4 (random) from the OS random source; throws IOError if the
    // source fails.
    static Guid NewGuid();
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);
    // format is one of "D", "N", "B", "P" (either case); no surrounding white space.
    static Guid ParseExact(std::string_view text, std::string_view format);
    static bool TryParseExact(std::string_view text, std::string_view format, Guid& result);

    std::string ToString(std::string_view format = "D") const;
    // Platform layout; see the class comment.
    std::array<std::uint8_t, 16> ToByteArray() const;
    // The bytes in text order (RFC 4122 network order).
    const std::array<std::uint8_t, 16>& bytes() const { return _bytes; }
    // The version nibble (4 for NewGuid).
    int version() const { return _bytes[6] >> 4; }
    bool isEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

inline constexpr Guid Guid::Empty{};

} // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& g) const noexcept;
};
