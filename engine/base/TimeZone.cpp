/*
 * Answers how far local wall time is ahead of UTC from one of three sources: a constant, the C
 * library's localtime_r, or yearly transitions worked out from a POSIX rule. Offsets are local
 * minus UTC, so ToLocal adds one and ToUtc subtracts it before the result is clamped to the
 * calendar. A rule string is parsed once by PosixRuleReader into a zone that holds plain numbers
 * and no longer refers to the text. The installed source is a shared pointer behind a mutex, and
 * readers copy it out, so a replaced zone lives until its last user lets go.
 */
#include "engine/base/TimeZone.h"

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"

#include <cctype>
#include <ctime>
#include <mutex>
#include <string>

namespace Engine {
namespace {

class FixedOffsetZone final : public TimeZone {
public:
    explicit FixedOffsetZone(TimeSpan offset) : _offset(offset) {}
    TimeSpan GetUtcOffsetForUtc(std::int64_t) const override { return _offset; }
    TimeSpan GetUtcOffsetForLocal(std::int64_t) const override { return _offset; }

private:
    TimeSpan _offset;
};

class SystemZone final : public TimeZone {
public:
    // POSIX does not require localtime_r to read TZ itself, so the setting is loaded here, before
    // the first lookup. System() keeps one instance, so this class does not reload TZ later.
    SystemZone() { tzset(); }

    TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const override {
        bool dst;
        return TimeSpan(OffsetSeconds(ToSeconds(utcTicks), dst) * TimeSpan::TicksPerSecond);
    }

    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const override {
        const std::int64_t local = ToSeconds(localTicks);
        // Offsets in effect a day either side bracket any single transition
        // near this wall time; a candidate is valid when the instant it names
        // really has that offset.
        bool dst;
        const std::int64_t candidates[2] = {OffsetSeconds(local - 86400, dst), OffsetSeconds(local + 86400, dst)};
        std::int64_t chosen = 0;
        int valid = 0;
        for (std::int64_t k : candidates) {
            bool candidateDst;
            if (OffsetSeconds(local - k, candidateDst) != k) continue;
            // Twice-occurring wall time: the standard-time reading wins.
            if (valid == 0 || (!candidateDst && k != chosen)) chosen = k;
            // The count is only compared with zero, so an ordinary day, where both candidates are
            // equal and both match, does no harm by counting twice.
            ++valid;
        }
        if (valid == 0) {
            // Skipped wall time: the offset from before the clocks moved on.
            const std::int64_t later = candidates[0] > candidates[1] ? candidates[0] : candidates[1];
            // Subtracting the larger offset names the earlier instant, which lies before the
            // change. With +3600 becoming +7200 at 01:00 UTC, the skipped 02:30 turns into 00:30
            // UTC and gets +3600.
            chosen = OffsetSeconds(local - later, dst);
        }
        return TimeSpan(chosen * TimeSpan::TicksPerSecond);
    }

private:
    static std::int64_t ToSeconds(std::int64_t ticks) {
        const std::int64_t rel = ticks - DateTime::UnixEpochTicks;
        std::int64_t s = rel / TimeSpan::TicksPerSecond;
        // Integer division truncates toward zero, so instants before 1970 need a step down to land
        // in the second that contains them: one tick before the epoch divides to 0 and becomes -1.
        if (rel % TimeSpan::TicksPerSecond < 0) --s;
        return s;
    }

