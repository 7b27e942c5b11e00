/*
 * Converts between the four-word form, text and double by joining the three magnitude words into
 * one 128-bit integer. The value is that integer divided by ten to the scale. TryParse and
 * FromInt64 build their results through the checking constructor.
 */
#include "engine/json/Decimal.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine::Json {

namespace {
__extension__ typedef unsigned __int128 U128;

U128 Magnitude(const Decimal& d) {
    return (static_cast<U128>(d.hi()) << 64) | (static_cast<U128>(d.mid()) << 32) | d.lo();
}
} // namespace

Decimal::Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, std::uint32_t flags)
    : _lo(lo), _mid(mid), _hi(hi), _flags(flags) {
    // The mask lets just the scale byte and the sign bit through; a scale of 29 passes the mask
    // and is caught by the second test.
    if ((flags & 0x7F00FFFFu) != 0 || ((flags >> 16) & 0xFF) > 28)
        throw Engine::ArgumentError(
            "Decimal byte array constructor requires an array of length four containing valid decimal bytes.", "bits");
}

Decimal Decimal::FromInt64(std::int64_t value) {
    // Negating as unsigned also works for the smallest int64, whose magnitude 2^63 does not fit
    // the signed type.
    const std::uint64_t mag = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return Decimal(static_cast<std::uint32_t>(mag), static_cast<std::uint32_t>(mag >> 32), 0,
                   value < 0 ? 0x80000000u : 0u);
}

void Decimal::AppendTo(std::string& out) const {
    U128 mag = Magnitude(*this);
    char digits[40];
    int n = 0;
    // Digits are collected last first. The loop runs at least once, so zero still yields a digit.
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(mag % 10));
        mag /= 10;
    } while (mag != 0);
    const int s = scale();
    // Pads until a digit stands before the point: magnitude 5 with scale 2 grows from "5" to three
    // digits and prints as 0.05.
    while (n <= s)
        digits[n++] = '0';
    if (isNegative()) out.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        if (i == s && s > 0) out.push_back('.');
    }
}

std::string Decimal::ToString() const {
    std::string s;
    AppendTo(s);
    return s;
}

double Decimal::ToDouble() const {
    double v = static_cast<double>(Magnitude(*this)) / std::pow(10.0, scale());
    return isNegative() ? -v : v;
}

// "12.50" becomes magnitude 1250 with scale 2. ".5" and "5." are accepted, a lone "." is not, and
// on failure result is left untouched.
bool Decimal::TryParse(std::string_view text, Decimal& result) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const U128 limit = static_cast<U128>(1) << 96;
    U128 mag = 0;
    int scale = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        seenDigit = true;
        mag = mag * 10 + static_cast<unsigned>(c - '0');
        // Checked after every digit: mag was below 2^96 before the step, so times ten plus nine
        // cannot overflow 128 bits.
        if (mag >= limit) return false;
        if (seenPoint && ++scale > 28) return false;
    }
    if (!seenDigit) return false;
    result = Decimal(static_cast<std::uint32_t>(mag), static_cast<std::uint32_t>(mag >> 32),
                     static_cast<std::uint32_t>(mag >> 64),
                     (static_cast<std::uint32_t>(scale) << 16) | (negative ? 0x80000000u : 0u));
    return true;
}

Decimal Decimal::Parse(std::string_view text) {
    Decimal d;
    if (!TryParse(text, d)) throw Engine::FormatError();
    return d;
}

} // namespace Engine::Json
