/*
 * Calendar arithmetic, formatting and parsing over one count of ticks since 0001-01-01 plus a
 * kind. Formatting turns a one-letter format into a custom pattern, then AppendCustom walks its
 * tokens and appends text. Parsing runs in two steps: one of three readers fills a Fields from the
 * text, then Resolve checks the ranges and applies AM/PM, zone and styles to make the value. The
 * Try forms answer false where the others throw FormatError. Conversions between local time and
 * UTC ask TimeZone::local() for the offset.
 */
#include "engine/base/DateTime.h"

#include "engine/base/CustomFormat.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
// Days before each month, with the leap-year row second. Entry m is also the number of days
// through month m, so neighbouring entries differ by a month's length: March is 90 - 59 = 31.
constexpr int DaysTo[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Scales between a shortened fraction and the seven digits of a full one, as a second has
// 10,000,000 ticks.
constexpr std::int64_t Pow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

constexpr const char* Arithmetic = "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* BadDate = "String was not recognized as a valid DateTime.";
constexpr const char* OutOfRangeText = "The DateTime represented by the string is out of range.";

// Century years are leap only when divisible by 400: 1900 is not, 2000 is.
bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days from 0001-01-01 to the given date; the date must be valid.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = year - 1;
    // The divisions count the leap days of the completed years. For 1970-01-01, y is 1969 and the
    // sum is 718685 + 492 - 19 + 4 = 719162 days.
    return y * 365 + y / 4 - y / 100 + y / 400 + DaysTo[Leap(year)][month - 1] + day - 1;
}

struct Civil {
    int year, month, day, dayOfYear; // dayOfYear 1-based
};

// The inverse of DaysFromCivil. It peels off whole 400, 100, 4 and 1 year blocks, whose lengths
// are 146097, 36524, 1461 and 365 days, and ignores the time of day. Ticks must not be negative.
Civil CivilFromTicks(std::int64_t ticks) {
    std::int64_t n = ticks / TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year block is day 146096, which is exactly 4 * 36524. Without the cap,
    // 31 December of year 400 would be taken for a day in year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same cap for the leap day that ends a 4-year block: day 1460 divided by 365 gives 4, but
    // it still belongs to the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int doy = static_cast<int>(n);
    const int* table = DaysTo[Leap(year)];
    int month = 1;
    // doy is 0-based and below table[12], so the search stops by December. In a common year doy 59
    // passes 31 and 59, giving month 3 and day 59 - 59 + 1 = 1.
    while (doy >= table[month])
        ++month;
    return {year, month, doy - table[month - 1] + 1, doy + 1};
}

bool ValidDate(int year, int month, int day) {
    // The month must be tested before the day, because it indexes the table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysTo[Leap(year)][month] - DaysTo[Leap(year)][month - 1];
}

// The checked way from a date to ticks, used by the constructors. Code that has already validated
// its date calls DaysFromCivil directly.
std::int64_t DateTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day))
        throw ArgumentOutOfRangeError({}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    return DaysFromCivil(year, month, day) * TicksPerDay;
}

// Hour 24 and second 60 are refused, so the sum stays below one day and can be added to any valid
// date.
std::int64_t TimeTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeError({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// Pins a zone-shifted tick count to the calendar's ends, so a conversion near year 1 or 9999
// saturates instead of leaving the range.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Pads with zeros on the left and never cuts a longer number. Values must not be negative, since
// the zeros would land before the minus sign; AppendOffset therefore writes its sign separately.
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const int len = static_cast<int>(r.ptr - buf);
    if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
    out.append(buf, r.ptr);
}

// "+hh:mm"-style offset text; short forms for "z" and "zz".
void AppendOffset(std::string& out, TimeSpan offset, int tokenLength) {
    // An offset of -5:30 is -330 minutes: the sign is written first, then 330 splits into 5 and
    // 30. One letter shows "-5", two show "-05", three or more show "-05:30".
    std::int64_t minutes = offset.ticks() / TimeSpan::TicksPerMinute;
    out.push_back(minutes < 0 ? '-' : '+');
    if (minutes < 0) minutes = -minutes;
    if (tokenLength <= 1) {
        AppendNumber(out, minutes / 60, 1);
        return;
    }
    AppendNumber(out, minutes / 60, 2);
    if (tokenLength >= 3) {
        out.push_back(':');
        AppendNumber(out, minutes % 60, 2);
    }
}

// The offset a custom "z" or "K" shows: zero for UTC, the local zone's offset
// at that wall time otherwise (unspecified counts as local).
TimeSpan DisplayOffset(const DateTime& value) {
    if (value.kind() == DateTimeKind::Utc) return TimeSpan::Zero;
    return TimeZone::local()->GetUtcOffsetForLocal(value.ticks());
}

// Standard one-letter formats as custom patterns; null when the letter is not one.
const char* ExpandStandard(char c) {
    switch (c) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    // Shares the pattern of 'F'; the move to UTC that sets 'U' apart happens in FormatTo.
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        // GMT is quoted text here. Formatting writes it without converting the value, while
        // ParseExactFields looks for this ending to mark the text as UTC.
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
        return "yyyy MMMM";
    default:
        return nullptr;
    }
}