    static std::int64_t OffsetSeconds(std::int64_t seconds, bool& dst) {
        // Keep inside what every year of the calendar range maps to.
        constexpr std::int64_t MinSeconds = -62135596800LL - 2 * 86400;
        // The two bounds are the first and last second of years 1 to 9999 in Unix time, widened by
        // two days so that probing a day either side of a local time at the calendar's edge is not
        // clamped.
        constexpr std::int64_t MaxSeconds = 253402300799LL + 2 * 86400;
        if (seconds < MinSeconds) seconds = MinSeconds;
        if (seconds > MaxSeconds) seconds = MaxSeconds;
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm tm{};
        if (!localtime_r(&t, &tm)) {
            dst = false;
            return 0;
        }
        // A negative tm_isdst means the library does not know; that counts as standard time here.
        dst = tm.tm_isdst > 0;
        // tm_gmtoff, an extension to ISO C, counts seconds east of UTC and so already has the
        // local-minus-UTC sign.
        return static_cast<std::int64_t>(tm.tm_gmtoff);
    }
};

// A POSIX TZ rule: standard time, and optionally daylight time between two
// yearly transitions given as local wall times.
class PosixRuleZone final : public TimeZone {
public:
    struct Transition {
        enum class Form { Julian, ZeroBased, MonthWeekDay } form = Form::MonthWeekDay;
        int day = 0;   // Jn: 1-365; n: 0-365; M: day of week 0-6
        int month = 0; // M only
        int week = 0;  // M only, 5 = last
        // Counted from midnight of the transition day. It may be negative or longer than a day,
        // because the reader accepts a sign and up to 167 hours.
        std::int64_t timeSeconds = 2 * 3600;
    };

    // Both offsets arrive in seconds ahead of UTC, with the POSIX sign already flipped, and are
    // held in ticks. Without daylight time the daylight offset and the transitions are not
    // consulted.
    PosixRuleZone(std::int64_t standardSeconds, bool hasDaylight, std::int64_t daylightSeconds, Transition start,
                  Transition end)
        : _standard(standardSeconds * TimeSpan::TicksPerSecond), _daylight(daylightSeconds * TimeSpan::TicksPerSecond),
          _hasDaylight(hasDaylight), _start(start), _end(end) {}

    TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const override {
        return TimeSpan(IsDaylight(utcTicks) ? _daylight : _standard);
    }

    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const override {
        if (!_hasDaylight) return TimeSpan(_standard);
        // Each reading is tested by forming the UTC instant it would name and asking which offset
        // applies then. For "CET-1CEST,M3.5.0,M10.5.0/3", 02:30 on the autumn change day is 01:30
        // UTC as standard time and 00:30 UTC as daylight time; the change is at 01:00 UTC, so both
        // are valid.
        const bool standardValid = !IsDaylight(localTicks - _standard);
        const bool daylightValid = IsDaylight(localTicks - _daylight);
        // Twice-occurring wall time: the standard reading wins.
        if (standardValid) return TimeSpan(_standard);
        if (daylightValid) return TimeSpan(_daylight);
        // Skipped wall time: the offset in effect before the clocks moved on.
        const std::int64_t later = _standard > _daylight ? _standard : _daylight;
        return GetUtcOffsetForUtc(localTicks - later);
    }

private:
    bool IsDaylight(std::int64_t utcTicks) const {
        if (!_hasDaylight) return false;
        // The year comes from standard local time rather than UTC, since the transitions are
        // stated per local year and the two differ around New Year.
        const int year = YearOf(utcTicks + _standard);
        // Each transition is a wall time in the offset in force just before it, so the start loses
        // the standard offset and the end the daylight one. A start at 02:00 with +1 h and an end
        // at 03:00 with +2 h both fall at 01:00 UTC.
        const std::int64_t start = LocalTicks(_start, year) - _standard;
        const std::int64_t end = LocalTicks(_end, year) - _daylight;
        // The interval is half open: the start instant is already daylight time and the end
        // instant is standard time again.
        if (start < end) return utcTicks >= start && utcTicks < end;
        // Southern hemisphere: daylight time spans the turn of the year.
        return !(utcTicks >= end && utcTicks < start);
    }

    // Adding an offset near either end of the calendar can leave the DateTime range, so the ticks
    // are clamped before a DateTime is built from them.
    static int YearOf(std::int64_t ticks) {
        if (ticks < 0) ticks = 0;
        if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
        return DateTime(ticks).year();
    }

