#pragma once
// A 96-bit scaled decimal as the platform stores it: magnitude in three
// 32-bit words (low, middle, high), scale 0..28 in bits 16..23 of the flags
// word and the sign in bit 31. BSON type 0x13 carries exactly these four
// words; JSON writes the digits with the scale kept (12.50 stays 12.50).
// This is a storage type: it prints, parses and converts to double, and
// does no arithmetic.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Json {

class Decimal {
public:
    constexpr Decimal() = default;
    // An invalid flags word (bits other than scale and sign, or a scale
    // above 28) is ArgumentError("Decimal byte array constructor requires
    // an array of length four containing valid decimal bytes.", "bits").
    Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, std::uint32_t flags);
    static Decimal FromInt64(std::int64_t value);

    std::uint32_t lo() const { return _lo; }
    std::uint32_t mid() const { return _mid; }
    std::uint32_t hi() const { return _hi; }
    std::uint32_t flags() const { return _flags; }
    int scale() const { return static_cast<int>((_flags >> 16) & 0xFF); }
    bool isNegative() const { return (_flags & 0x80000000u) != 0; }

    // Invariant text: digits, "." before the last `scale` digits, "-" when negative.
    std::string ToString() const;
    void AppendTo(std::string& out) const;
    double ToDouble() const;
    // Invariant text: optional sign, digits, optional point and fraction (at
    // most 28 fraction digits, magnitude below 2^96). FormatError otherwise.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& result);

    // Bitwise equality (12.5 and 12.50 differ; the scale is part of the value here).
    friend constexpr bool operator==(const Decimal&, const Decimal&) = default;

private:
    std::uint32_t _lo = 0;
    std::uint32_t _mid = 0;
    std::uint32_t _hi = 0;
    std::uint32_t _flags = 0;
};

} // namespace Engine::Json
