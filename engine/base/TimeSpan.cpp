/*
 * Builds, formats and parses time spans held as a signed 64-bit count of ticks, with range checks
 * so that a result that does not fit throws instead of wrapping. The factories taking a double,
 * Multiply and Divide share one rounding helper, while Add and Subtract stay in integers.
 * Formatting starts in FormatTo, which picks the constant, general or custom writer, and each
 * writer first splits the magnitude into fields. Parsing runs through one routine that returns a
 * status, which Parse turns into exceptions and TryParse into false.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/CustomFormat.h"
#include "engine/base/Errors.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* NaNMessage = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr const char* BadText = "String was not recognized as a valid TimeSpan.";
constexpr const char* ElementTooLarge =
    "The TimeSpan could not be parsed because at least one of the numeric components is out of range or "
    "contains too many digits.";

// Indexed by 7 minus a digit count, to move between a tick fraction of seven digits and a shorter
// one. Digit counts above 7 must be rejected before the lookup.
constexpr std::int64_t Pow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

TimeSpan FromDouble(double value, double scale) {
    // NaN fails every comparison, so without this test it would be reported below as an overflow.
    // Infinities do take that path.
    if (std::isnan(value)) throw ArgumentError(NaNMessage);
    // Rounds to the nearest tick, halves away from zero. The range test has to follow the rounding
    // and precede the cast, since casting an out-of-range double to an integer is undefined.
    const double ticks = std::round(value * scale);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0)) throw OverflowError(TooLong);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Pads with zeros up to width but never truncates: 7 at width 2 gives "07", 123 at width 2 gives
// "123".
void AppendPadded(std::string& out, std::uint64_t value, int width) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const int len = static_cast<int>(r.ptr - buf);
    if (len < width) out.append(static_cast<std::size_t>(width - len), '0');
    out.append(buf, r.ptr);
}

struct Parts {
    std::uint64_t days, hours, minutes, seconds, fraction; // fraction in ticks
};

// The sign is dropped here, so a writer that wants one must test ticks itself. Minus 90 minutes
// gives 0 days, 1 hour, 30 minutes. Days are the only field that does not wrap.
Parts Split(std::int64_t ticks) {
    // The magnitude of MinValue does not fit a signed value; work unsigned.
    const std::uint64_t t = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const auto perHour = static_cast<std::uint64_t>(TimeSpan::TicksPerHour);
    const auto perMinute = static_cast<std::uint64_t>(TimeSpan::TicksPerMinute);
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
    return {t / perDay, (t / perHour) % 24, (t / perMinute) % 60, (t / perSecond) % 60, t % perSecond};
}

// Cuts the fraction to the given digits without rounding: 1234567 at 3 digits is divided by 10000
// and gives "123". With trim, trailing zeros go while leading ones stay: 50000 at 7 digits shrinks
// to 5 at 3 digits and gives "005". A zero fraction then writes nothing.
void AppendFraction(std::string& out, std::uint64_t fraction, int digits, bool trim) {
    std::uint64_t v = fraction / static_cast<std::uint64_t>(Pow10[7 - digits]);
    if (trim) {
        while (digits > 0 && v % 10 == 0) {
            v /= 10;
            --digits;
        }
        if (digits == 0) return;
    }
    AppendPadded(out, v, digits);
}

// Writes no sign, so a span and its negation give the same text. May throw after part of the text
// has been appended; FormatTo undoes that.
void AppendCustom(std::string& out, std::int64_t ticks, std::string_view format) {
    const Parts p = Split(ticks);
    CustomFormat::Walk(format, [&](const CustomFormat::Token& token) {
        if (token.literal) {
            out.append(token.text);
            return true;
        }
        const char c = token.letter;
        const int n = token.count;
        switch (c) {
        case 'h':
        case 'm':
        case 's':
            if (n > 2) throw FormatError();
            AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, n);
            break;
        case 'd':
            // The largest possible day count, 10675199, has eight digits.
            if (n > 8) throw FormatError();
            AppendPadded(out, p.days, n);
            break;
        case 'f':
        case 'F':
            // Must come before AppendFraction, where a larger count would index Pow10 below its
            // start.
            if (n > 7) throw FormatError();
            AppendFraction(out, p.fraction, n, c == 'F');
            break;
        default:
            // Anything else must be quoted or escaped.
            throw FormatError();
        }
        return true;
    });
}

// One day, two hours and half a second gives "1.02:00:00.5000000"; the fraction has either all
// seven digits or is left out together with its point.
void AppendConstant(std::string& out, std::int64_t ticks) {
    const Parts p = Split(ticks);
    if (ticks < 0) out.push_back('-');
    if (p.days != 0) {
        AppendPadded(out, p.days, 1);
        out.push_back('.');
    }
    AppendPadded(out, p.hours, 2);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out.push_back('.');
        AppendPadded(out, p.fraction, 7);
    }
}

// Days are set off by ':' here, not '.'. For 1 hour 30 minutes the short form gives "1:30:00" and
// the long form "0:01:30:00.0000000".
void AppendGeneral(std::string& out, std::int64_t ticks, bool longForm) {
    const Parts p = Split(ticks);
    if (ticks < 0) out.push_back('-');
    if (longForm || p.days != 0) {
        AppendPadded(out, p.days, 1);
        out.push_back(':');
    }
    AppendPadded(out, p.hours, longForm ? 2 : 1);
    out.push_back(':');
    AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    AppendPadded(out, p.seconds, 2);
    if (longForm) {
        out.push_back('.');
        AppendPadded(out, p.fraction, 7);
    } else if (p.fraction != 0) {
        out.push_back('.');
        AppendFraction(out, p.fraction, 7, true);
    }
}

// Parsing -----------------------------------------------------------------

enum class ParseStatus { Ok, Format, Overflow };

struct Cursor {
    std::string_view s;
    std::size_t i = 0;
    bool AtEnd() const { return i >= s.size(); }
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Digits as a number; digitCount tells the caller how many there were.
    bool Number(std::uint64_t& value, int& digitCount) {
        // Nineteen digits always fit in 64 unsigned bits. A twentieth sets the value to the
        // maximum, even after leading zeros, so the range checks of the caller reject it.
        value = 0;
        digitCount = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (digitCount < 19) value = value * 10 + static_cast<unsigned>(s[i] - '0');
            else value = UINT64_MAX; // far beyond any field's range
            ++digitCount;
            ++i;
        }
        return digitCount > 0;
    }
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Accepts a lone day count, or [d.]hh:mm[:ss[.fraction]], or d:hh:mm:ss[.fraction], with an
// optional leading '-' and outer white space. Format means the shape is wrong, Overflow that a
// number is too large or the fraction too long. The result is written only on Ok.
ParseStatus ParseSpan(std::string_view text, std::int64_t& result) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    Cursor c{text};
    const bool negative = c.Take('-');
    std::uint64_t first;
    int digits;
    if (!c.Number(first, digits)) return ParseStatus::Format;

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    // A number alone is days, so "24" is 24 days while "24:00" fails the hour check with Overflow.
    if (c.AtEnd()) {
        days = first;
    } else {
        std::uint64_t fields[4];
        int count = 0;
        if (c.Take('.')) {
            days = first;
            if (!c.Number(fields[count++], digits)) return ParseStatus::Format;
            if (!c.Take(':')) return ParseStatus::Format;
        } else if (c.Take(':')) {
            // Whether this is hours or days is known only once the fields are counted.
            fields[count++] = first;
        } else {
            return ParseStatus::Format;
        }
        // hh:mm, then up to two more ":" fields (":ss", or "d:hh:mm:ss" in the general form).
        do {
            // Stops a fifth field before it is written past the end of the array.
            if (count == 4) return ParseStatus::Format;
            if (!c.Number(fields[count++], digits)) return ParseStatus::Format;
        } while (c.Take(':'));
        // With four fields the first one is the day, which clashes with a nonzero day already read
        // before a '.'.
        if (count == 4 && days != 0) return ParseStatus::Format;
        if (c.Take('.')) {
            // A fraction may only follow seconds, so "1:30.5" is refused.
            if (count < 3) return ParseStatus::Format;
            std::uint64_t f;
            if (!c.Number(f, digits)) return ParseStatus::Format;
            if (digits > 7) return ParseStatus::Overflow;
            // Scales to ticks by the digits typed: ".5" is 5 times 1000000, while ".05" has two
            // digits and is 5 times 100000.
            fraction = f * static_cast<std::uint64_t>(Pow10[7 - digits]);
        }
        if (!c.AtEnd()) return ParseStatus::Format;
        int k = 0;
        if (count == 4) days = fields[k++];
        hours = fields[k++];
        minutes = fields[k++];
        if (k < count) seconds = fields[k++];
    }
    // Besides checking the fields, this keeps the unsigned sum below from wrapping: 10675199 days
    // plus almost a full day stays far under 2^64. The part of that last day that does not fit is
    // caught by the limit.
    if (hours > 23 || minutes > 59 || seconds > 59 || days > 10675199) return ParseStatus::Overflow;
    const std::uint64_t total = days * static_cast<std::uint64_t>(TimeSpan::TicksPerDay) +
                                hours * static_cast<std::uint64_t>(TimeSpan::TicksPerHour) +
                                minutes * static_cast<std::uint64_t>(TimeSpan::TicksPerMinute) +
                                seconds * static_cast<std::uint64_t>(TimeSpan::TicksPerSecond) + fraction;
    // The negative side reaches one tick further, so the text of the minimum value can be read
    // back.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (total > limit) return ParseStatus::Overflow;
    result = negative ? static_cast<std::int64_t>(0 - total) : static_cast<std::int64_t>(total);
    return ParseStatus::Ok;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Arguments need not be within their usual ranges and may differ in sign: 25 hours becomes 1 day 1
// hour, and 1 hour with -30 minutes becomes 30 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Fits comfortably in 64 bits for any int inputs before the range check.
    const std::int64_t totalMs =
        (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    // Compares against the divided limits because the multiplication by ticks could itself
    // overflow.
    if (totalMs > INT64_MAX / TicksPerMillisecond || totalMs < INT64_MIN / TicksPerMillisecond)
        throw ArgumentOutOfRangeError({}, TooLong);
    _ticks = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return FromDouble(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return FromDouble(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromDouble(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromDouble(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromDouble(value, static_cast<double>(TicksPerMillisecond));
}

double TimeSpan::totalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

TimeSpan TimeSpan::Duration() const {
    // The minimum has no positive counterpart, and negating it would be undefined signed overflow,
    // so the test comes first.
    if (_ticks == INT64_MIN)
        throw OverflowError("The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN) throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_add_overflow(_ticks, other._ticks, &r)) throw OverflowError(TooLong);
    return TimeSpan(r);
}

// Subtracts directly rather than adding the negation, which would throw for a minimum operand even
// where the difference fits: -1 tick minus the minimum is exactly the maximum.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_sub_overflow(_ticks, other._ticks, &r)) throw OverflowError(TooLong);
    return TimeSpan(r);
}

// Goes through double, so spans beyond 2^53 ticks, about 28 years, may lose their last ticks.
TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw ArgumentError(NaNMessage, "factor");
    return FromDouble(static_cast<double>(_ticks) * factor, 1.0);
}

// A zero divisor has no test of its own: a nonzero span becomes infinite and throws OverflowError,
// a zero span becomes NaN and throws ArgumentError.
TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw ArgumentError(NaNMessage, "divisor");
    return FromDouble(static_cast<double>(_ticks) / divisor, 1.0);
}

std::string TimeSpan::ToString() const {
    std::string s;
    AppendConstant(s, _ticks);
    return s;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string s;
    FormatTo(s, format);
    return s;
}

void TimeSpan::FormatTo(std::string& out, std::string_view format) const {
    // A single character always names a standard form, so "h" alone throws instead of writing the
    // hours. These forms reject a bad letter before appending, hence need no rollback.
    if (format.size() <= 1) {
        const char c = format.empty() ? 'c' : format[0];
        if (c == 'c' || c == 't' || c == 'T') AppendConstant(out, _ticks);
        else if (c == 'g') AppendGeneral(out, _ticks, false);
        else if (c == 'G') AppendGeneral(out, _ticks, true);
        else throw FormatError();
        return;
    }
    // Build aside so a format error half way leaves out untouched.
    const std::size_t mark = out.size();
    try {
        AppendCustom(out, _ticks, format);
    } catch (...) {
        // Cuts off whatever the custom writer appended before failing, keeping the text the caller
        // already had.
        out.resize(mark);
        throw;
    }
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    std::int64_t ticks = 0;
    switch (ParseSpan(text, ticks)) {
    case ParseStatus::Ok:
        return TimeSpan(ticks);
    case ParseStatus::Overflow:
        throw OverflowError(ElementTooLarge);
    default:
        throw FormatError(BadText);
    }
}

// Wrong shape and out-of-range numbers both give false, and result then keeps its earlier value.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    std::int64_t ticks = 0;
    if (ParseSpan(text, ticks) != ParseStatus::Ok) return false;
    result = TimeSpan(ticks);
    return true;
}

} // namespace Engine
