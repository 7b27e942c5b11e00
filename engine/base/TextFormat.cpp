/*
 * Expands composite format strings such as "{0,8:N2}" and formats single values. FormatTo copies
 * literal text, parses an item and calls FormatArg::AppendTo, which branches on the argument's
 * kind. Numbers that need rounding or layout become a Number, a digit string with a decimal scale,
 * which is rounded first and then laid out by a standard letter or a custom pattern. Text goes
 * straight to the end of the caller's string and padding is added afterwards, so a throw can leave
 * part of the output behind; TryFormatTo cuts that off again.
 */
#include "engine/base/TextFormat.h"

#include "engine/base/DecimalDigits.h"
#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/TextFormatHalfEven.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr const char* BadSpecifier = "Format specifier was invalid.";

// A decimal number as digits: value = 0.d1 d2 ... dn * 10^scale. Digits hold
// no trailing zeros; count == 0 means zero.
struct Number {
    // Not terminated: only the first count characters mean anything. The largest 64-bit integer
    // fills 20 of them.
    char digits[48];
    int count = 0;
    int scale = 0;
    bool negative = false;

    // Gives '\0' past the last digit, so a caller can tell a missing digit from a real '0'.
    char At(int i) const { return i < count ? digits[i] : '\0'; }
};

// 1200 becomes digits "12" with scale 4. The scale is taken from the full length, before the
// trailing zeros are cut.
void FromUnsigned(Number& n, std::uint64_t magnitude) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    int len = static_cast<int>(r.ptr - buf);
    n.scale = magnitude == 0 ? 0 : len;
    // For zero this removes the only digit, leaving the count of 0 that stands for zero.
    while (len > 0 && buf[len - 1] == '0')
        --len;
    std::memcpy(n.digits, buf, static_cast<std::size_t>(len));
    n.count = len;
}

// precision significant digits of a finite double, correctly rounded (0: shortest round trip).
template <typename T>
void FromFloating(Number& n, T value, int precision) {
    // Zero of either sign shows as "0".
    if (value == 0) return;
    // A zero has already returned with n untouched, so n must come in newly made.
    const DecimalDigits d = ToDecimalDigits(value, precision);
    n.negative = d.negative;
    std::memcpy(n.digits, d.digits, static_cast<std::size_t>(d.count));
    n.count = d.count;
    // The exponent counts from a layout with one digit before the point, while scale has none
    // there: 1.5 has exponent 0 and scale 1.
    n.scale = d.exponent + 1;
}

