#pragma once
// A signed length of time in 100 ns ticks, the unit DateTime counts in.
//
// Conversions from floating-point amounts (FromSeconds and friends) round to
// the nearest tick, halves away from zero; they do not snap to whole
// milliseconds. Callers that want millisecond steps round first (the run
// timer does). NaN inputs throw ArgumentError "TimeSpan does not accept
// floating point Not-a-Number values."; results beyond the tick range, and
// arithmetic that leaves it, throw OverflowError "TimeSpan overflowed
// because the duration is too long.".
//
// Text: ToString() is the constant form "[-][d.]hh:mm:ss[.fffffff]"; custom
// formats take d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF,
// '...'/"..." literals and backslash escapes; a one-letter custom format is
// written "%d". Any other character, a field longer than its maximum
// ("hhh", "ffffffff") or an unterminated quote is a FormatError; custom
// formats show magnitudes, never a sign. Parse takes the constant form and
// also "[-][d.]hh:mm[:ss[.f]]", "[-]d:hh:mm:ss[.f]" and a bare day count.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // Components may be of any sign and size; the total must fit or it is an
    // ArgumentOutOfRangeError "TimeSpan overflowed because the duration is too long.".
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t value) { return TimeSpan(value); }

    constexpr std::int64_t ticks() const { return _ticks; }
    // Components carry the sign of the span: -1.5 h has hours() == -1, minutes() == -30.
    int days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    int minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    int seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    int milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

    double totalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double totalMilliseconds() const;

    // Duration and negation of MinValue overflow.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    // Scaled by a factor, rounded to the nearest tick; NaN factor is an ArgumentError.
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    // Ratio of two spans (may be infinite or NaN for a zero divisor).
    double Divide(TimeSpan divisor) const { return static_cast<double>(_ticks) / static_cast<double>(divisor._ticks); }

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator*(double factor) const { return Multiply(factor); }
    TimeSpan operator/(double divisor) const { return Divide(divisor); }
    double operator/(TimeSpan divisor) const { return Divide(divisor); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr bool operator==(const TimeSpan&) const = default;

    // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    // "c", "t", "T" (constant), "g" (general short), "G" (general long), or a custom format.
    std::string ToString(std::string_view format) const;
    // Appends ToString(format) to out; throws FormatError for a bad format.
    void FormatTo(std::string& out, std::string_view format = {}) const;

    // Throws FormatError for malformed text, OverflowError when a field or the
    // total is out of range.
    static TimeSpan Parse(std::string_view text);
    static bool TryParse(std::string_view text, TimeSpan& result);

private:
    std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

inline TimeSpan operator*(double factor, TimeSpan span) { return span.Multiply(factor); }

} // namespace Engine
