/*
 * Converts numbers to and from text without consulting a locale. For output, AppendSpecial deals
 * with NaN, infinities and zero, ToDecimalDigits produces digits and an exponent for the rest, and
 * AppendGeneral picks the fixed or scientific layout. For input, integers are read as a sign and a
 * 64-bit magnitude that is then checked against the target type, while floating-point text has its
 * shape checked before from_chars converts it. The TryParse and Parse families share these helpers
 * and differ only in how they report failure.
 */
#include "engine/base/InvariantNumber.h"

#include "engine/base/DecimalDigits.h"
#include "engine/base/Errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

using Digits = DecimalDigits;

// The general layout shared by ToString and the round-trip form.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits) {
    if (d.negative) out.push_back('-');
    // The number of digits before the decimal point; zero or less means the value is below 1 and
    // needs zeros after the point. For 1234.5 the digits are 12345, the exponent 3 and the scale
    // 4.
    const int scale = d.exponent + 1;
    if (scale > maxDigits || scale < -3) {
        out.push_back(d.digits[0]);
        if (d.count > 1) {
            out.push_back('.');
            out.append(d.digits + 1, d.count - 1);
        }
        out.push_back('E');
        int e = d.exponent;
        out.push_back(e < 0 ? '-' : '+');
        if (e < 0) e = -e;
        // Pads the exponent to two digits, so 5 becomes 05, while 300 is written as it is.
        if (e < 10) out.push_back('0');
        char eb[8];
        auto er = std::to_chars(eb, eb + sizeof eb, e);
        out.append(eb, er.ptr);
        return;
    }
    // Digits 12 with exponent -4 have scale -3, so three zeros follow the point: 0.00012. One
    // exponent lower would already have taken the scientific branch.
    if (scale <= 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-scale), '0');
        out.append(d.digits, d.count);
        return;
    }
    // No fraction is left, so zeros fill up to the units place: digits 12 with scale 4 give 1200.
    if (d.count <= scale) {
        out.append(d.digits, d.count);
        out.append(static_cast<std::size_t>(scale - d.count), '0');
        return;
    }
    out.append(d.digits, scale);
    out.push_back('.');
    out.append(d.digits + scale, d.count - scale);
}

// Returns true when it has written the whole text, and the caller must then stop. The zero test
// also matches negative zero, which therefore loses its sign.
template <typename T>
bool AppendSpecial(std::string& out, T value) {
    if (std::isnan(value)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    if (value == 0) {
        out.push_back('0');
        return true;
    }
    return false;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Format takes precedence over Overflow: a bad character after too many digits still gives Format,
// because ParseInteger scans to the end of the text.
enum class ParseResult { Ok, Format, Overflow };

// Magnitude into an unsigned 64-bit value; sign reported separately.
ParseResult ParseInteger(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return ParseResult::Format;
    std::uint64_t v = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') return ParseResult::Format;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests whether v * 10 + digit would pass the maximum without computing it. The maximum
        // ends in 5, so after 1844674407370955161 a digit 5 still fits and a 6 sets the flag.
        if (v > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) overflow = true;
        else v = v * 10 + digit;
    }
    magnitude = v;
    return overflow ? ParseResult::Overflow : ParseResult::Ok;
}

template <typename T>
ParseResult ParseSigned(std::string_view text, T& result) {
    bool negative;
    std::uint64_t m;
    const ParseResult r = ParseInteger(text, negative, m);
    if (r != ParseResult::Ok) return r;
    // Two's complement has one more negative value than positive: for 32 bits the limit is
    // 2147483647, or 2147483648 after a minus sign.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    if (m > limit) return ParseResult::Overflow;
    // Negating in unsigned arithmetic avoids signed overflow at the minimum: a magnitude of
    // 2147483648 wraps and narrows to -2147483648.
    result = negative ? static_cast<T>(0 - m) : static_cast<T>(m);
    return ParseResult::Ok;
}

template <typename T>
ParseResult ParseUnsigned(std::string_view text, T& result) {
    bool negative;
    std::uint64_t m;
    const ParseResult r = ParseInteger(text, negative, m);
    if (r != ParseResult::Ok) return r;
    // "-0" is accepted as zero, whereas "-1" is well formed but out of range, hence Overflow and
    // not Format.
    if (m > std::numeric_limits<T>::max() || (negative && m != 0)) return ParseResult::Overflow;
    result = static_cast<T>(m);
    return ParseResult::Ok;
}

template <typename T>
bool ParseFloating(std::string_view text, T& result) {
    text = Trim(text);
    bool negative = false;
    // The sign is removed here and put back at the end, since from_chars does not accept a leading
    // plus.
    std::string_view body = text;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    // Compares the text with its sign still on, so "NaN" is accepted but "-NaN" falls through and
    // fails the digit check.
    if (EqualsIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // Validate the shape ourselves: from_chars would also take "inf", "nan"
    // and hex forms we must refuse.
    std::size_t i = 0;
    int intDigits = 0, fracDigits = 0, leadingZeros = 0;
    bool seenNonZero = false;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
        if (body[i] != '0') seenNonZero = true;
        else if (!seenNonZero) ++leadingZeros;
        ++i;
        ++intDigits;
    }
    int fracLeadingZeros = 0;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            if (body[i] != '0') seenNonZero = true;
            else if (!seenNonZero) ++fracLeadingZeros;
            ++i;
            ++fracDigits;
        }
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "e5"
    // do not.
    if (intDigits + fracDigits == 0) return false;
    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < body.size() && (body[i] == '-' || body[i] == '+')) expNegative = body[i++] == '-';
        if (i >= body.size()) return false;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            // Once the exponent reaches 100000 further digits are skipped, so a long run of them
            // cannot overflow. The value is far out of range for both types by then.
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    // Trailing characters, or an exponent marker followed by something other than digits, leave i
    // short of the end.
    if (i != body.size()) return false;
    T value{};
    const auto r = std::from_chars(body.data(), body.data() + body.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Decide between an infinity and zero by where the first significant digit lands.
        long long magnitude = 0;
        // Magnitude is the power of ten when the value is written as 0.d times that power. "1e400"
        // gives 1 + 400 = 401, so infinity; "0.001e-400" gives -2 - 400 = -402, so zero.
        if (intDigits - leadingZeros > 0) magnitude = intDigits - leadingZeros + exponent;
        else magnitude = -fracLeadingZeros + exponent;
        value = (seenNonZero && magnitude > 0) ? std::numeric_limits<T>::infinity() : T(0);
    } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
        return false;
    }
    // Restoring the sign last also covers the range cases: "-1e400" becomes negative infinity and
    // "-0" becomes negative zero.
    result = negative ? -value : value;
    return true;
}