// Appends value to out, token by token. The visitor returns true throughout, so only an exception
// ends the walk early; FormatTo then removes the partial text.
void AppendCustom(std::string& out, const DateTime& value, std::string_view format) {
    const Civil civil = CivilFromTicks(value.ticks());
    CustomFormat::Walk(format, [&](const CustomFormat::Token& token) {
        if (token.literal) {
            out.append(token.text);
            return true;
        }
        const char c = token.letter;
        const std::size_t n = static_cast<std::size_t>(token.count);
        switch (c) {
        case 'g':
            out.append("A.D.");
            break;
        case 'h': {
            // On the 12-hour clock both midnight and noon show as 12, and hour 13 shows as 1.
            int h = value.hour() % 12;
            AppendNumber(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
            break;
        }
        case 'H':
        case 'm':
        case 's':
            AppendNumber(out, c == 'H' ? value.hour() : c == 'm' ? value.minute() : value.second(), n >= 2 ? 2 : 1);
            break;
        case 'f':
        case 'F': {
            if (n > 7) throw FormatError();
            // Drops the digits beyond n without rounding: 1234567 ticks under "fff" is divided by
            // 10000 and shows 123.
            std::int64_t fraction = (value.ticks() % TimeSpan::TicksPerSecond) / Pow10[7 - n];
            int digits = static_cast<int>(n);
            if (c == 'F') {
                // 'F' trims trailing zeros: 1200000 ticks under "FFF" starts as 120 and shows 12.
                // A zero fraction keeps dividing evenly until no digits are left.
                while (digits > 0 && fraction % 10 == 0) {
                    fraction /= 10;
                    --digits;
                }
                if (digits == 0) {
                    // Nothing to show: a point placed just before goes too.
                    if (!out.empty() && out.back() == '.') out.pop_back();
                    break;
                }
            }
            AppendNumber(out, fraction, digits);
            break;
        }
        case 't':
            if (n == 1) out.push_back(value.hour() < 12 ? 'A' : 'P');
            else out.append(value.hour() < 12 ? "AM" : "PM");
            break;
        case 'd':
            if (n <= 2) AppendNumber(out, civil.day, static_cast<int>(n));
            else {
                const char* name = DayNames[static_cast<int>(value.dayOfWeek())];
                // Three letters give the name's first three characters, four or more the whole
                // name.
                out.append(name, n == 3 ? 3 : std::string_view(name).size());
            }
            break;
        case 'M':
            if (n <= 2) AppendNumber(out, civil.month, static_cast<int>(n));
            else {
                const char* name = MonthNames[civil.month - 1];
                out.append(name, n == 3 ? 3 : std::string_view(name).size());
            }
            break;
        case 'y':
            // Up to two letters show the year within its century: 2005 is "5" for y and "05" for
            // yy. Longer runs show the whole year padded to the run's length, so year 24 under
            // yyyy is "0024".
            if (n <= 2) AppendNumber(out, civil.year % 100, static_cast<int>(n));
            else AppendNumber(out, civil.year, static_cast<int>(n));
            break;
        case 'z':
            AppendOffset(out, DisplayOffset(value), static_cast<int>(n));
            break;
        case 'K':
            // Each K stands alone.
            for (std::size_t k = 0; k < n; ++k) {
                // An unspecified kind writes nothing, so text made with K can be read back to the
                // same kind.
                if (value.kind() == DateTimeKind::Utc) out.push_back('Z');
                else if (value.kind() == DateTimeKind::Local) AppendOffset(out, DisplayOffset(value), 3);
            }
            break;
        default:
            // ':' and '/' are the invariant separators; other characters
            // stand for themselves.
            out.append(n, c);
            break;
        }
        return true;
    });
}

// Parsing ------------------------------------------------------------------

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Folds ASCII letters only, so matching does not depend on the process locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// What a reader found in the text, not yet checked as a whole. The defaults stand in for absent
// parts, so a time alone lands on 0001-01-01 and a date alone on midnight.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0; // ticks, may be TicksPerSecond after rounding up
    // Kept apart from hour and applied in Resolve, because a pattern may place the AM/PM mark
    // before the hour.
    int ampm = -1;             // 0 AM, 1 PM
    int dayOfWeek = -1;
    bool hasZone = false;
    bool zoneIsUtc = false;
    std::int64_t offset = 0; // ticks
};