// Keeps pos digits, rounding half away from zero. Rounding to nothing gives
// an unsigned zero.
void Round(Number& n, int pos) {
    if (pos < 0) pos = 0;
    // The number already fits in pos digits, and digits past count are zeros, so there is nothing
    // to round.
    if (pos >= n.count) return;
    // The first dropped digit alone decides, since a half always goes away from zero.
    const bool up = n.digits[pos] >= '5';
    int i = pos;
    if (up) {
        // A carry passes over nines, which become zeros and are dropped: "1996" kept to three
        // digits ends as "2" with the scale unchanged.
        while (i > 0 && n.digits[i - 1] == '9')
            --i;
        if (i == 0) {
            // There were only nines, so the carry makes a new leading digit: 996 kept to two
            // digits becomes "1" with scale 4, which is 1000.
            n.digits[0] = '1';
            i = 1;
            ++n.scale;
        } else {
            ++n.digits[i - 1];
        }
    } else {
        // Cutting can leave zeros at the end, which Number does not allow: "1003" kept to three
        // digits becomes "1".
        while (i > 0 && n.digits[i - 1] == '0')
            --i;
    }
    n.count = i;
    if (n.count == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

// A minus sign is written whatever positiveSign says; that flag governs the plus alone. Exponent 5
// with minDigits 3 and a plus gives "E+005".
void AppendExponent(std::string& out, int exponent, char e, int minDigits, bool positiveSign) {
    out.push_back(e);
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    } else if (positiveSign) {
        out.push_back('+');
    }
    char buf[12];
    const auto r = std::to_chars(buf, buf + sizeof buf, exponent);
    const int len = static_cast<int>(r.ptr - buf);
    if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
    out.append(buf, r.ptr);
}

// Integer part (grouped by three when asked), then decimals digits.
void AppendFixed(std::string& out, const Number& n, int decimals, bool group) {
    // d counts digits used up and carries over from the integer part to the decimals. 1234.5,
    // grouped with two decimals, is digits "12345" at scale 4 and gives "1,234.50". The sign is
    // left to the caller, and so is rounding: digits beyond decimals are simply not written.
    int d = 0;
    if (n.scale > 0) {
        for (int pos = n.scale; pos > 0; --pos) {
            // Digits run out before the point when the integer ends in zeros: "12" at scale 4
            // prints 1200.
            out.push_back(d < n.count ? n.digits[d] : '0');
            ++d;
            if (group && pos > 1 && (pos - 1) % 3 == 0) out.push_back(',');
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        int pos = n.scale;
        for (int k = 0; k < decimals; ++k, ++pos) {
            // A negative scale means zeros right after the point: 0.005 has scale -2, so two zeros
            // come before the 5.
            if (pos < 0) out.push_back('0');
            else out.push_back(d < n.count ? n.digits[d++] : '0');
        }
    }
}

void AppendScientific(std::string& out, const Number& n, int decimals, char e, int minExpDigits, bool trimmed) {
    out.push_back(n.count > 0 ? n.digits[0] : '0');
    // When trimmed, decimals is ignored and the digits held are all shown; otherwise missing ones
    // are filled with '0'.
    const int shown = trimmed ? (n.count > 1 ? n.count - 1 : 0) : decimals;
    if (shown > 0) {
        out.push_back('.');
        for (int k = 1; k <= shown; ++k)
            out.push_back(n.At(k) ? n.At(k) : '0');
    }
    // One digit stands before the point, so the exponent is one below the scale: 1234 has scale 4
    // and gives E+003 with three digits. Zero has no digits and takes exponent 0.
    AppendExponent(out, n.count == 0 ? 0 : n.scale - 1, e, minExpDigits, true);
}

void AppendGeneral(std::string& out, Number& n, int precision, char e) {
    // Rounding comes first because it can raise the scale, which decides the layout, or clear the
    // sign.
    Round(n, precision);
    if (n.negative) out.push_back('-');
    // 0.0001 has scale -3 and stays in fixed layout; 0.00001 has scale -4 and becomes 1E-05.
    if (n.scale > precision || n.scale < -3) {
        AppendScientific(out, n, 0, e, 2, true);
        return;
    }
    // Fixed layout without trailing zeros: as many decimals as digits after the point.
    AppendFixed(out, n, n.count > n.scale ? n.count - n.scale : 0, false);
}

struct Standard {
    char letter = 0;
    int precision = -1; // -1: not given
};

// "X" or "X99" is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, Standard& s) {
    // An empty format counts as standard with letter still 0, so callers must handle it before
    // they branch on the letter.
    if (format.empty()) return true;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // At most two digits may follow the letter, so "F100" is read as a custom pattern.
    if (format.size() > 3) return false;
    int p = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        // "N0" gives precision 0 while "N" leaves -1, which lets the caller choose a default. s is
        // written only once the whole format has passed.
        p = (p < 0 ? 0 : p * 10) + (format[i] - '0');
    }
    s.letter = c;
    s.precision = p;
    return true;
}

// Sections of a custom format split at ';' outside quotes and escapes.
std::string_view Section(std::string_view format, int index) {
    // For "0;(0);-", index 1 gives "(0)". An index past the last section gives an empty view.
    std::size_t start = 0;
    int current = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = format.find(c, i + 1);
            // An unclosed quote runs to the end of the format, so a ';' after it does not split.
            i = end == std::string_view::npos ? format.size() : end;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            if (current == index) return format.substr(start, i - start);
            ++current;
            start = i + 1;
        }
    }
    if (current == index) return format.substr(start);
    return {};
}