    // The transition's wall time in the given year, in DateTime ticks.
    static std::int64_t LocalTicks(const Transition& t, int year) {
        const std::int64_t yearStart = DateTime(year, 1, 1).ticks();
        std::int64_t dayOfYear = 0;
        switch (t.form) {
        case Transition::Form::Julian:
            dayOfYear = t.day - 1;
            // The Jn form skips 29 February, so J60 is 1 March in every year. That is zero-based
            // day 59 in a common year and 60 in a leap year.
            if (DateTime::IsLeapYear(year) && t.day >= 60) ++dayOfYear;
            break;
        case Transition::Form::ZeroBased:
            // This form does count 29 February: 59 is that day in a leap year and 1 March
            // otherwise.
            dayOfYear = t.day;
            break;
        case Transition::Form::MonthWeekDay: {
            const DateTime first(year, t.month, 1);
            const int firstDow = static_cast<int>(first.dayOfWeek());
            // Finds the first wanted weekday of the month, then adds whole weeks; the + 7 keeps
            // the remainder from going negative. Week 5 may overshoot and is pulled back below: in
            // a 31-day month starting on a Tuesday (2), week 5 of day 0 gives 1 + 5 + 28 = 34,
            // then 27.
            int day = 1 + (t.day - firstDow + 7) % 7 + 7 * (t.week - 1);
            const int length = DateTime::DaysInMonth(year, t.month);
            while (day > length)
                day -= 7;
            dayOfYear = (first.ticks() - yearStart) / TimeSpan::TicksPerDay + day - 1;
            break;
        }
        }
        return yearStart + dayOfYear * TimeSpan::TicksPerDay + t.timeSeconds * TimeSpan::TicksPerSecond;
    }

    std::int64_t _standard;
    std::int64_t _daylight;
    bool _hasDaylight;
    Transition _start;
    Transition _end;
};

// Parses a rule from left to right with one cursor. Each reading method consumes its own piece and
// leaves _at just behind it, or throws through Fail. Read does not rewind the cursor, so a reader
// serves for one call.
class PosixRuleReader {
public:
    explicit PosixRuleReader(std::string_view rule) : _rule(rule) {}

    std::shared_ptr<const TimeZone> Read() {
        ReadName();
        // POSIX counts offsets west of UTC, so the sign is flipped: "CET-1" reads as -3600 and is
        // stored as +3600.
        const std::int64_t standard = -ReadSignedTime(24);
        if (AtEnd()) return std::make_shared<PosixRuleZone>(standard, false, standard, Transition{}, Transition{});
        ReadName();
        std::int64_t daylight = standard + 3600;
        // After the daylight name, anything but a comma has to be an explicit offset, which
        // replaces the default of one hour ahead.
        if (!AtEnd() && _rule[_at] != ',') daylight = -ReadSignedTime(24);
        Transition start;
        Transition end;
        if (AtEnd()) {
            start = MonthWeekDay(3, 2, 0);
            end = MonthWeekDay(11, 1, 0);
        } else {
            Expect(',');
            start = ReadTransition();
            Expect(',');
            end = ReadTransition();
        }
        // Text left over after the transitions rejects the whole rule instead of being ignored.
        if (!AtEnd()) Fail();
        return std::make_shared<PosixRuleZone>(standard, true, daylight, start, end);
    }

private:
    using Transition = PosixRuleZone::Transition;

    static Transition MonthWeekDay(int month, int week, int day) {
        Transition t;
        t.month = month;
        t.week = week;
        t.day = day;
        return t;
    }

    [[noreturn]] void Fail() const {
        throw FormatError("The time zone rule '" + std::string(_rule) + "' is not a valid POSIX rule.");
    }
    bool AtEnd() const { return _at >= _rule.size(); }
    // The cast matters: isdigit is undefined for negative values, which a plain char above 0x7F
    // can be. ReadName casts for isalpha for the same reason.
    bool IsDigit() const { return !AtEnd() && std::isdigit(static_cast<unsigned char>(_rule[_at])); }
    void Expect(char c) {
        if (AtEnd() || _rule[_at] != c) Fail();
        ++_at;
    }

    void ReadName() {
        if (!AtEnd() && _rule[_at] == '<') {
            const std::size_t close = _rule.find('>', _at);
            // The distance includes the opening bracket, so 4 means three characters inside:
            // "<+03>" passes and "<ab>" fails.
            if (close == std::string_view::npos || close - _at < 4) Fail();
            _at = close + 1;
            return;
        }
        const std::size_t begin = _at;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(_rule[_at])))
            ++_at;
        if (_at - begin < 3) Fail();
    }

    int ReadNumber(int max) {
        if (!IsDigit()) Fail();
        int value = 0;
        while (IsDigit()) {
            value = value * 10 + (_rule[_at] - '0');
            // Checking after each digit stops a long run of digits before it can overflow the int.
            if (value > max) Fail();
            ++_at;
        }
        return value;
    }