// A cursor over the text shared by the parsers. Take, TakeIgnoreCase and Name leave i in place
// when they fail, so alternatives can be tried in turn. Digits, Fraction and Zone may already have
// moved it, so after their failure the caller gives up the parse.
struct Scanner {
    std::string_view s;
    std::size_t i = 0;

    bool AtEnd() const { return i >= s.size(); }
    // The null character at the end lets callers compare the next character without a bounds test
    // of their own.
    char Peek() const { return i < s.size() ? s[i] : '\0'; }
    void SkipWhite() {
        while (i < s.size() && IsWhite(s[i]))
            ++i;
    }
    bool Take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool TakeIgnoreCase(std::string_view word) {
        // The subtraction cannot wrap, because i never passes the end of s.
        if (s.size() - i < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (Lower(s[i + k]) != Lower(word[k])) return false;
        i += word.size();
        return true;
    }
    // Between minDigits and maxDigits digits.
    bool Digits(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        int n = 0;
        value = 0;
        // Stops at maxDigits even when more digits follow and leaves those to the next step. That
        // is how "0530" can be read as two numbers of two digits.
        while (n < maxDigits && i < s.size() && s[i] >= '0' && s[i] <= '9') {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (count) *count = n;
        return n >= minDigits;
    }
    // Any number of fraction digits: the first seven count, the eighth rounds.
    bool Fraction(std::int64_t& ticks, int minDigits = 1, int maxDigits = 64) {
        int n = 0;
        ticks = 0;
        bool roundUp = false;
        while (n < maxDigits && i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (n < 7) ticks = ticks * 10 + (s[i] - '0');
            else if (n == 7) roundUp = s[i] >= '5';
            ++i;
            ++n;
        }
        if (n < minDigits) return false;
        // Scales a short fraction up to ticks: "5" is read as 5 and becomes 5000000, half a
        // second.
        if (n < 7) ticks *= Pow10[7 - n];
        // "99999995" gives 9999999 and rounds up to 10000000, a full second, which Resolve carries
        // into the total by plain addition.
        if (roundUp) ++ticks;
        return true;
    }
    // "Z", "GMT", "UTC" or an offset "+hh[:mm]" / "+hhmm".
    bool Zone(Fields& f) {
        if (TakeIgnoreCase("Z") || TakeIgnoreCase("GMT") || TakeIgnoreCase("UTC")) {
            f.hasZone = true;
            f.zoneIsUtc = true;
            f.offset = 0;
            // "GMT+01:00" style: an offset may still follow.
            if (Peek() != '+' && Peek() != '-') return true;
        }
        if (Peek() != '+' && Peek() != '-') return false;
        // The sign is only remembered here and applied to the finished sum, so "-05:30" means
        // minus five hours and thirty minutes together.
        const bool negative = s[i++] == '-';
        int hours, minutes = 0, count;
        if (!Digits(1, 2, hours, &count)) return false;
        if (Take(':')) {
            if (!Digits(2, 2, minutes)) return false;
        } else if (count == 2 && Peek() >= '0' && Peek() <= '9') {
            if (!Digits(2, 2, minutes)) return false;
        }
        if (hours > 14 || minutes > 59) return false;
        f.hasZone = true;
        // Stays true only when a UTC name came first and the offset is a non-negative zero, as in
        // "GMT+00:00". A bare "+00:00" counts as an offset, which Resolve turns into local time
        // under RoundtripKind.
        f.zoneIsUtc = !negative && hours == 0 && minutes == 0 && f.zoneIsUtc;
        const std::int64_t off = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
        f.offset = negative ? -off : off;
        return true;
    }
    // Index of the first name that matches at the cursor, or -1. The abbreviated form takes just
    // three letters, so in "March" the "ch" stays behind and the next step has to accept it.
    int Name(const char* const* names, int count, bool abbreviated) {
        for (int k = 0; k < count; ++k) {
            std::string_view name = names[k];
            if (abbreviated) name = name.substr(0, 3);
            if (TakeIgnoreCase(name)) return k;
        }
        return -1;
    }
};

// Builds the value from parsed fields, applying AM/PM, the zone and the styles.
bool Resolve(const Fields& f, DateTimeStyles styles, DateTime& result) {
    int hour = f.hour;
    if (f.ampm >= 0) {
        if (hour < 0 || hour > 12) return false;
        // 12 is the zero of each half day: 12 AM becomes hour 0, 12 PM becomes 0 + 12 = 12, and 1
        // PM becomes 13.
        if (hour == 12) hour = 0;
        if (f.ampm == 1) hour += 12;
    }
    if (!ValidDate(f.year, f.month, f.day) || hour > 23 || f.minute > 59 || f.second > 59) return false;
    std::int64_t wall = DaysFromCivil(f.year, f.month, f.day) * TicksPerDay + hour * TimeSpan::TicksPerHour +
                        f.minute * TimeSpan::TicksPerMinute + f.second * TimeSpan::TicksPerSecond + f.fraction;
    // A fraction rounded up in the last second of 9999 can pass the maximum. This test must come
    // before the weekday check, whose DateTime constructor throws on such a value.
    if (wall > DateTime::MaxTicks) return false;
    if (f.dayOfWeek >= 0 && static_cast<int>(DateTime(wall).dayOfWeek()) != f.dayOfWeek) return false;

    const bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    if (f.hasZone) {
        // Never bounded as UTC when the answer is local: the local value of an
        // extreme date can be representable when its UTC instant is not.
        const std::int64_t utc = wall - f.offset;
        // Text with an offset, such as 12:00+02:00, becomes 10:00 UTC here. RoundtripKind keeps
        // UTC only for text that named UTC itself; other zoned text goes on to local time below.
        if (adjust || (HasStyle(styles, DateTimeStyles::RoundtripKind) && f.zoneIsUtc)) {
            if (utc < 0 || utc > DateTime::MaxTicks) return false;
            result = DateTime(utc, DateTimeKind::Utc);
            return true;
        }
        // Only the offset lookup gets the clamped instant. The sum uses the real one, so a value
        // just beyond the calendar in UTC can still come back into range as local time.
        const std::int64_t local = utc + TimeZone::local()->GetUtcOffsetForUtc(Clamp(utc)).ticks();
        if (local < 0 || local > DateTime::MaxTicks) return false;
        result = DateTime(local, DateTimeKind::Local);
        return true;
    }
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        const DateTime utc(wall, DateTimeKind::Utc);
        result = adjust ? utc : utc.ToLocalTime();
    } else if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        const DateTime local(wall, DateTimeKind::Local);
        result = adjust ? local.ToUniversalTime() : local;
    } else {
        // Text without a zone or an assuming style stays unspecified, and AdjustToUniversal alone
        // does not convert it.
        result = DateTime(wall, DateTimeKind::Unspecified);
    }
    return true;
}