// Must skip quotes and escapes just as Section does, or the count and the sections would disagree.
int SectionCount(std::string_view format) {
    int count = 1;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = format.find(c, i + 1);
            i = end == std::string_view::npos ? format.size() : end;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            ++count;
        }
    }
    return count;
}

// Custom numeric format: placeholders 0 and #, point, grouping and scaling
// commas, % , exponents, literals; sections for positive;negative;zero.
void AppendCustom(std::string& out, Number n, std::string_view format) {
    // n is the function's own copy, so scaling and rounding do not reach the caller.
    const int sections = SectionCount(format);
    int sectionIndex = (n.negative && n.count > 0 && sections > 1) ? 1 : 0;
    if (n.count == 0 && sections > 2) sectionIndex = 2;
    std::string_view section;
    int digitCount, decimalPos, firstDigit, lastDigit;
    bool thousandSeps, scientific;
    // Runs at most twice. A pass measures the section and rounds the number to it; if that leaves
    // zero and there is a zero section, the second pass measures that one instead.
    for (;;) {
        section = Section(format, sectionIndex);
        if (section.empty() && sectionIndex != 0) section = Section(format, 0);
        digitCount = 0;
        decimalPos = -1;
        // Counted in placeholders: firstDigit is the index of the first '0' and lastDigit is one
        // past the last. For "#,##0.0#" they are 3 and 5, with decimalPos 4 and digitCount 6.
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        int scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
        thousandSeps = false;
        scientific = false;
        for (std::size_t i = 0; i < section.size(); ++i) {
            const char c = section[i];
            switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                // Only the first point counts as the decimal point.
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma means grouping or scaling, depending on what follows, so its position is
                // noted and judged later. Commas before the first placeholder or after the point
                // are ignored.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // Placeholders have come since the earlier comma, so that one stood
                        // between digits and asks for grouping.
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                // A percent sign multiplies by 100, which is two places of scale.
                scaleAdjust += 2;
                break;
            case '\'':
            case '"': {
                const std::size_t end = section.find(c, i + 1);
                i = end == std::string_view::npos ? section.size() : end;
                break;
            }
            case '\\':
                ++i;
                break;
            case 'E':
            case 'e':
                // E starts an exponent only when a zero follows, directly or after one sign;
                // otherwise it is literal text.
                if ((i + 1 < section.size() && section[i + 1] == '0') ||
                    (i + 2 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-') &&
                     section[i + 2] == '0')) {
                    // Steps over the exponent's zeros so that they are not counted as digit
                    // placeholders.
                    while (i + 1 < section.size() &&
                           (section[i + 1] == '0' || section[i + 1] == '+' || section[i + 1] == '-'))
                        ++i;
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        // Without a point, the decimal point is taken to follow the last placeholder.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point divide by a thousand apiece: "0,," lowers the scale
            // by 6 and shows 5000000 as 5.
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (n.count > 0) {
            n.scale += scaleAdjust;
            // Scientific layout keeps as many significant digits as there are placeholders.
            // Otherwise the kept digits are the integer digits plus the decimal places: 12.345 in
            // "0.0#" keeps 2 + 3 - 1 = 4 and becomes 12.35.
            Round(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.count == 0 && sections > 2 && sectionIndex != 2) {
                sectionIndex = 2;
                continue;
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here on both are measured from the point, in the same terms as digPos: 1 is the units
    // place, 0 the first decimal and -1 the second. "#,##0.0#" gives firstDigit 1 and lastDigit
    // -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        // Significant digits fill the placeholders from the left; the exponent makes up the
        // difference.
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        // Positive when the number has more integer digits than the pattern has places, negative
        // when leading places have no digit. 1234 in "00" gives 2, and 7 in "000" gives -2.
        adjust = n.scale - decimalPos;
    }
    int groupedDigits = 0;
    if (thousandSeps) {
        // This is how many integer digits will really appear, forced zeros included, so that no
        // comma is placed ahead of the first one: 12 in "#,##0" counts 2, while in "0,000" it
        // counts 4 and shows as 0,012.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        groupedDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    }
    auto separatorAfter = [&](int position) {
        // A comma follows a digit that has a multiple of three integer digits to its right: in
        // 1234567 that is positions 7 and 4.
        return thousandSeps && position > 1 && (position - 1) % 3 == 0 && position - 1 < groupedDigits;
    };
    // The negative section carries its own sign.
    if (n.negative && sectionIndex == 0) out.push_back('-');
    int dig = 0;
    bool decimalWritten = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        // Surplus integer digits go out at the first placeholder or point, so literals in front of
        // it stay in front. 1234 in "00" writes 12 here, and the two placeholders then write 3 and
        // 4.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            while (adjust > 0) {
                out.push_back(dig < n.count ? n.digits[dig++] : '0');
                if (separatorAfter(digPos)) out.push_back(',');
                --digPos;
                --adjust;
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char d;
            if (adjust < 0) {
                ++adjust;
                // This place lies left of the number's first digit. It shows a zero only from the
                // first '0' placeholder on, so 7 gives 007 in "000" and 7 in "###".
                d = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, zeros continue as far as the last '0' placeholder: 1.5
                // in "0.0##" stays 1.5. They also fill integer places, so 100, held as the single
                // digit 1, still shows in full.
                d = dig < n.count ? n.digits[dig++] : digPos > lastDigit ? '0' : '\0';
            }
            if (d != '\0') {
                out.push_back(d);
                if (separatorAfter(digPos)) out.push_back(',');
            }
            // The position moves on even when nothing was written, which keeps it in step with the
            // pattern.
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point appears only if a decimal will follow it, forced or real: 5 in "0.##"
            // gives 5 with no point.
            if (lastDigit < 0 || (decimalPos < digitCount && dig < n.count)) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case '%':
            out.push_back('%');
            break;
        case ',':
            break;
        case '\'':
        case '"': {
            const std::size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) {
                // An unclosed quote makes the rest of the section literal, in line with the scan
                // above.
                out.append(section.substr(i + 1));
                i = section.size();
            } else {
                out.append(section.substr(i + 1, end - i - 1));
                i = end;
            }
            break;
        }
        case '\\':
            if (i + 1 < section.size()) out.push_back(section[++i]);
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int zeros = 0;
            if (scientific) {
                std::size_t j = i + 1;
                // Both forms leave j so that the loop below counts the remaining zeros: "E00" and
                // "E+00" each end with zeros at 2.
                if (j < section.size() && section[j] == '0') ++zeros;
                else if (j + 1 < section.size() && section[j] == '+' && section[j + 1] == '0') positiveSign = true;
                else if (j + 1 < section.size() && section[j] == '-' && section[j + 1] == '0') {
                } else {
                    out.push_back(c);
                    break;
                }
                while (++j < section.size() && section[j] == '0')
                    ++zeros;
                if (zeros > 10) zeros = 10;
                // The exponent allows for the places before the point: 1234 in "0.00E+0" has scale
                // 4 and decimalPos 1, which gives 1.23E+3.
                AppendExponent(out, n.count == 0 ? 0 : n.scale - decimalPos, c, zeros, positiveSign);
                // The exponent is written once; a later E in the section is treated as text.
                scientific = false;
                i = j - 1;
            } else {
                // Copies the sign and zeros along with the letter, because the scan did not count
                // those zeros as placeholders and the main loop would take them for digits.
                out.push_back(c);
                if (i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-'))
                    out.push_back(section[++i]);
                while (i + 1 < section.size() && section[i + 1] == '0')
                    out.push_back(section[++i]);
            }
            break;
        }
        default:
            out.push_back(c);
            break;
        }
    }
}

// Standard formats shared by integers and floating values. defaultPrecision
// is the significant digits the value carries (15, 7, or 0 for an exact integer).
void AppendStandardNumber(std::string& out, Number& n, const Standard& s, int defaultPrecision,
                          const NumberFormatInfo& numberFormat) {
    // Clearing this bit turns a lowercase ASCII letter into uppercase; s.letter keeps the case for
    // those formats where it shows.
    const char upper = static_cast<char>(s.letter & ~0x20);
    switch (upper) {
    case 'F':
    case 'N': {
        const int decimals = s.precision < 0 ? 2 : s.precision;
        // Keeps the integer digits plus the decimals: 1234.567 with F2 keeps 4 + 2 = 6 digits and
        // gives 1234.57. The sign is written afterwards because Round clears it when nothing is
        // left.
        Round(n, n.scale + decimals);
        if (n.negative) out.push_back('-');
        AppendFixed(out, n, decimals, upper == 'N');
        return;
    }
    case 'P': {
        const int decimals = s.precision < 0 ? 2 : s.precision;
        // Multiplies by 100 before rounding, so the decimals apply to the percentage. Zero has no
        // digits and keeps its scale of 0.
        if (n.count > 0) n.scale += 2;
        Round(n, n.scale + decimals);
        if (n.negative) out.push_back('-');
        AppendFixed(out, n, decimals, true);
        out.append(numberFormat.percentPattern == NumberFormatInfo::PercentPattern::NumberSpacePercent ? " %" : "%");
        return;
    }
    case 'C': {
        const int decimals = s.precision < 0 ? 2 : s.precision;
        Round(n, n.scale + decimals);
        // Negative amounts are put in parentheses in place of a minus sign, with the currency sign
        // inside them.
        if (n.negative) out.push_back('(');
        out.append("\xC2\xA4"); // the invariant currency sign
        AppendFixed(out, n, decimals, true);
        if (n.negative) out.push_back(')');
        return;
    }
    case 'E': {
        const int decimals = s.precision < 0 ? 6 : s.precision;
        // One digit stands before the point, hence one more than the decimals.
        Round(n, decimals + 1);
        if (n.negative) out.push_back('-');
        AppendScientific(out, n, decimals, s.letter == 'e' ? 'e' : 'E', 3, false);
        return;
    }
    case 'G': {
        // "G0" means the same as "G": the precision the value carries.
        int precision = s.precision <= 0 ? defaultPrecision : s.precision;
        if (precision == 0) precision = n.count > n.scale ? n.count : (n.scale > 0 ? n.scale : 1);
        AppendGeneral(out, n, precision, s.letter == 'g' ? 'e' : 'E');
        return;
    }
    default:
        throw FormatError(BadSpecifier);
    }
}

void AppendInteger(std::string& out, bool isSigned, std::uint64_t bits, int bytes, std::string_view format,
                   const NumberFormatInfo& numberFormat) {
    // Tests the top bit of the 64, so a narrower signed value must arrive sign-extended.
    const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
    // Unsigned subtraction wraps, so the lowest 64-bit value gives its true magnitude of 2^63,
    // where negating it as a signed number would overflow.
    const std::uint64_t magnitude = negative ? 0 - bits : bits;
    Standard s;
    if (format.empty()) {
        if (negative) out.push_back('-');
        InvariantNumber::AppendUInt64(out, magnitude);
        return;
    }
    if (!ParseStandard(format, s)) {
        Number n;
        n.negative = negative;
        FromUnsigned(n, magnitude);
        AppendCustom(out, n, format);
        return;
    }
    const char upper = static_cast<char>(s.letter & ~0x20);
    // These print the digits as they are, with no rounding. With D the precision is a minimum
    // digit count that leaves out the sign: -42 with "D5" gives -00042.
    if (upper == 'D' || upper == 'R' || (upper == 'G' && s.precision <= 0)) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
        const int len = static_cast<int>(r.ptr - buf);
        if (negative) out.push_back('-');
        if (upper == 'D' && s.precision > len) out.append(static_cast<std::size_t>(s.precision - len), '0');
        out.append(buf, r.ptr);
        return;
    }
    // Prints the bit pattern without a sign: -1 held in 4 bytes gives FFFFFFFF, not sixteen
    // digits.
    if (upper == 'X') {
        // Two's complement in the argument's own width.
        const std::uint64_t mask = bytes >= 8 ? ~0ULL : ((1ULL << (bytes * 8)) - 1);
        char buf[20];
        const auto r = std::to_chars(buf, buf + sizeof buf, bits & mask, 16);
        const int len = static_cast<int>(r.ptr - buf);
        if (s.precision > len) out.append(static_cast<std::size_t>(s.precision - len), '0');
        // to_chars writes hex letters in lowercase; they are raised for 'X' and left alone for
        // 'x'.
        for (char* p = buf; p < r.ptr; ++p)
            out.push_back(s.letter == 'X' && *p >= 'a' ? static_cast<char>(*p - 32) : *p);
        return;
    }
    Number n;
    n.negative = negative;
    FromUnsigned(n, magnitude);
    // Reached by the other letters and by G with a precision; an unknown letter throws in there.
    AppendStandardNumber(out, n, s, 0, numberFormat);
}

template <typename T>
void AppendFloating(std::string& out, T value, std::string_view format, const NumberFormatInfo& numberFormat) {
    // Significant decimal digits used unless the format asks for more: 15 for an 8-byte value,
    // otherwise 7.
    constexpr int Precision = sizeof(T) == 8 ? 15 : 7;
    // NaN and the infinities are settled before the format is parsed, so even an invalid format
    // gives their names.
    if (std::isnan(value)) {
        out.append("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    Standard s;
    const bool standard = ParseStandard(format, s);
    if (standard && (format.empty() || ((s.letter == 'G' || s.letter == 'g') && s.precision <= 0))) {
        // Lowercase g goes through Number so that the exponent letter comes out in lowercase too.
        if (s.letter == 'g') {
            Number n;
            FromFloating(n, value, Precision);
            AppendGeneral(out, n, Precision, 'e');
        } else if constexpr (sizeof(T) == 8) {
            InvariantNumber::AppendDouble(out, value);
        } else {
            InvariantNumber::AppendSingle(out, value);
        }
        return;
    }
    if (standard && (s.letter == 'R' || s.letter == 'r')) {
        InvariantNumber::AppendRoundTrip(out, value);
        return;
    }
    // D and X apply to integers only, so a floating value refuses them.
    if (standard && (s.letter == 'D' || s.letter == 'd' || s.letter == 'X' || s.letter == 'x'))
        throw FormatError(BadSpecifier);
    // More digits than the type carries are asked for with G16 and up.
    int digits = Precision;
    // 17 digits for a double and 9 for a float are enough to tell any two values apart. G16
    // fetches 17 and is then rounded to 16.
    if (standard && (s.letter == 'G' || s.letter == 'g') && s.precision > Precision) digits = sizeof(T) == 8 ? 17 : 9;
    Number n;
    FromFloating(n, value, digits);
    if (!standard) AppendCustom(out, n, format);
    else AppendStandardNumber(out, n, s, digits, numberFormat);
}

std::size_t DisplayLength(std::string_view text) {
    // Width counts UTF-16 units, as alignment always has: one per code point,
    // two for those beyond the basic plane.
    std::size_t units = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted, so the two
        // bytes of U+00E9 count as one. A lead byte from 0xF0 up starts a code point that needs a
        // second unit.
        if ((c & 0xC0) != 0x80) ++units;
        if (c >= 0xF0) ++units;
    }
    return units;
}

} // namespace

const NumberFormatInfo& NumberFormatInfo::Invariant() {
    // Made on first use and kept until the program ends, so the reference may be held.
    static const NumberFormatInfo invariant{PercentPattern::NumberSpacePercent};
    return invariant;
}

// 0.5 with "P" gives "50.00%" here and "50.00 %" with Invariant.
const NumberFormatInfo& NumberFormatInfo::EnglishUnitedStates() {
    static const NumberFormatInfo english{PercentPattern::NumberPercent};
    return english;
}

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    AppendTo(out, format, NumberFormatInfo::Invariant());
}