    // [+-]hh[:mm[:ss]] in seconds.
    std::int64_t ReadSignedTime(int maxHours) {
        int sign = 1;
        if (!AtEnd() && (_rule[_at] == '+' || _rule[_at] == '-')) {
            if (_rule[_at] == '-') sign = -1;
            ++_at;
        }
        std::int64_t seconds = static_cast<std::int64_t>(ReadNumber(maxHours)) * 3600;
        if (!AtEnd() && _rule[_at] == ':') {
            ++_at;
            seconds += ReadNumber(59) * 60;
            if (!AtEnd() && _rule[_at] == ':') {
                ++_at;
                seconds += ReadNumber(59);
            }
        }
        // The sign covers the whole time, not just the hours: "-1:30" is -(3600 + 1800) = -5400.
        return sign * seconds;
    }

    Transition ReadTransition() {
        Transition t;
        if (!AtEnd() && _rule[_at] == 'J') {
            ++_at;
            t.form = Transition::Form::Julian;
            t.day = ReadNumber(365);
            if (t.day < 1) Fail();
        } else if (!AtEnd() && _rule[_at] == 'M') {
            ++_at;
            t.form = Transition::Form::MonthWeekDay;
            t.month = ReadNumber(12);
            Expect('.');
            t.week = ReadNumber(5);
            Expect('.');
            t.day = ReadNumber(6);
            if (t.month < 1 || t.week < 1) Fail();
        } else {
            t.form = Transition::Form::ZeroBased;
            t.day = ReadNumber(365);
        }
        if (!AtEnd() && _rule[_at] == '/') {
            ++_at;
            t.timeSeconds = ReadSignedTime(167);
        }
        return t;
    }

    // A view, so the caller's text has to outlive the reader. FromPosixRule reads within a single
    // expression, which meets this.
    std::string_view _rule;
    std::size_t _at = 0;
};

std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}

// Hands out a reference to the shared pointer itself, so callers hold SourceMutex for as long as
// they use it. The first call installs the system zone.
std::shared_ptr<const TimeZone>& Source() {
    static std::shared_ptr<const TimeZone> source = TimeZone::System();
    return source;
}

} // namespace

std::shared_ptr<const TimeZone> TimeZone::local() {
    std::lock_guard lock(SourceMutex());
    // The copy is made before the lock is released, which keeps the zone alive for the caller even
    // if SetLocal replaces it right after.
    return Source();
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
    if (!zone) throw ArgumentNullError("zone");
    std::lock_guard lock(SourceMutex());
    Source() = std::move(zone);
}

void TimeZone::Reset() {
    // Fetched before locking, so building the system zone on first use does not happen while this
    // call holds the mutex.
    auto system = System();
    std::lock_guard lock(SourceMutex());
    Source() = std::move(system);
}

std::shared_ptr<const TimeZone> TimeZone::FixedOffset(TimeSpan offset) {
    if (offset > TimeSpan::FromHours(14) || offset < TimeSpan::FromHours(-14)) throw ArgumentOutOfRangeError("offset");
    return std::make_shared<FixedOffsetZone>(offset);
}

std::shared_ptr<const TimeZone> TimeZone::FromPosixRule(std::string_view rule) { return PosixRuleReader(rule).Read(); }

// Any kind except Local is read as UTC here, while ToUtc reads any kind except Utc as local wall
// time.
DateTime TimeZone::ToLocal(const DateTime& time) const {
    if (time.kind() == DateTimeKind::Local) return time;
    return DateTime(ClampTicks(time.ticks() + GetUtcOffsetForUtc(time.ticks()).ticks()), DateTimeKind::Local);
}

DateTime TimeZone::ToUtc(const DateTime& time) const {
    if (time.kind() == DateTimeKind::Utc) return time;
    return DateTime(ClampTicks(time.ticks() - GetUtcOffsetForLocal(time.ticks()).ticks()), DateTimeKind::Utc);
}

std::shared_ptr<const TimeZone> TimeZone::System() {
    static const std::shared_ptr<const TimeZone> system = std::make_shared<SystemZone>();
    return system;
}

} // namespace Engine
