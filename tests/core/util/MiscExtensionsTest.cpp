/*
 * Covers helpers that turn time spans, numbers and colours into short texts, parse colours back,
 * adjust colours and gradients, and look up enum values by name. Most tests run a table of inputs
 * against exact strings, because the choice of unit and the rounding are what matter. Two pieces
 * of state outlive a single call: the unit suffixes, restored after every test, and the default
 * type registry, reset by the enum test itself.
 */
#include "core/util/MiscExtensions.h"

#include "engine/base/Errors.h"
#include "engine/base/Gradient.h"
#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::TimeSpan;
using Vellgate::Core::Util::MiscExtensions;

TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }
TimeSpan Minutes(double m) { return TimeSpan::FromMinutes(m); }
TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }
TimeSpan Days(double d) { return TimeSpan::FromDays(d); }

class MiscExtensionsTest : public ::testing::Test {
protected:
    // The suffixes are static, so without this the localised ones set in one test would show up in
    // the tests run after it.
    void TearDown() override { MiscExtensions::ResetUnitStrings(); }
};

struct SpanCase {
    TimeSpan span;
    const char* expected;
};

TEST_F(MiscExtensionsTest, NicifyTimeString) {
    // Shows two neighbouring units and truncates the rest: 17 days 5 hours is "2w 3d". Weeks start
    // only above seven days, so exactly 7 days stays "7d 0h" while 8 days becomes "1w 1d".
    // Negative spans read as zero.
    const SpanCase cases[] = {
        {Days(8), "1w 1d"},
        {Days(7), "7d 0h"},
        {Days(14), "2w 0d"},
        {Days(17) + Hours(5), "2w 3d"},
        {Days(5) + Hours(4), "5d 4h"},
        {Hours(1), "1h 0m"},
        {Hours(3) + Minutes(59) + Seconds(59), "3h 59m"},
        {Seconds(61), "1m 1s"},
        {Minutes(12) + Seconds(5), "12m 5s"},
        {Seconds(42), "42s"},
        {Seconds(0.4), "0s"},
        {TimeSpan::Zero, "0s"},
        {Minutes(-5), "0s"},
    };
    for (const SpanCase& c : cases) {
        EXPECT_EQ(MiscExtensions::NicifyTimeString(c.span), c.expected) << c.span.ToString();
    }
}

TEST_F(MiscExtensionsTest, FormatSimple) {
    // A single unit, rounded. The unit is chosen before rounding, so 59.5 seconds gives "60s" and
    // not "1m", and 90 minutes is 1.5 hours, giving "2h". Zero and negative spans show hours, and
    // days are counted as hours.
    const SpanCase cases[] = {
        {Minutes(90), "2h"},  {Hours(3), "3h"},       {Minutes(45), "45m"}, {Seconds(59.5), "60s"},
        {Seconds(30), "30s"}, {TimeSpan::Zero, "0h"}, {Seconds(-3), "0h"},  {Days(2), "48h"},
        {Seconds(90), "2m"},  {Seconds(89), "1m"}, // halves go away from zero
    };
    for (const SpanCase& c : cases) {
        EXPECT_EQ(MiscExtensions::FormatSimple(c.span), c.expected) << c.span.ToString();
    }
}

TEST_F(MiscExtensionsTest, HoursAndMinutesAndShorthand) {
    // Hours are a running total, so 26 hours do not turn into a day. Seconds appear only when the
    // span is under a minute; 5 minutes 30 seconds drops them.
    const SpanCase hoursAndMinutes[] = {
        {Hours(2), "2h 0m"},  {Hours(26) + Minutes(5), "26h 5m"}, {Minutes(5), "5m"},
        {Seconds(40), "40s"}, {Minutes(5) + Seconds(30), "5m"},
    };
    for (const SpanCase& c : hoursAndMinutes) {
        EXPECT_EQ(MiscExtensions::FormatToHoursAndMinutes(c.span), c.expected) << c.span.ToString();
    }
    // Only the largest unit is kept and nothing is rounded up: 1 hour 59 minutes is "1h+", the
    // plus marking an hours value.
    const SpanCase shorthand[] = {
        {Hours(1) + Minutes(59), "1h+"},
        {Hours(30), "30h+"},
        {Minutes(12) + Seconds(3), "12m"},
        {Seconds(40), "40s"},
    };
    for (const SpanCase& c : shorthand) {
        EXPECT_EQ(MiscExtensions::FormatToShorthandTime(c.span), c.expected) << c.span.ToString();
    }
}

TEST_F(MiscExtensionsTest, LocalisedSuffixesAreUsedEverywhere) {
    // Suffixes are appended directly to the number, so any space between them has to be part of
    // the suffix.
    MiscExtensions::setHoursString(" Std.");
    MiscExtensions::setMinutesString(" Min.");
    MiscExtensions::setWeeksString("W");
    MiscExtensions::setDaysString("T");
    EXPECT_EQ(MiscExtensions::NicifyTimeString(Hours(2) + Minutes(3)), "2 Std. 3 Min.");
    EXPECT_EQ(MiscExtensions::NicifyTimeString(Days(9)), "1W 2T");
    EXPECT_EQ(MiscExtensions::FormatSimple(TimeSpan::Zero), "0 Std.");
}