// Strict reader for the 'o' form: fixed widths, capital T and Z, no white space. The fraction may
// be absent or have one to seven digits, and without a zone hasZone stays false.
bool ParseRoundTripFields(std::string_view text, Fields& f) {
    Scanner sc{text};
    if (!sc.Digits(4, 4, f.year) || !sc.Take('-') || !sc.Digits(2, 2, f.month) || !sc.Take('-') ||
        !sc.Digits(2, 2, f.day) || !sc.Take('T') || !sc.Digits(2, 2, f.hour) || !sc.Take(':') ||
        !sc.Digits(2, 2, f.minute) || !sc.Take(':') || !sc.Digits(2, 2, f.second))
        return false;
    if (sc.Take('.') && !sc.Fraction(f.fraction, 1, 7)) return false;
    if (!sc.AtEnd()) {
        if (sc.Peek() == 'Z') {
            ++sc.i;
            f.hasZone = f.zoneIsUtc = true;
        } else if (sc.Peek() == '+' || sc.Peek() == '-') {
            const bool negative = sc.s[sc.i++] == '-';
            int hours, minutes;
            if (!sc.Digits(2, 2, hours) || !sc.Take(':') || !sc.Digits(2, 2, minutes) || hours > 14 || minutes > 59)
                return false;
            f.hasZone = true;
            const std::int64_t off = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
            f.offset = negative ? -off : off;
        }
    }
    // Rejects trailing text, including characters the zone branches above did not recognise.
    return sc.AtEnd();
}