void FormatArg::AppendTo(std::string& out, std::string_view format, const NumberFormatInfo& numberFormat) const {
    switch (_kind) {
    case Kind::Int:
        AppendInteger(out, true, _u, _bytes, format, numberFormat);
        break;
    case Kind::UInt:
        AppendInteger(out, false, _u, _bytes, format, numberFormat);
        break;
    case Kind::Double:
        AppendFloating(out, _d, format, numberFormat);
        break;
    case Kind::Float:
        AppendFloating(out, _f, format, numberFormat);
        break;
    // Booleans, characters and strings ignore the item's format.
    case Kind::Bool:
        out.append(_b ? "True" : "False");
        break;
    case Kind::Char:
        out.push_back(_c);
        break;
    case Kind::String:
        out.append(_s);
        break;
    case Kind::DateTime:
        _dt.FormatTo(out, format);
        break;
    case Kind::TimeSpan:
        _ts.FormatTo(out, format);
        break;
    }
}

void FormatValue(std::string& out, const FormatArg& value, std::string_view format) { value.AppendTo(out, format); }

bool TryFormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args,
                 std::string* error) noexcept {
    // FormatTo appends as it goes, so the old length is kept in order to cut back to it on failure
    // and leave the caller's text as it was.
    const std::size_t mark = out.size();
    try {
        FormatTo(out, format, args);
        return true;
    } catch (const std::exception& failure) {
        out.resize(mark);
        if (error) {
            // Copying the message can itself throw when memory runs out. That is swallowed, since
            // an exception leaving this noexcept function would end the program; the result is
            // still false.
            try {
                *error = failure.what();
            } catch (...) {
            }
        }
        return false;
    }
}

void FormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    FormatTo(out, NumberFormatInfo::Invariant(), format, args);
}

void FormatTo(std::string& out, const NumberFormatInfo& numberFormat, std::string_view format,
              std::span<const FormatArg> args) {
    // A turn of the outer loop copies one literal run and then handles one item, leaving pos just
    // past its closing brace.
    const std::size_t count = args.size();
    const std::size_t len = format.size();
    std::size_t pos = 0;
    for (;;) {
        // Literal run up to the next item.
        std::size_t runStart = pos;
        while (pos < len) {
            const char ch = format[pos];
            if (ch == '}') {
                // Takes in the first brace of the pair, and the second is then skipped, so "}}"
                // prints one. A single '}' outside an item is an error.
                out.append(format.substr(runStart, pos + 1 - runStart));
                if (pos + 1 < len && format[pos + 1] == '}') pos += 2;
                else throw FormatError(BadFormat);
                runStart = pos;
                continue;
            }
            if (ch == '{') {
                if (pos + 1 < len && format[pos + 1] == '{') {
                    // The same for "{{": one brace is copied and the scan goes on behind the pair.
                    out.append(format.substr(runStart, pos + 1 - runStart));
                    pos += 2;
                    runStart = pos;
                    continue;
                }
                break;
            }
            ++pos;
        }
        out.append(format.substr(runStart, pos - runStart));
        if (pos == len) return;

        ++pos; // '{'
        // The index must follow the brace directly; "{ 0}" is refused.
        if (pos == len || format[pos] < '0' || format[pos] > '9') throw FormatError(BadFormat);
        std::size_t index = 0;
        char ch;
        // The limit in the condition stops a long run of digits before index could overflow.
        do {
            index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
            if (++pos == len) throw FormatError(BadFormat);
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && index < 1000000);
        if (index >= count) throw FormatError(BadIndex);
        // ch is kept equal to the character at pos, which the tests below rely on.
        while (pos < len && (ch = format[pos]) == ' ')
            ++pos;

        bool leftJustify = false;
        std::size_t width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ')
                ++pos;
            if (pos == len) throw FormatError(BadFormat);
            ch = format[pos];
            // A minus sign aligns the text to the left of its field: "{0,-8}" pads on the right.
            if (ch == '-') {
                leftJustify = true;
                if (++pos == len) throw FormatError(BadFormat);
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') throw FormatError(BadFormat);
            // Bounded like the index; a digit left over by the limit is not a closing brace and
            // fails below.
            do {
                width = width * 10 + static_cast<std::size_t>(ch - '0');
                if (++pos == len) throw FormatError(BadFormat);
                ch = format[pos];
            } while (ch >= '0' && ch <= '9' && width < 1000000);
        }
        while (pos < len && (ch = format[pos]) == ' ')
            ++pos;

        // The item's format is a view into the text unless it holds escaped
        // braces; only then is it copied.
        std::string_view itemFormat;
        std::string unescaped;
        if (ch == ':') {
            const std::size_t start = ++pos;
            bool escaped = false;
            // A doubled brace is taken as an escape as soon as it is met, so "{0:0}}}" has the
            // item format "0}" and is closed by the last brace.
            for (;;) {
                if (pos == len) throw FormatError(BadFormat);
                ch = format[pos];
                if (ch == '{') {
                    if (pos + 1 < len && format[pos + 1] == '{') {
                        escaped = true;
                        pos += 2;
                        continue;
                    }
                    throw FormatError(BadFormat);
                }
                if (ch == '}') {
                    if (pos + 1 < len && format[pos + 1] == '}') {
                        escaped = true;
                        pos += 2;
                        continue;
                    }
                    break;
                }
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
            if (escaped) {
                // Keeps the first brace of a pair and steps over the second.
                for (std::size_t i = 0; i < itemFormat.size(); ++i) {
                    unescaped.push_back(itemFormat[i]);
                    if (itemFormat[i] == '{' || itemFormat[i] == '}') ++i;
                }
                // The view now points into unescaped, which lives until the end of this turn, past
                // the AppendTo call.
                itemFormat = unescaped;
            }
        }
        // Also catches a format that ends in spaces inside an item, where ch still holds the last
        // space.
        if (ch != '}') throw FormatError(BadFormat);
        ++pos;

        // The value is written in place and measured afterwards, so no temporary string is needed
        // for it.
        const std::size_t itemStart = out.size();
        args[index].AppendTo(out, itemFormat, numberFormat);
        if (width > 0) {
            const std::size_t shown = DisplayLength(std::string_view(out).substr(itemStart));
            // Width is a minimum: longer text is never cut. 42 in "{0,5}" gets three spaces in
            // front of it.
            if (shown < width) {
                const std::size_t pad = width - shown;
                if (leftJustify) out.append(pad, ' ');
                else out.insert(itemStart, pad, ' ');
            }
        }
    }
}

std::string FormatHalfEven(double value, int decimals) {
    // The upper bound keeps scale at one million or less.
    if (decimals < 0 || decimals > 6) throw ArgumentOutOfRangeError("decimals");
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The rounding mode is the default one, to nearest with ties to even.
    const double scaled = std::nearbyint(value * static_cast<double>(scale));
    // Below this bound the value fits a long long, so the cast that follows is defined. NaN, the
    // infinities and larger values all come out as "NaN".
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return "NaN";
    const long long units = static_cast<long long>(scaled);
    const unsigned long long magnitude = static_cast<unsigned long long>(units < 0 ? -units : units);
    // The sign is read after rounding, so -0.001 with two decimals gives "0" and not "-0".
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / static_cast<unsigned long long>(scale));
    unsigned long long fraction = magnitude % static_cast<unsigned long long>(scale);
    // Whole results get no point: 3.0 with two decimals gives "3".
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Restores the zeros lost when the fraction became an integer: 1.05 with two decimals
        // leaves 5, which must read "05".
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
        // Stops before the string is empty, since a fraction other than 0 has a digit other than
        // '0'. 2.50 ends as "2.5".
        while (digits.back() == '0')
            digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

} // namespace Engine