TEST_F(MiscExtensionsTest, FormatSi) {
    // Shortening starts at 10000 and keeps at most one decimal. The unit is picked before
    // rounding, so 999999 is 999.999k and prints as "1000k", not "1M". Negative numbers stay in
    // full.
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"},    {10000, "10k"},    {12345, "12.3k"},   {999999, "1000k"}, {1000000, "1M"},
        {1500000, "1.5M"}, {1234567, "1.2M"}, {-20000, "-20000"}, {0, "0"},
    };
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(MiscExtensions::FormatSi(number), expected) << number;
    }
}

TEST_F(MiscExtensionsTest, ColourTexts) {
    EXPECT_EQ(MiscExtensions::ToHex(Engine::Color::Red), "#FF0000");
    // 0.5 * 255 = 127.5 rounds to 128, hex 80. Alpha is left out of the text.
    EXPECT_EQ(MiscExtensions::ToHex(Engine::Color(0.5f, 0.5f, 0.5f, 0.5f)), "#808080");
    EXPECT_EQ(MiscExtensions::ToHex(Engine::Color32(1, 171, 255, 0)), "#01ABFF");

    Engine::Color color;
    EXPECT_TRUE(MiscExtensions::TryParseHexToColor("#00ff00", color));
    EXPECT_EQ(color, Engine::Color::Green);
    // Every # is dropped, wherever it stands, before the digits are read.
    EXPECT_TRUE(MiscExtensions::TryParseHexToColor("##00ff0080#", color));
    EXPECT_EQ(color, Engine::Color::Green); // alpha digits ignored
    for (const char* bad : {"#0f", "#00gg00", "", "######"}) {
        // Preset to black so that the white written on failure is visible; the output does not
        // keep its old value.
        color = Engine::Color::Black;
        EXPECT_FALSE(MiscExtensions::TryParseHexToColor(bad, color)) << bad;
        EXPECT_EQ(color, Engine::Color::White) << bad;
    }

    // Unlike TryParseHexToColor, this reads the last two digits as alpha, here 0x80 = 128. With
    // six digits alpha is 1. A bad digit and a wrong length throw different error types.
    const Engine::Color withAlpha = MiscExtensions::ToColor("00FF0080");
    EXPECT_EQ(Engine::Color32(withAlpha), Engine::Color32(0, 255, 0, 128));
    EXPECT_EQ(MiscExtensions::ToColor("#FF0000").a, 1.0f);
    EXPECT_THROW(MiscExtensions::ToColor("#zz0000"), Engine::FormatError);
    EXPECT_THROW(MiscExtensions::ToColor("#ff00"), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(MiscExtensions::ToColor("#ff00001"), Engine::ArgumentOutOfRangeError);
}

TEST_F(MiscExtensionsTest, ColourHelpers) {
    EXPECT_EQ(MiscExtensions::WithAlpha(Engine::Color::White, 0.5f), Engine::Color(1, 1, 1, 0.5f));
    // Each channel is divided by the largest, 0.4, so 0.2 becomes 0.5 and 0.1 becomes 0.25; alpha
    // is kept. Black has a largest channel of 0 and comes back unchanged instead of being divided
    // by it.
    EXPECT_EQ(MiscExtensions::NormalizeRGB(Engine::Color(0.2f, 0.4f, 0.1f, 0.3f)),
              Engine::Color(0.5f, 1.0f, 0.25f, 0.3f));
    EXPECT_EQ(MiscExtensions::NormalizeRGB(Engine::Color(0, 0, 0, 0.7f)), Engine::Color(0, 0, 0, 0.7f));

    Engine::Gradient gradient;
    // The last key sits at 0.8 and not at 1, so a replacement that also moved the key would be
    // noticed.
    gradient.setColorKeys({{Engine::Color::Red, 0.0f}, {Engine::Color::Green, 0.8f}});
    MiscExtensions::SetLastColor(gradient, Engine::Color::Blue);
    ASSERT_EQ(gradient.colorKeys().size(), 2u);
    EXPECT_EQ(gradient.colorKeys()[0].color, Engine::Color::Red);
    EXPECT_EQ(gradient.colorKeys()[1].color, Engine::Color::Blue);
    EXPECT_EQ(gradient.colorKeys()[1].time, 0.8f);
}

enum class World { Main = 1, Rooftops = 2 };
// Has a Main of its own but is never registered, so its names cannot be found.
enum class Unregistered { Main = 1 };

TEST_F(MiscExtensionsTest, ToEnumByExactName) {
    // The registry is shared by the whole process; it is cleared before and after so that this
    // registration neither meets nor leaves entries.
    Engine::TypeRegistry::ResetDefaultForTests();
    Engine::TypeRegistry::Default().Register<World>([](Engine::TypeBuilder<World>& t) {
        t.Name("World").Value("Main", World::Main).Value("Rooftops", World::Rooftops);
    });
    // The second argument is the fallback. Matching is case-sensitive and by name only, so "2"
    // does not yield Rooftops although that is its value.
    EXPECT_EQ(MiscExtensions::ToEnum("Rooftops", World::Main), World::Rooftops);
    EXPECT_EQ(MiscExtensions::ToEnum("rooftops", World::Main), World::Main);
    EXPECT_EQ(MiscExtensions::ToEnum("2", World::Main), World::Main);
    EXPECT_EQ(MiscExtensions::ToEnum("", World::Rooftops), World::Rooftops);
    EXPECT_EQ(MiscExtensions::ToEnum("Main", static_cast<Unregistered>(0)), static_cast<Unregistered>(0));
    Engine::TypeRegistry::ResetDefaultForTests();
}

} // namespace
