/*
 * Checks time spans, calendar dates, their text forms and UTC conversions, all counted in
 * 100-nanosecond ticks. Most tests walk a local table of cases and stream the input into the
 * assertion, so a failure names its row. Conversions and round-trip parsing read one process-wide
 * local zone, so tests that depend on it install an offset first and the fixture resets it
 * afterwards. A second fixture drives the operating system's zone through the TZ variable, and its
 * answers are then compared with a zone parsed from the same POSIX rule. DateTime equality ignores
 * the kind, which is why kinds get assertions of their own.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Errors.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/TimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DateTimeStyles;
using Engine::TimeSpan;
using Engine::TimeZone;

namespace {

// A 64-bit tick count, so products such as 36 * Hour don't overflow int.
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;

// Installs a fixed local zone for one test and puts the OS zone back after.
class ZoneFixture : public ::testing::Test {
protected:
    // Replaces the local zone for the whole process, not only for this object. A test may call it
    // again midway to switch zones. TearDown also runs after a failed assertion, so the offset
    // doesn't leak into the next test.
    void UseOffset(int hours) { TimeZone::SetLocal(TimeZone::FixedOffset(TimeSpan(hours, 0, 0))); }
    void TearDown() override { TimeZone::Reset(); }
};

// ---- TimeSpan ---------------------------------------------------------------

TEST(TimeSpanTest, ComponentsAndTotalsCarryTheSign) {
    const TimeSpan t(1, 2, 3, 4, 567);
    // The expected value folds the parts by hand: 1 day and 2 hours make 26 hours, then 1563
    // minutes, 93784 seconds, 93784567 milliseconds and 937845670000 ticks. The 1LL keeps the
    // product in 64 bits, because the result is far beyond int.
    EXPECT_EQ(t.ticks(), ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 567) * 10000);
    EXPECT_EQ(t.days(), 1);
    EXPECT_EQ(t.hours(), 2);
    EXPECT_EQ(t.minutes(), 3);
    EXPECT_EQ(t.seconds(), 4);
    EXPECT_EQ(t.milliseconds(), 567);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-1.5).totalMinutes(), -90.0);
    // Minus one and a half hours splits into -1 hour and -30 minutes. Parts are cut toward zero
    // and both carry the sign; rounding down would give -2 hours and +30 minutes.
    EXPECT_EQ(TimeSpan::FromHours(-1.5).hours(), -1);
    EXPECT_EQ(TimeSpan::FromHours(-1.5).minutes(), -30);
}

TEST(TimeSpanTest, FromDoubleRoundsToNearestTickAwayFromZero) {
    // 0.00000005 s is half a tick, the exact tie, and goes to 1 or -1 instead of 0. Further down,
    // 1.23456 ms is 12345.6 ticks and becomes 12346.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.00000005).ticks(), -1);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456).ticks(), 12346);
    EXPECT_EQ(TimeSpan::FromDays(1.5).ticks(), 36 * Hour);
    // NaN is an argument error, while a number too large for 64-bit ticks is an overflow. 10675200
    // days is the smallest whole number of days that no longer fits, since MaxValue is a little
    // over 10675199 days.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), Engine::ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e300), Engine::OverflowError);
    EXPECT_THROW(TimeSpan::FromDays(10675200), Engine::OverflowError);
}

TEST(TimeSpanTest, ArithmeticOverflowThrows) {
    EXPECT_EQ((TimeSpan::FromHours(1) - TimeSpan::FromMinutes(30)).ticks(), Hour / 2);
    EXPECT_EQ((TimeSpan::FromHours(1) * 2.5).ticks(), 5 * Hour / 2);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), Engine::OverflowError);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), Engine::OverflowError);
    // The range has one more negative tick than positive ones, so MinValue has no positive
    // counterpart and both negation and Duration must throw instead of wrapping back to MinValue.
    EXPECT_THROW(-TimeSpan::MinValue, Engine::OverflowError);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), Engine::OverflowError);
    EXPECT_THROW(TimeSpan::FromHours(1) / 0.0, Engine::OverflowError);
    // The component constructor reports a total that doesn't fit as an argument out of range,
    // unlike the operators above, which report overflow.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), Engine::ArgumentOutOfRangeError);
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(2));
}

TEST(TimeSpanTest, Formats) {
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    };
    // "c" prints seven fraction digits or none, "g" trims the fraction, and "G" prints days and
    // seven digits even when they are zero. Custom formats drop the sign, so minus 02:03:04 prints
    // without it, and they cut instead of rounding: 3725999 ms is 1:02:05.999 and shows as
    // 2:05.99. Capital F drops trailing zeros, yet an escaped point is a literal and stays, which
    // gives "1.".
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 500), "", "1.02:03:04.5000000"},
        {TimeSpan(0, 2, 3, 4, 0), "c", "02:03:04"},
        {-TimeSpan::FromHours(1.5), "c", "-01:30:00"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(0, 2, 3, 4, 0), "g", "2:03:04"},
        {TimeSpan(0, 2, 3, 4, 0), "G", "0:02:03:04.0000000"},
        {TimeSpan::FromMilliseconds(65678), "m\\:ss\\.ff", "1:05.67"},
        {TimeSpan::FromMilliseconds(3725999), "m\\:ss\\.ff", "2:05.99"},
        {TimeSpan(1, 2, 3, 4, 0), "hh\\:mm\\:ss", "02:03:04"},
        {-TimeSpan(0, 2, 3, 4, 0), "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(3, 4, 5, 6, 0), "%d", "3"},
        {TimeSpan(3, 4, 5, 6, 0), "%h", "4"},
        {TimeSpan(3, 4, 5, 6, 0), "%m", "5"},
        {TimeSpan(3, 4, 5, 6, 0), "%s", "6"},
        {TimeSpan(3, 4, 5, 6, 0), "dd'd 'hh\"h\"", "03d 04h"},
        {TimeSpan(0, 0, 0, 1, 250), "s\\.FFF", "1.25"},
        {TimeSpan(0, 0, 0, 1, 0), "s\\.FFF", "1."},
        {TimeSpan(0, 0, 0, 1, 250), "fffffff", "2500000"},
    };
    // Each doubled backslash in the table reaches the formatter as one, so "m\\:ss" is m, an
    // escaped colon, then ss.
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
}

TEST(TimeSpanTest, BadFormatsThrowAndLeaveOutputAlone) {
    // Covers runs that are too long, an unclosed quote, a lone backslash or percent sign, and a
    // bare colon, which has to be escaped or quoted in a span format.
    for (const char* bad : {"hhh", "x", "'abc", "\\", "%", "hh:mm", "ffffffff", "ddddddddd", "%%"}) {
        // The string starts non-empty to catch partial output: "hh:mm" has a valid hh before the
        // colon that fails, and nothing of it may have been appended.
        std::string out = "keep";
        EXPECT_THROW(TimeSpan(1).FormatTo(out, bad), Engine::FormatError) << bad;
        EXPECT_EQ(out, "keep");
    }
}

TEST(TimeSpanTest, ParseAcceptsConstantAndShortForms) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    // A single number means days, two mean hours and minutes, and four may use a colon after the
    // days. The last row needs care in the parser: the magnitude of MinValue is one tick above
    // MaxValue, so it can't be built as a positive span and then negated.
    const Case cases[] = {
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
        {" -00:00:01 ", -TimeSpan::FromSeconds(1)},
        {"5", TimeSpan::FromDays(5)},
        {"10:20", TimeSpan(10, 20, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4, 0)},
        {"00:00:00.0000001", TimeSpan(1)},
        {"10675199.02:48:05.4775807", TimeSpan::MaxValue},
        {"-10675199.02:48:05.4775808", TimeSpan::MinValue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpan::Parse(c.text), c.expected) << c.text;
    // The default text must read back to the same tick, including a span of one negative tick and
    // both ends of the range.
    for (TimeSpan v : {TimeSpan::MinValue, TimeSpan::MaxValue, TimeSpan(-1), TimeSpan(1, 0, 0, 0, 1)})
        EXPECT_EQ(TimeSpan::Parse(v.ToString()), v);
}

TEST(TimeSpanTest, ParseFailures) {
    // Text of the wrong shape is a format error. "1.2" fails because a day part must be followed
    // by a time, and a leading plus sign isn't accepted.
    for (const char* text : {"", "abc", "1:2:3:4:5", "10:", "1.2", "1:2.5", "+1:00", "1:00 x", "-"})
        EXPECT_THROW(TimeSpan::Parse(text), Engine::FormatError) << text;
    // These have a readable shape but a part beyond its limit, which is reported as overflow. That
    // includes an eighth fraction digit and the positive span one tick past MaxValue.
    for (const char* text : {"24:00:00", "00:60:00", "00:00:60", "10675199.02:48:05.4775808", "0:0:0.12345678"})
        EXPECT_THROW(TimeSpan::Parse(text), Engine::OverflowError) << text;
    // Starts from 42 so that a failed TryParse that cleared its output to zero would be noticed.
    TimeSpan out = TimeSpan(42);
    EXPECT_FALSE(TimeSpan::TryParse("nope", out));
    EXPECT_EQ(out, TimeSpan(42));
}

// ---- DateTime calendar ------------------------------------------------------

TEST(DateTimeTest, CalendarParts) {
    const DateTime d(2021, 3, 4, 5, 6, 7, 123, DateTimeKind::Utc);
    EXPECT_EQ(d.year(), 2021);
    EXPECT_EQ(d.month(), 3);
    EXPECT_EQ(d.day(), 4);
    EXPECT_EQ(d.hour(), 5);
    EXPECT_EQ(d.minute(), 6);
    EXPECT_EQ(d.second(), 7);
    EXPECT_EQ(d.millisecond(), 123);
    EXPECT_EQ(d.dayOfWeek(), Engine::DayOfWeek::Thursday);
    // 31 days of January plus 28 of February plus 4 gives 63, counting from 1 rather than 0.
    EXPECT_EQ(d.dayOfYear(), 63);
    EXPECT_EQ(d.date(), DateTime(2021, 3, 4));
    // The comparison above can't see a lost kind, so it is read directly: cutting off the time
    // must leave the value marked as UTC.
    EXPECT_EQ(d.date().kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.timeOfDay(), TimeSpan(0, 5, 6, 7, 123));
    EXPECT_EQ(DateTime::MaxValue.year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.dayOfYear(), 365);
    EXPECT_EQ(DateTime(2020, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime::MinValue.dayOfWeek(), Engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), DateTime::UnixEpochTicks);
    // Kind does not take part in equality.
    EXPECT_EQ(DateTime(2021, 1, 1, DateTimeKind::Utc), DateTime(2021, 1, 1, DateTimeKind::Local));
}

TEST(DateTimeTest, ConstructorsRejectImpossibleDates) {
    // Leap years follow the Gregorian rule: 2020 divides by 4, 1900 divides by 100 but not by 400
    // and has no February 29, and 2000 divides by 400 and has one.
    EXPECT_THROW(DateTime(2021, 2, 29), Engine::ArgumentOutOfRangeError);
    EXPECT_NO_THROW(DateTime(2020, 2, 29));
    EXPECT_THROW(DateTime(1900, 2, 29), Engine::ArgumentOutOfRangeError);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(0, 1, 1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(10000, 1, 1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2021, 13, 1), Engine::ArgumentOutOfRangeError);
    // Hour 24 isn't taken as midnight of the next day, and 1000 milliseconds don't carry into the
    // seconds.
    EXPECT_THROW(DateTime(2021, 1, 1, 24, 0, 0), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2021, 1, 1, 0, 0, 0, 1000), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(-1), Engine::ArgumentOutOfRangeError);
    // MaxTicks itself is a valid instant; the first rejected value is one above it.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Engine::ArgumentOutOfRangeError);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 0), Engine::ArgumentOutOfRangeError);
}

TEST(DateTimeTest, AddMonthsClampsTheDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is kept where the target month has it and otherwise drops to that month's last day,
    // with the time of day untouched. Negative steps have to borrow years: January 2021 less 13
    // months is month 2021 * 12 - 13 = 24239 counting from zero, which is year 2019 with remainder
    // 11, so December.
    const Case cases[] = {
        {DateTime(2021, 1, 31), 1, DateTime(2021, 2, 28)},
        {DateTime(2020, 1, 31), 1, DateTime(2020, 2, 29)},
        {DateTime(2021, 3, 31), -1, DateTime(2021, 2, 28)},
        {DateTime(2021, 5, 31), 1, DateTime(2021, 6, 30)},
        {DateTime(2021, 12, 15), 1, DateTime(2022, 1, 15)},
        {DateTime(2021, 1, 15), -1, DateTime(2020, 12, 15)},
        {DateTime(2021, 1, 15), -13, DateTime(2019, 12, 15)},
        {DateTime(2021, 1, 15), 24, DateTime(2023, 1, 15)},
        {DateTime(2021, 1, 31, 13, 14, 15), 1, DateTime(2021, 2, 28, 13, 14, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.months;
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(1), DateTime(2021, 2, 28));
    EXPECT_EQ(DateTime(2021, 1, 31, DateTimeKind::Utc).AddMonths(1).kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime::MaxValue.AddMonths(1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), Engine::ArgumentOutOfRangeError);
    // The whole calendar covers 9999 * 12 = 119988 months, so a step of 120001 leaves it from any
    // starting date.
    EXPECT_THROW(DateTime::MinValue.AddMonths(120001), Engine::ArgumentOutOfRangeError);
}

TEST(DateTimeTest, AddAndSubtractStayInRange) {
    const DateTime d(2021, 3, 4);
    EXPECT_EQ(d.AddDays(1.5), DateTime(2021, 3, 5, 12, 0, 0));
    EXPECT_EQ(d.AddSeconds(-0.5).ticks(), d.ticks() - TimeSpan::TicksPerSecond / 2);
    // 0.00005 ms is half a tick and rounds up to one, the same tie rule as the TimeSpan factories.
    EXPECT_EQ(d.AddMilliseconds(0.00005).ticks(), d.ticks() + 1);
    EXPECT_EQ(DateTime(2021, 3, 5) - d, TimeSpan::FromDays(1));
    EXPECT_EQ(d + TimeSpan::FromHours(2), DateTime(2021, 3, 4, 2, 0, 0));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), Engine::ArgumentOutOfRangeError);
    // Zero ticks plus the smallest 64-bit number still fits in 64 bits, so a check for wraparound
    // alone would miss this; the result must also be tested against the calendar's range.
    EXPECT_THROW(DateTime::MinValue + TimeSpan::MinValue, Engine::ArgumentOutOfRangeError);
    // Huge and NaN amounts both surface as out of range here, whereas TimeSpan::FromDays reports
    // overflow for the first and an argument error for the second.
    EXPECT_THROW(d.AddDays(1e300), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(d.AddDays(std::nan("")), Engine::ArgumentOutOfRangeError);
}

TEST(DateTimeTest, UnixMilliseconds) {
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0).kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1000);
    // The instant lies half a millisecond before the epoch. Rounding down gives -1; cutting toward
    // zero would give 0 and merge it with the first millisecond after the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).AddTicks(5000).ToUnixTimeMilliseconds(), -1);
    // This is the last whole millisecond of year 9999. MaxTicks lies 9999 ticks later, just short
    // of the next millisecond, which the following line rejects.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(253402300799999).ticks(), DateTime::MaxTicks - 9999);
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(253402300800000), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(-62135596800001), Engine::ArgumentOutOfRangeError);
}

// ---- Custom and standard formats --------------------------------------------

TEST(DateTimeTest, Formats) {
    const DateTime d(2021, 3, 4, 17, 6, 7, 123, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* expected;
    };
    // A format of one letter is looked up as a standard format, so a lone custom letter needs a
    // percent sign: "d" prints the whole date but "%d" prints 4. Lowercase f cuts or pads to its
    // length, so ffff gives 1230 and f gives 1, while capital F drops trailing zeros. Quoted or
    // escaped letters come out as they are.
    const Case cases[] = {
        {"", "03/04/2021 17:06:07"},
        {"HH:mm", "17:06"},
        {"HH:mm:ss:ffff", "17:06:07:1230"},
        {"yyyy.MM.dd-HH.mm.ss", "2021.03.04-17.06.07"},
        {"yyyyMMddHHmm", "202103041706"},
        {"s", "2021-03-04T17:06:07"},
        {"o", "2021-03-04T17:06:07.1230000Z"},
        {"u", "2021-03-04 17:06:07Z"},
        {"r", "Thu, 04 Mar 2021 17:06:07 GMT"},
        {"d", "03/04/2021"},
        {"D", "Thursday, 04 March 2021"},
        {"t", "17:06"},
        {"T", "17:06:07"},
        {"M", "March 04"},
        {"Y", "2021 March"},
        {"dddd, MMMM d", "Thursday, March 4"},
        {"ddd MMM", "Thu Mar"},
        {"h:mm tt", "5:06 PM"},
        {"hh t", "05 P"},
        {"H:m:s", "17:6:7"},
        {"yy y yyyyy", "21 21 02021"},
        {"%d", "4"},
        {"%M", "3"},
        {"ss.FFF", "07.123"},
        {"ss.FFFFFFF", "07.123"},
        {"ss.f", "07.1"},
        {"'HH' \"mm\" \\H", "HH mm H"},
        {"%K", "Z"},
        {"zzz", "+00:00"},
        {"g", "03/04/2021 17:06"},
        {"G", "03/04/2021 17:06:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.ToString(c.format), c.expected) << c.format;
    // A fraction with nothing to show takes its point with it.
    EXPECT_EQ(DateTime(2021, 3, 4, 1, 2, 3).ToString("HH:mm:ss.FFF"), "01:02:03");
    // Hours 0 and 12 both show as 12 on the twelve-hour clock, and only the AM or PM part tells
    // them apart.
    EXPECT_EQ(DateTime(2021, 3, 4, 0, 0, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2021, 3, 4, 12, 0, 0).ToString("h tt"), "12 PM");
}

TEST(DateTimeTest, BadFormatsThrow) {
    const DateTime d(2021, 3, 4);
    // "q" and "Z" are here because a single letter must name a standard format; neither is printed
    // as a literal.
    for (const char* bad : {"ffffffff", "'open", "\\", "%", "%%", "q", "Z"}) {
        std::string out = "keep";
        EXPECT_THROW(d.FormatTo(out, bad), Engine::FormatError) << bad;
        EXPECT_EQ(out, "keep");
    }
}

// ---- Round-trip text --------------------------------------------------------

TEST_F(ZoneFixture, RoundTripTextForEachKind) {
    UseOffset(9);
    // Adding 1234567 ticks fills all seven fraction digits, so dropping even the last one in
    // writing or reading would change the tick count.
    const std::int64_t t = DateTime(2021, 3, 4, 5, 6, 7).ticks() + 1234567;
    struct Case {
        DateTimeKind kind;
        const char* text;
    };
    const Case cases[] = {
        {DateTimeKind::Utc, "2021-03-04T05:06:07.1234567Z"},
        {DateTimeKind::Local, "2021-03-04T05:06:07.1234567+09:00"},
        {DateTimeKind::Unspecified, "2021-03-04T05:06:07.1234567"},
    };
    for (const Case& c : cases) {
        const DateTime value(t, c.kind);
        EXPECT_EQ(value.ToString("o"), c.text);
        // Parsing must happen while the same offset is installed. The +09:00 in the text then
        // equals the local offset and the conversion to local time moves nothing; under another
        // zone the ticks would differ.
        const DateTime back = DateTime::ParseRoundTrip(c.text);
        EXPECT_EQ(back.ticks(), t) << c.text;
        EXPECT_EQ(back.kind(), c.kind) << c.text;
    }
}

TEST_F(ZoneFixture, RoundTripOfTheExtremesWestAndEast) {
    for (int hours : {-5, 9}) {
        UseOffset(hours);
        // With a +9 zone, the UTC instant of a local MinValue would lie nine hours before year 1,
        // and with a -5 zone that of a local MaxValue five hours past year 9999. The round trip
        // must still return the same ticks, so a clamped UTC value in between would lose them.
        for (DateTime extreme : {DateTime::MinValue, DateTime::MaxValue}) {
            for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
                // Changes the label only and leaves the ticks alone, which makes it possible to
                // build a Local value at the very edge of the calendar.
                const DateTime value = DateTime::SpecifyKind(extreme, kind);
                const std::string text = value.ToString("o");
                const DateTime back = DateTime::ParseRoundTrip(text);
                EXPECT_EQ(back.ticks(), value.ticks()) << text;
                EXPECT_EQ(back.kind(), kind) << text;
            }
        }
    }
    UseOffset(-5);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local).ToString("o"),
              "9999-12-31T23:59:59.9999999-05:00");
    EXPECT_EQ(DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000");
}

TEST_F(ZoneFixture, RoundTripParseConvertsOffsetsToLocal) {
    UseOffset(9);
    // 10:00 at +02:00 is 08:00 UTC, and nine hours on top give 17:00 local.
    const DateTime a = DateTime::ParseRoundTrip("2021-03-04T10:00:00+02:00");
    EXPECT_EQ(a.kind(), DateTimeKind::Local);
    EXPECT_EQ(a, DateTime(2021, 3, 4, 17, 0, 0));
    UseOffset(-5);
    // A negative offset is added to reach UTC: 01:00:00.5 at -01:30 is 02:30:00.5 UTC, and five
    // hours back lands on 21:30:00.5 of the day before.
    const DateTime b = DateTime::ParseRoundTrip("2021-03-04T01:00:00.5-01:30");
    EXPECT_EQ(b, DateTime(2021, 3, 3, 21, 30, 0, 500));
    // The local answer must fit even where the UTC instant would not.
    EXPECT_THROW(DateTime::ParseRoundTrip("0001-01-01T00:00:00+02:00"), Engine::FormatError);
}

TEST(DateTimeTest, RoundTripParseTakesZeroToSevenFractionDigits) {
    const char* texts[] = {
        "2021-03-04T05:06:07Z",        "2021-03-04T05:06:07.1Z",       "2021-03-04T05:06:07.12Z",
        "2021-03-04T05:06:07.123Z",    "2021-03-04T05:06:07.1234Z",    "2021-03-04T05:06:07.12345Z",
        "2021-03-04T05:06:07.123456Z", "2021-03-04T05:06:07.1234567Z",
    };
    const std::int64_t base = DateTime(2021, 3, 4, 5, 6, 7).ticks();
    // Fraction digits count from the left, so ".12" is 1200000 ticks and not 12.
    const std::int64_t fractions[] = {0, 1000000, 1200000, 1230000, 1234000, 1234500, 1234560, 1234567};
    // Texts and fractions are matched by index, so a new text needs its tick count in the same
    // position and a larger bound here.
    for (int i = 0; i < 8; ++i) {
        const DateTime d = DateTime::ParseRoundTrip(texts[i]);
        EXPECT_EQ(d.ticks(), base + fractions[i]) << texts[i];
        EXPECT_EQ(d.kind(), DateTimeKind::Utc);
    }
}

TEST(DateTimeTest, RoundTripParseRejectsMalformedText) {
    // Stricter than DateTime::Parse, which takes a bare date or a space between date and time.
    // Here every field has its full width, the T is required, an offset needs its colon, and
    // nothing may follow the text, not even a space.
    for (const char* text :
         {"", "garbage", "2021-03-04", "2021-3-04T05:06:07", "2021-03-04 05:06:07", "2021-03-04T05:06:07.",
          "2021-03-04T05:06:07.12345678", "2021-02-30T00:00:00", "2021-03-04T24:00:00", "2021-03-04T05:06:07+15:00",
          "2021-03-04T05:06:07+0200", "2021-03-04T05:06:07Zjunk", "2021-03-04T05:06:07 "}) {
        EXPECT_THROW(DateTime::ParseRoundTrip(text), Engine::FormatError) << text;
        DateTime out = DateTime::UnixEpoch;
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text, out)) << text;
        EXPECT_EQ(out, DateTime::UnixEpoch);
    }
}

// ---- Zone conversions ------------------------------------------------------

TEST_F(ZoneFixture, ConversionsClampAtTheExtremes) {
    struct Case {
        int offsetHours;
        DateTime value;
        bool toUniversal;
        std::int64_t expectedTicks;
    };
    // Going to UTC subtracts the offset and going to local adds it, and a result outside the
    // calendar stops at its end instead of throwing. At -5, MinValue becomes 5 hours in UTC, but
    // its local time would be negative and stays at 0. The same values shift in both directions
    // because an unspecified kind is read as local by ToUniversalTime and as UTC by ToLocalTime.
    const Case cases[] = {
        {-5, DateTime::MinValue, true, 5 * Hour}, {-5, DateTime::MaxValue, true, DateTime::MaxTicks},
        {-5, DateTime::MinValue, false, 0},       {-5, DateTime::MaxValue, false, DateTime::MaxTicks - 5 * Hour},
        {9, DateTime::MinValue, true, 0},         {9, DateTime::MaxValue, true, DateTime::MaxTicks - 9 * Hour},
        {9, DateTime::MinValue, false, 9 * Hour}, {9, DateTime::MaxValue, false, DateTime::MaxTicks},
    };
    for (const Case& c : cases) {
        // Must come before the conversion, which looks up whichever zone is installed at that
        // moment.
        UseOffset(c.offsetHours);
        const DateTime r = c.toUniversal ? c.value.ToUniversalTime() : c.value.ToLocalTime();
        EXPECT_EQ(r.ticks(), c.expectedTicks) << c.offsetHours << (c.toUniversal ? " to UTC" : " to local");
        EXPECT_EQ(r.kind(), c.toUniversal ? DateTimeKind::Utc : DateTimeKind::Local);
    }
}

TEST_F(ZoneFixture, ConversionsKeepTheirOwnKind) {
    UseOffset(9);
    const DateTime utc(2021, 3, 4, 0, 0, 0, DateTimeKind::Utc);
    // A value already in the target kind must come back unchanged; applying the offset again would
    // shift it by nine hours.
    EXPECT_EQ(utc.ToUniversalTime().ticks(), utc.ticks());
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2021, 3, 4, 9, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().ticks(), utc.ticks());
    const DateTime local(2021, 3, 4, 9, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime().ticks(), local.ticks());
    // Local 09:00 at +9 is the same instant as midnight UTC, so the Unix count has to convert a
    // local value first instead of using its raw ticks.
    EXPECT_EQ(local.ToUnixTimeMilliseconds(), utc.ToUnixTimeMilliseconds());
}

TEST(TimeZoneTest, InstallRules) {
    EXPECT_THROW(TimeZone::SetLocal(nullptr), Engine::ArgumentNullError);
    EXPECT_THROW(TimeZone::FixedOffset(TimeSpan(15, 0, 0)), Engine::ArgumentOutOfRangeError);
    // The null refused above must not have replaced the current zone.
    ASSERT_NE(TimeZone::local(), nullptr);
}

// The OS zone, driven by a POSIX rule so no zone database is needed.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        _hadTz = old != nullptr;
        // The text is copied because the setenv call below may overwrite or release the storage
        // that getenv points into.
        if (_hadTz) _oldTz = old;
        // POSIX offsets count hours west of Greenwich, so EST5 is UTC-5. Daylight time runs from
        // the second Sunday of March to the first Sunday of November, changing at 02:00 by
        // default.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // The C library keeps a parsed copy of TZ, and this makes it read the variable again.
        tzset();
    }
    // Undoes SetUp in the same order, variable first and tzset last, or later tests would keep
    // running on the Eastern rule.
    void TearDown() override {
        if (_hadTz) setenv("TZ", _oldTz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Tells an unset TZ from an empty one, which _oldTz alone can't: an unset variable must be
    // removed again, not set to an empty string.
    bool _hadTz = false;
    std::string _oldTz;
};

TEST_F(SystemZoneTest, OffsetsAroundTransitions) {
    const auto zone = TimeZone::System();
    struct Case {
        DateTime localWall;
        int expectedHours;
    };
    // On November 7 the clock goes back from 02:00 to 01:00, so 01:30 occurs first at -4 and again
    // at -5. On March 14 it jumps from 02:00 to 03:00 and 02:30 never shows.
    const Case cases[] = {
        {DateTime(2021, 1, 15, 12, 0, 0), -5}, {DateTime(2021, 7, 1, 12, 0, 0), -4},
        {DateTime(2021, 11, 7, 1, 30, 0), -5}, // happens twice: standard time wins
        {DateTime(2021, 3, 14, 2, 30, 0), -5}, // skipped: the offset from before
        {DateTime(2021, 3, 14, 3, 30, 0), -4},
    };
    // The lookup takes bare ticks without a kind, so the caller must choose the method that fits:
    // this one reads them as wall time, GetUtcOffsetForUtc as an instant.
    for (const Case& c : cases)
        EXPECT_EQ(zone->GetUtcOffsetForLocal(c.localWall.ticks()), TimeSpan(c.expectedHours, 0, 0))
            << c.localWall.ToString("o");
    EXPECT_EQ(zone->GetUtcOffsetForUtc(DateTime(2021, 7, 1, 16, 0, 0).ticks()), TimeSpan(-4, 0, 0));
    // Far ends of the calendar still answer.
    EXPECT_EQ(zone->GetUtcOffsetForUtc(0), TimeSpan(-5, 0, 0));
    // January 1 of year 1 and December 31 of 9999 are both winter dates, hence standard time at
    // both ends.
    EXPECT_EQ(zone->GetUtcOffsetForUtc(DateTime::MaxTicks), TimeSpan(-5, 0, 0));
}

// A zone read from a POSIX rule, around each rule's transitions, both ways.
TEST(PosixRuleZoneTest, OffsetsAroundTransitions) {
    struct Case {
        const char* rule;
        DateTime utc;
        TimeSpan offset;
    };
    const TimeSpan h1(1, 0, 0), h2(2, 0, 0);
    // Rule offsets have the reverse sign, so CET-1 is UTC+1. M3.5.0 is the last Sunday of March,
    // and "/3" replaces the default hour of 02:00. Change times are wall time under the offset in
    // force before the change: 02:00 at +1 and 03:00 at +2 are both 01:00 UTC. J60 skips February
    // 29 when counting, so it is March 1 even in 2024, and midnight there at -3 is 03:00 UTC.
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2025, 3, 30, 0, 59, 59), h1},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2025, 3, 30, 1, 0, 0), h2}, // 02:00 local becomes 03:00
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2025, 10, 26, 0, 59, 59), h2},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2025, 10, 26, 1, 0, 0), h1}, // 03:00 local back to 02:00
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2025, 1, 1, 0, 0, 0), h1},
        // Southern hemisphere: daylight time across the turn of the year.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2025, 1, 15, 0, 0, 0), TimeSpan(11, 0, 0)},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2025, 4, 5, 15, 59, 59), TimeSpan(11, 0, 0)},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2025, 4, 5, 16, 0, 0), TimeSpan(10, 0, 0)},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2025, 10, 4, 16, 0, 0), TimeSpan(11, 0, 0)},
        // A daylight name without dates: the US rule.
        {"EST5EDT", DateTime(2025, 3, 9, 6, 59, 59), TimeSpan(-5, 0, 0)},
        {"EST5EDT", DateTime(2025, 3, 9, 7, 0, 0), TimeSpan(-4, 0, 0)},
        // Quoted names, minutes, explicit daylight offset, Julian and zero-based days.
        {"<+0530>-5:30", DateTime(2025, 6, 1, 0, 0, 0), TimeSpan(5, 30, 0)},
        {"<-03>3<-01>1,J60/0,300/0", DateTime(2024, 3, 1, 2, 59, 59), TimeSpan(-3, 0, 0)},
        {"<-03>3<-01>1,J60/0,300/0", DateTime(2024, 3, 1, 3, 0, 0), TimeSpan(-1, 0, 0)},
        // A change at midnight.
        {"<+00>0<+01>,M3.5.6/0,M10.5.0/3", DateTime(2025, 3, 29, 0, 0, 0), h1},
        {"<+00>0<+01>,M3.5.6/0,M10.5.0/3", DateTime(2025, 3, 28, 23, 59, 59), TimeSpan()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " at " + c.utc.ToString("o"));
        const auto zone = TimeZone::FromPosixRule(c.rule);
        EXPECT_EQ(zone->GetUtcOffsetForUtc(c.utc.ticks()), c.offset);
        // The table's dates carry no kind, so they are marked as UTC before being handed to
        // ToLocal.
        const DateTime local = zone->ToLocal(DateTime::SpecifyKind(c.utc, DateTimeKind::Utc));
        EXPECT_EQ(local.kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ticks(), (c.utc + c.offset).ticks());
    }
    const auto cet = TimeZone::FromPosixRule("CET-1CEST,M3.5.0,M10.5.0/3");
    // Twice-occurring wall time reads as standard time, skipped wall time as the offset before.
    EXPECT_EQ(cet->GetUtcOffsetForLocal(DateTime(2025, 10, 26, 2, 30, 0).ticks()), h1);
    // 02:30 falls in the hour skipped on March 30 and keeps +1; 03:00 on the next line is the
    // first wall time that exists at +2.
    EXPECT_EQ(cet->GetUtcOffsetForLocal(DateTime(2025, 3, 30, 2, 30, 0).ticks()), h1);
    EXPECT_EQ(cet->GetUtcOffsetForLocal(DateTime(2025, 3, 30, 3, 0, 0).ticks()), h2);
    EXPECT_EQ(cet->ToUtc(DateTime(2025, 7, 1, 12, 0, 0, DateTimeKind::Local)),
              DateTime(2025, 7, 1, 10, 0, 0, DateTimeKind::Utc));
    // The ends of the calendar answer.
    EXPECT_EQ(cet->GetUtcOffsetForUtc(0), h1);
    EXPECT_EQ(cet->GetUtcOffsetForUtc(DateTime::MaxTicks), h1);
}

// The same rule read by the OS agrees at every half hour of two years.
TEST_F(SystemZoneTest, PosixRuleAgreesWithTheOs) {
    const auto os = TimeZone::System();
    // Must stay the same rule as the one SetUp puts into TZ, since the test compares two readers
    // of one rule.
    const auto rule = TimeZone::FromPosixRule("EST5EDT,M3.2.0,M11.1.0");
    // Starting at a quarter past and stepping by half an hour samples :15 and :45, so no sample
    // sits exactly on a change while both sides of it are covered. Two years, one of them a leap
    // year, give 731 * 48 = 35088 samples.
    for (DateTime t(2024, 1, 1, 0, 15, 0); t < DateTime(2026, 1, 1); t = t + TimeSpan(0, 30, 0)) {
        // ASSERT rather than EXPECT, so one wrong offset stops the loop instead of printing
        // thousands of failures.
        ASSERT_EQ(rule->GetUtcOffsetForUtc(t.ticks()), os->GetUtcOffsetForUtc(t.ticks())) << t.ToString("o");
        // The same ticks are now read as wall time, which also takes in the repeated and the
        // skipped hour of each year.
        ASSERT_EQ(rule->GetUtcOffsetForLocal(t.ticks()), os->GetUtcOffsetForLocal(t.ticks())) << t.ToString("o");
    }
}

TEST(PosixRuleZoneTest, MalformedRulesAreFormatErrors) {
    // A daylight name with no dates is accepted elsewhere, but a start date without an end date is
    // an error. So are a name of one letter, a missing offset, an unclosed angle bracket, a slash
    // without a time, month 13 and an offset of 25 hours.
    for (const char* rule : {"", "C-1", "CET", "CET-x", "CET-1CEST,M3.5", "CET-1CEST,M13.1.0,M10.5.0",
                             "CET-1CEST,M3.5.0", "CET-1CEST,M3.5.0,M10.5.0/", "<+01-1", "CET-25"}) {
        SCOPED_TRACE(rule);
        EXPECT_THROW(TimeZone::FromPosixRule(rule), Engine::FormatError);
    }
}

// ---- General and exact parsing ---------------------------------------------

TEST_F(ZoneFixture, GeneralParse) {
    UseOffset(2);
    const auto serializerStyles =
        DateTimeStyles::AllowWhiteSpaces | DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal;
    struct Case {
        const char* text;
        DateTimeStyles styles;
        DateTime expected;
        DateTimeKind kind;
    };
    // With slashes the month comes first. Text with a zone is converted to local time unless a
    // style says otherwise, so 05:06:07.5Z becomes 07:06:07.5 at +2. AssumeLocal with
    // AdjustToUniversal goes the other way, from 05:06:07 to 03:06:07. An eighth fraction digit is
    // rounded: .12345678 becomes 1234568 ticks.
    const Case cases[] = {
        {"2021-03-04", DateTimeStyles::None, DateTime(2021, 3, 4), DateTimeKind::Unspecified},
        {"2021-03-04 05:06:07", DateTimeStyles::None, DateTime(2021, 3, 4, 5, 6, 7), DateTimeKind::Unspecified},
        {"03/04/2021 05:06:07 PM", DateTimeStyles::None, DateTime(2021, 3, 4, 17, 6, 7), DateTimeKind::Unspecified},
        {"2021-03-04T05:06:07.5Z", DateTimeStyles::None, DateTime(2021, 3, 4, 7, 6, 7, 500), DateTimeKind::Local},
        {"2021-03-04T05:06:07Z", DateTimeStyles::RoundtripKind, DateTime(2021, 3, 4, 5, 6, 7), DateTimeKind::Utc},
        {"  2021-03-04T05:06:07  ", serializerStyles, DateTime(2021, 3, 4, 5, 6, 7), DateTimeKind::Utc},
        {"2021-03-04T05:06:07+02:00", serializerStyles, DateTime(2021, 3, 4, 3, 6, 7), DateTimeKind::Utc},
        {"2021-03-04T05:06:07", DateTimeStyles::AssumeLocal | DateTimeStyles::AdjustToUniversal,
         DateTime(2021, 3, 4, 3, 6, 7), DateTimeKind::Utc},
        {"Thu, 04 Mar 2021 05:06:07 GMT", DateTimeStyles::AdjustToUniversal, DateTime(2021, 3, 4, 5, 6, 7),
         DateTimeKind::Utc},
        {"2021-03-04T05:06:07.12345678Z", DateTimeStyles::AdjustToUniversal,
         DateTime(DateTime(2021, 3, 4, 5, 6, 7).ticks() + 1234568), DateTimeKind::Utc},
    };
    for (const Case& c : cases) {
        const DateTime d = DateTime::Parse(c.text, c.styles);
        EXPECT_EQ(d, c.expected) << c.text;
        EXPECT_EQ(d.kind(), c.kind) << c.text;
    }
    // A weekday must match its date: March 4, 2021 was a Thursday, so "Fri" is refused. "13:00 PM"
    // fails because an hour with AM or PM has to fit the twelve-hour clock.
    for (const char* bad : {"", "2021-13-01", "Fri, 04 Mar 2021 05:06:07 GMT", "2021-03-04T25:00", "hello",
                            "2021-03-04 junk", "13:00 PM"})
        EXPECT_THROW(DateTime::Parse(bad), Engine::FormatError) << bad;
}

TEST(DateTimeTest, ParseExact) {
    EXPECT_EQ(DateTime::ParseExact("04-03-2021 05:06:07", "dd-MM-yyyy HH:mm:ss"), DateTime(2021, 3, 4, 5, 6, 7));
    // With no separators, the field widths in the format alone decide where each number ends.
    EXPECT_EQ(DateTime::ParseExact("202103041706", "yyyyMMddHHmm"), DateTime(2021, 3, 4, 17, 6, 0));
    EXPECT_EQ(DateTime::ParseExact("4 March 21 5:06 PM", "d MMMM yy h:mm tt"), DateTime(2021, 3, 4, 17, 6, 0));
    // AdjustToUniversal keeps the result in UTC, so the check doesn't depend on the zone of the
    // machine running it.
    const DateTime utc = DateTime::ParseExact("2021-03-04 05:06:07Z", "u", DateTimeStyles::AdjustToUniversal);
    EXPECT_EQ(utc, DateTime(2021, 3, 4, 5, 6, 7));
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    // "dd" demands two digits, and without AllowWhiteSpaces a single trailing blank is enough to
    // fail.
    for (const char* bad : {"4-03-2021 05:06:07", "04-03-2021 05:06", "04-03-2021 05:06:07 ", "31-02-2021 00:00:00"})
        EXPECT_THROW(DateTime::ParseExact(bad, "dd-MM-yyyy HH:mm:ss"), Engine::FormatError) << bad;
    DateTime out;
    EXPECT_TRUE(DateTime::TryParseExact(" 04-03-2021  05:06:07 ", "dd-MM-yyyy HH:mm:ss", out,
                                        DateTimeStyles::AllowWhiteSpaces));
    // An empty format makes the Try form return false instead of throwing.
    EXPECT_FALSE(DateTime::TryParseExact("x", "", out));
}

} // namespace