// Time "HH:mm[:ss[.f]]" with optional AM/PM; the scanner stands on the hour.
bool ParseTime(Scanner& sc, Fields& f) {
    if (!sc.Digits(1, 2, f.hour) || !sc.Take(':') || !sc.Digits(2, 2, f.minute)) return false;
    if (sc.Take(':')) {
        if (!sc.Digits(2, 2, f.second)) return false;
        if (sc.Take('.') && !sc.Fraction(f.fraction)) return false;
    }
    // White space is given back when no AM/PM mark follows, so a time read here consumes only its
    // own text.
    const std::size_t mark = sc.i;
    sc.SkipWhite();
    if (sc.TakeIgnoreCase("AM")) f.ampm = 0;
    else if (sc.TakeIgnoreCase("PM")) f.ampm = 1;
    else sc.i = mark;
    return true;
}

bool ParseGeneralFields(std::string_view text, Fields& f) {
    Scanner sc{text};
    sc.SkipWhite();
    // RFC 1123: "ddd, dd MMM yyyy HH:mm:ss GMT".
    if (sc.Peek() >= 'A') {
        f.dayOfWeek = sc.Name(DayNames, 7, true);
        if (f.dayOfWeek < 0 || !sc.Take(',')) return false;
        sc.SkipWhite();
        if (!sc.Digits(1, 2, f.day)) return false;
        sc.SkipWhite();
        const int month = sc.Name(MonthNames, 12, true);
        if (month < 0) return false;
        f.month = month + 1;
        sc.SkipWhite();
        if (!sc.Digits(4, 4, f.year)) return false;
        sc.SkipWhite();
        if (!ParseTime(sc, f)) return false;
        sc.SkipWhite();
        // The zone is optional here. Without one, Resolve lets the styles decide the kind.
        if (!sc.AtEnd() && !sc.Zone(f)) return false;
        sc.SkipWhite();
        return sc.AtEnd();
    }
    const std::size_t start = sc.i;
    int first, count;
    // The length of the first number and the character after it choose the form: four digits start
    // a year, one or two before '/' a month, and one or two before ':' an hour.
    if (!sc.Digits(1, 4, first, &count)) return false;
    bool haveDate = true;
    if (count == 4 && (sc.Peek() == '-' || sc.Peek() == '/' || sc.Peek() == '.')) {
        const char sep = sc.s[sc.i++];
        f.year = first;
        // Both separators must be the same, so "2024-03/05" is refused.
        if (!sc.Digits(1, 2, f.month) || !sc.Take(sep) || !sc.Digits(1, 2, f.day)) return false;
    } else if (count <= 2 && sc.Peek() == '/') {
        ++sc.i;
        f.month = first;
        if (!sc.Digits(1, 2, f.day) || !sc.Take('/') || !sc.Digits(4, 4, f.year)) return false;
    } else if (count <= 2 && sc.Peek() == ':') {
        haveDate = false;
        // Goes back to the first digit, because the number just read was the hour and ParseTime
        // reads it itself.
        sc.i = start;
    } else {
        return false;
    }
    if (haveDate) {
        const std::size_t mark = sc.i;
        if (!sc.Take('T')) sc.SkipWhite();
        if (sc.Peek() >= '0' && sc.Peek() <= '9') {
            if (!ParseTime(sc, f)) return false;
        } else {
            // With no time after the date the cursor returns to the end of the date. A zone may
            // still follow, as in "2024-03-05 +02:00", while a lone 'T' is left over and makes the
            // parse fail.
            sc.i = mark;
        }
    } else if (!ParseTime(sc, f)) {
        return false;
    }
    sc.SkipWhite();
    if (!sc.AtEnd() && !sc.Zone(f)) return false;
    sc.SkipWhite();
    return sc.AtEnd();
}

