#pragma once
// A calendar date and time of day: 100 ns ticks since 0001-01-01T00:00:00 in
// the proleptic Gregorian calendar, tagged with a kind (UTC, local or
// unspecified). Comparisons and differences use the ticks alone and ignore
// the kind. Conversions between UTC and local time go through the
// replaceable Engine::TimeZone; an unspecified value counts as local when
// converted to UTC and as UTC when converted to local. Conversions clamp at
// MinValue/MaxValue instead of failing, so MinValue.ToUniversalTime() stays
// representable under any offset.
//
// This type never reads the wall clock; clocks come from the platform module.
//
// Failures: a constructor argument or a result out of the calendar range is
// ArgumentOutOfRangeError (messages below); a bad format string or text that
// does not parse is FormatError. Text is always the invariant culture
// (English month and day names, "AM"/"PM").
//
// Formats: "o"/"O" round-trip (yyyy-MM-ddTHH:mm:ss.fffffff plus "Z" for UTC,
// the local offset "+hh:mm" for local, nothing for unspecified), "s"
// sortable, "u", "d", "D", "t", "T", "f", "F", "g", "G", "M"/"m", "Y"/"y",
// "R"/"r" (no zone conversion), and custom formats: yyyy yy y, MMMM MMM MM M,
// dddd ddd dd d, HH H hh h, mm m, ss s, f..fffffff, F..FFFFFFF, tt t, K, z zz
// zzz, ':' and '/', quoted literals, backslash escapes, "%x" for a one-letter
// custom format; any other character is copied as is.

#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Parse options; combine with |.
enum class DateTimeStyles : unsigned {
    None = 0,
    // Leading, trailing and inner white space between fields is skipped.
    AllowWhiteSpaces = 1,
    // Text without a zone is UTC (else it is unspecified, or local with AssumeLocal).
    AssumeUniversal = 2,
    AssumeLocal = 4,
    // The result is converted to UTC and given kind Utc.
    AdjustToUniversal = 8,
    // A "Z" gives Utc, an offset gives Local (converted), none gives Unspecified.
    RoundtripKind = 16,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    // Ticks of 1970-01-01T00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01T00:00:00Z.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    // ticks outside [0, MaxTicks] is ArgumentOutOfRangeError("ticks",
    // "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.").
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Out-of-range parts: ArgumentOutOfRangeError with "Year, Month, and Day
    // parameters describe an un-representable DateTime." or "Hour, Minute, and
    // Second parameters describe an un-representable DateTime." ("millisecond"
    // for a millisecond outside 0..999).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr std::int64_t ticks() const { return _ticks; }
    constexpr DateTimeKind kind() const { return _kind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    int minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    int second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    int millisecond() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    // 1..366.
    int dayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime date() const;
    TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // Results outside the calendar range are ArgumentOutOfRangeError
    // ("The added or subtracted value results in an un-representable DateTime.").
    DateTime Add(TimeSpan value) const { return AddTicks(value.ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    // Fractional amounts round to the nearest tick, halves away from zero.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
    // |months| > 120000 is ArgumentOutOfRangeError("months").
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime Subtract(TimeSpan value) const;

    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // month outside 1..12 is ArgumentOutOfRangeError("month"); year outside 1..9999 ("year").
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind, Raw{}); }

    // UTC stays; local and unspecified are converted with the local zone's
    // offset for that wall time. Clamped to the calendar range.
    DateTime ToUniversalTime() const;
    // Local stays; UTC and unspecified are converted. Clamped to the calendar range.
    DateTime ToLocalTime() const;

    // A UTC value from milliseconds since the Unix epoch; out of range is
    // ArgumentOutOfRangeError("milliseconds").
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // Milliseconds since the Unix epoch, rounded toward negative infinity;
    // local and unspecified values are converted to UTC first.
    std::int64_t ToUnixTimeMilliseconds() const;

    // The invariant general form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    // Appends ToString(format) (the general form for an empty format) to out.
    void FormatTo(std::string& out, std::string_view format = {}) const;

    // The round-trip form "o": 0 to 7 fraction digits, then "Z", "+hh:mm",
    // "-hh:mm" or nothing. Kind: Utc for "Z", Local (converted from the
    // offset) for an offset, Unspecified for none. FormatError otherwise.
    static DateTime ParseRoundTrip(std::string_view text);
    static bool TryParseRoundTrip(std::string_view text, DateTime& result);

    // Invariant parse of the usual forms: ISO 8601 dates with optional time,
    // fraction and zone ("T" or a space between), "MM/dd/yyyy[ HH:mm[:ss[.f]]]",
    // a time alone (today is not known here: the date is 0001-01-01), and the
    // RFC 1123 form "ddd, dd MMM yyyy HH:mm:ss GMT". A zone converts to local
    // time (kind Local) unless styles say otherwise.
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(std::string_view text, DateTime& result, DateTimeStyles styles = DateTimeStyles::None);
    // Text that matches the custom format exactly (the same specifiers as formatting).
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result,
                              DateTimeStyles styles = DateTimeStyles::None);

private:
    struct Raw {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Raw) : _ticks(ticks), _kind(kind) {}

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, DateTime::Raw{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, DateTime::Raw{}};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, DateTime::Raw{}};

} // namespace Engine