[[noreturn]] void ThrowParse(ParseResult r, const char* typeArticle) {
    if (r == ParseResult::Overflow)
        throw OverflowError(std::string("Value was either too large or too small for ") + typeArticle + ".");
    throw FormatError();
}

} // namespace

void InvariantNumber::AppendInt64(std::string& out, std::int64_t value) {
    // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
    // room and its error code needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void InvariantNumber::AppendUInt64(std::string& out, std::uint64_t value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void InvariantNumber::AppendDouble(std::string& out, double value) {
    if (AppendSpecial(out, value)) return;
    AppendGeneral(out, ToDecimalDigits(value, 15), 15);
}

// Digits come from the float itself. Widened to double and printed with 15 digits, 0.1f would read
// 0.100000001490116.
void InvariantNumber::AppendSingle(std::string& out, float value) {
    if (AppendSpecial(out, value)) return;
    AppendGeneral(out, ToDecimalDigits(value, 7), 7);
}

void InvariantNumber::AppendRoundTrip(std::string& out, double value) {
    if (AppendSpecial(out, value)) return;
    const Digits d = ToDecimalDigits(value, 0);
    // Raising the limit to the digit count keeps long integers in fixed form. Seventeen digits
    // with exponent 16 have scale 17 and print in full, while a single digit with that exponent
    // exceeds the limit of 15 and prints as 1E+16.
    AppendGeneral(out, d, d.count > 15 ? d.count : 15);
}

void InvariantNumber::AppendRoundTrip(std::string& out, float value) {
    if (AppendSpecial(out, value)) return;
    const Digits d = ToDecimalDigits(value, 0);
    AppendGeneral(out, d, d.count > 7 ? d.count : 7);
}

// The helper assigns result only on success, so after a false return the caller's variable keeps
// its earlier value. The other TryParse methods behave the same way.
bool InvariantNumber::TryParseInt32(std::string_view text, std::int32_t& result) {
    return ParseSigned(text, result) == ParseResult::Ok;
}
bool InvariantNumber::TryParseInt64(std::string_view text, std::int64_t& result) {
    return ParseSigned(text, result) == ParseResult::Ok;
}
bool InvariantNumber::TryParseUInt32(std::string_view text, std::uint32_t& result) {
    return ParseUnsigned(text, result) == ParseResult::Ok;
}
bool InvariantNumber::TryParseUInt64(std::string_view text, std::uint64_t& result) {
    return ParseUnsigned(text, result) == ParseResult::Ok;
}
bool InvariantNumber::TryParseDouble(std::string_view text, double& result) { return ParseFloating(text, result); }
bool InvariantNumber::TryParseSingle(std::string_view text, float& result) { return ParseFloating(text, result); }

std::int32_t InvariantNumber::ParseInt32(std::string_view text) {
    std::int32_t v = 0;
    if (const ParseResult r = ParseSigned(text, v); r != ParseResult::Ok) ThrowParse(r, "an Int32");
    return v;
}
std::int64_t InvariantNumber::ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    if (const ParseResult r = ParseSigned(text, v); r != ParseResult::Ok) ThrowParse(r, "an Int64");
    return v;
}
std::uint32_t InvariantNumber::ParseUInt32(std::string_view text) {
    std::uint32_t v = 0;
    if (const ParseResult r = ParseUnsigned(text, v); r != ParseResult::Ok) ThrowParse(r, "a UInt32");
    return v;
}
std::uint64_t InvariantNumber::ParseUInt64(std::string_view text) {
    std::uint64_t v = 0;
    if (const ParseResult r = ParseUnsigned(text, v); r != ParseResult::Ok) ThrowParse(r, "a UInt64");
    return v;
}
// Out-of-range text has already become an infinity or zero, so a malformed shape is the only
// failure left to report.
double InvariantNumber::ParseDouble(std::string_view text) {
    double v = 0;
    if (!ParseFloating(text, v)) throw FormatError();
    return v;
}
float InvariantNumber::ParseSingle(std::string_view text) {
    float v = 0;
    if (!ParseFloating(text, v)) throw FormatError();
    return v;
}

} // namespace Engine