// Walks the pattern and consumes matching text for each token; the first mismatch ends the walk
// with false. A single letter is looked up as a standard format and fails if unknown. A malformed
// pattern throws FormatError from the walk.
bool ParseExactFields(std::string_view text, std::string_view format, DateTimeStyles styles, Fields& f) {
    std::string expanded;
    if (format.size() == 1) {
        const char* standard = ExpandStandard(format[0]);
        if (!standard) return false;
        format = standard;
        // These standard forms end in a literal that means UTC.
        if (format.ends_with("'Z'") || format.ends_with("'GMT'")) {
            f.hasZone = f.zoneIsUtc = true;
        }
    }
    const bool white = HasStyle(styles, DateTimeStyles::AllowWhiteSpaces);
    Scanner sc{text};
    if (white) sc.SkipWhite();
    const bool read = CustomFormat::Walk(format, [&](const CustomFormat::Token& token) {
        if (token.literal) {
            // Quoted text must match exactly, case included, unlike month and day names.
            for (char l : token.text)
                if (!sc.Take(l)) return false;
            if (white) sc.SkipWhite();
            return true;
        }
        const char c = token.letter;
        const std::size_t n = static_cast<std::size_t>(token.count);
        // A single letter accepts one or two digits, a longer run demands two.
        const int two = n >= 2 ? 2 : 1;
        switch (c) {
        case 'y':
            if (n <= 2) {
                int yy;
                if (!sc.Digits(two, 2, yy)) return false;
                // Two-digit years split at 30: 29 is 2029 and 30 is 1930.
                f.year = yy < 30 ? 2000 + yy : 1900 + yy;
            } else if (!sc.Digits(static_cast<int>(n), static_cast<int>(n < 5 ? 4 : n), f.year)) {
                return false;
            }
            break;
        case 'M':
            if (n <= 2) {
                if (!sc.Digits(two, 2, f.month)) return false;
            } else {
                const int m = sc.Name(MonthNames, 12, n == 3);
                if (m < 0) return false;
                f.month = m + 1;
            }
            break;
        case 'd':
            if (n <= 2) {
                if (!sc.Digits(two, 2, f.day)) return false;
            } else if ((f.dayOfWeek = sc.Name(DayNames, 7, n == 3)) < 0) {
                return false;
            }
            break;
        case 'h':
        case 'H':
            // 'h' and 'H' read alike. The 12-hour meaning comes only from an AM/PM mark, applied
            // in Resolve.
            if (!sc.Digits(two, 2, f.hour)) return false;
            break;
        case 'm':
            if (!sc.Digits(two, 2, f.minute)) return false;
            break;
        case 's':
            if (!sc.Digits(two, 2, f.second)) return false;
            break;
        case 'f':
        case 'F':
            if (n > 7) throw FormatError();
            // 'f' needs exactly n digits; 'F' takes up to n and accepts none.
            if (!sc.Fraction(f.fraction, c == 'f' ? static_cast<int>(n) : 0, static_cast<int>(n))) return false;
            break;
        case 't':
            if (n == 1) {
                if (sc.TakeIgnoreCase("A")) f.ampm = 0;
                else if (sc.TakeIgnoreCase("P")) f.ampm = 1;
                else return false;
            } else if (sc.TakeIgnoreCase("AM")) f.ampm = 0;
            else if (sc.TakeIgnoreCase("PM")) f.ampm = 1;
            else return false;
            break;
        case 'z':
            if (!sc.Zone(f)) return false;
            break;
        case 'K':
            // K is optional: at the end of the text or before other characters it consumes nothing
            // and no zone is set. The character test also keeps Zone from accepting "GMT" or "UTC"
            // here.
            if (!sc.AtEnd() && (sc.Peek() == 'Z' || sc.Peek() == '+' || sc.Peek() == '-') && !sc.Zone(f)) return false;
            break;
        default:
            // Each other character stands for itself (white space for any
            // with AllowWhiteSpaces).
            for (std::size_t k = 0; k < n; ++k) {
                if (IsWhite(c)) {
                    // With AllowWhiteSpaces the white space in the text was already skipped after
                    // the previous token, so pattern white space asks for nothing and may match
                    // none at all.
                    if (!white && !sc.Take(c)) return false;
                } else if (!sc.Take(c)) {
                    return false;
                }
                if (white) sc.SkipWhite();
            }
            return true;
        }
        if (white) sc.SkipWhite();
        return true;
    });
    if (!read) return false;
    // Text left over after the pattern is a failure too.
    return sc.AtEnd();
}

} // namespace

// The checked entry from raw ticks. The member functions below that pass Raw{} have bounded their
// result first, and new ones must do the same.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeError("ticks",
                                      "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second)), _kind(kind) {
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeError("millisecond", "Valid values are between 0 and 999, inclusive.");
    // At most 999 milliseconds are added to a time of whole seconds, so the sum cannot run into
    // the next day.
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

// Each of these accessors repeats the whole calendar split. Code that needs several parts should
// call CivilFromTicks once, as AppendCustom does.
int DateTime::year() const { return CivilFromTicks(_ticks).year; }
int DateTime::month() const { return CivilFromTicks(_ticks).month; }
int DateTime::day() const { return CivilFromTicks(_ticks).day; }
int DateTime::dayOfYear() const { return CivilFromTicks(_ticks).dayOfYear; }
DateTime DateTime::date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind, Raw{}); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // The limits are compared before adding, so no value can overflow the sum. At tick 100, adding
    // -100 reaches 0 and -101 throws.
    if (value > MaxTicks - _ticks || value < -_ticks) throw ArgumentOutOfRangeError("value", Arithmetic);
    return DateTime(_ticks + value, _kind, Raw{});
}

namespace {
std::int64_t ScaledTicks(double value, double scale) {
    // Rounds to the nearest whole tick, so 0.5 with the day scale is exactly twelve hours. The
    // range test below is written as a negated "inside" so that NaN fails it too, and it must
    // precede the cast, which is undefined for values an int64 cannot hold.
    const double ticks = std::round(value * scale);
    // Anything beyond the calendar's width cannot land inside it.
    if (!(ticks >= -static_cast<double>(DateTime::MaxTicks) - 1 &&
          ticks <= static_cast<double>(DateTime::MaxTicks) + 1))
        throw ArgumentOutOfRangeError("value", "Value to add was out of range.");
    return static_cast<std::int64_t>(ticks);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(ScaledTicks(value, static_cast<double>(TimeSpan::TicksPerMillisecond)));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(ScaledTicks(value, static_cast<double>(TimeSpan::TicksPerSecond)));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(ScaledTicks(value, static_cast<double>(TimeSpan::TicksPerMinute)));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(ScaledTicks(value, static_cast<double>(TimeSpan::TicksPerHour)));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(ScaledTicks(value, static_cast<double>(TicksPerDay)));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeError("months", "Months value must be between +/-120000.");
    const Civil c = CivilFromTicks(_ticks);
    int y = c.year;
    // A 0-based month count from January of year y. The limit above keeps this sum and the
    // division below far from int overflow.
    const int i = c.month - 1 + months;
    int m;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero, so negative counts are shifted first. One month before
        // January gives i = -1: month 12 + 0 = 12 and year change -12 / 12 = -1. For i = -12 it is
        // month 12 - 11 = 1 and -23 / 12 = -1.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw ArgumentOutOfRangeError("months", Arithmetic);
    int d = c.day;
    const int length = DaysInMonth(y, m);
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February. Going back a month then gives 29 January, so the step is not reversible.
    if (d > length) d = length;
    return DateTime(DaysFromCivil(y, m, d) * TicksPerDay + _ticks % TicksPerDay, _kind, Raw{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeError("years", "Years value must be between +/-10000.");
    // The limit of 10000 years is the 120000 months AddMonths accepts. 29 February plus one year
    // becomes 28 February by its day rule.
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t t = value.ticks();
    // Compared directly instead of adding the negated span, because the smallest int64 has no
    // positive counterpart.
    if (t > _ticks || t < _ticks - MaxTicks) throw ArgumentOutOfRangeError("value", Arithmetic);
    return DateTime(_ticks - t, _kind, Raw{});
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeError("month", "Month must be between one and twelve.");
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("year", "Year must be between 1 and 9999.");
    return DaysTo[Leap(year)][month] - DaysTo[Leap(year)][month - 1];
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("year", "Year must be between 1 and 9999.");
    return Leap(year);
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified value is treated as local here, whereas ToLocalTime treats it as UTC. Calling
    // both on an unspecified value therefore shifts it in opposite directions.
    if (_kind == DateTimeKind::Utc) return *this;
    const std::int64_t offset = TimeZone::local()->GetUtcOffsetForLocal(_ticks).ticks();
    return DateTime(Clamp(_ticks - offset), DateTimeKind::Utc, Raw{});
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::int64_t offset = TimeZone::local()->GetUtcOffsetForUtc(_ticks).ticks();
    // Near the ends of the calendar the result saturates, so converting back may not return the
    // starting value.
    return DateTime(Clamp(_ticks + offset), DateTimeKind::Local, Raw{});
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t MinMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t MaxMs =
        MaxTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    // Checked before the multiplication below, which could otherwise overflow.
    if (milliseconds < MinMs || milliseconds > MaxMs)
        throw ArgumentOutOfRangeError("milliseconds",
                                      "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc, Raw{});
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    const std::int64_t utc = ToUniversalTime()._ticks;
    // Both counts are divided before subtracting, so the result rounds down on either side of
    // 1970. One tick before the epoch gives -1; subtracting first would truncate -1 / 10000 to 0.
    return utc / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString() const {
    std::string s;
    FormatTo(s);
    return s;
}

std::string DateTime::ToString(std::string_view format) const {
    std::string s;
    FormatTo(s, format);
    return s;
}

void DateTime::FormatTo(std::string& out, std::string_view format) const {
    DateTime value = *this;
    if (format.empty()) format = "G";
    // One character is always a standard format. To use a single custom letter, write it with a
    // percent sign: "%d" has two characters and shows the bare day number.
    if (format.size() == 1) {
        const char* standard = ExpandStandard(format[0]);
        if (!standard) throw FormatError();
        if (format[0] == 'U') value = ToUniversalTime();
        format = standard;
    }
    // AppendCustom may have written some text before it meets a bad token. Cutting back to mark
    // leaves the caller's string as it was before the error goes on.
    const std::size_t mark = out.size();
    try {
        AppendCustom(out, value, format);
    } catch (...) {
        out.resize(mark);
        throw;
    }
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    DateTime result;
    if (!TryParseRoundTrip(text, result)) throw FormatError(BadDate);
    return result;
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& result) {
    Fields f;
    // RoundtripKind makes the text decide the kind: 'Z' gives UTC, an offset gives local time, and
    // no zone gives unspecified.
    return ParseRoundTripFields(text, f) && Resolve(f, DateTimeStyles::RoundtripKind, result);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    Fields f;
    // The two steps report separately: text that cannot be read gets BadDate, and fields that
    // Resolve refuses get OutOfRangeText.
    if (!ParseGeneralFields(text, f)) throw FormatError(BadDate);
    DateTime result;
    if (!Resolve(f, styles, result)) throw FormatError(OutOfRangeText);
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    Fields f;
    return ParseGeneralFields(text, f) && Resolve(f, styles, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
    // An empty format is an error here, although FormatTo reads it as "G".
    if (format.empty()) throw FormatError("Input string was not in a correct format.");
    Fields f;
    if (!ParseExactFields(text, format, styles, f)) throw FormatError(BadDate);
    DateTime result;
    if (!Resolve(f, styles, result)) throw FormatError(OutOfRangeText);
    return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result, DateTimeStyles styles) {
    if (format.empty()) return false;
    // A malformed pattern throws inside the walk, and this turns it into false. Other exception
    // types still pass through.
    try {
        Fields f;
        return ParseExactFields(text, format, styles, f) && Resolve(f, styles, result);
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace Engine
