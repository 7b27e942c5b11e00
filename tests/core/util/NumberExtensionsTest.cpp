/*
 * Checks number helpers: rounding, ranges, random chances and display texts. Most tests are tables
 * of inputs and exact results, chosen around the points where the behaviour switches, such as
 * halves, bounds and the 10000 mark for separators. The chance test seeds the shared generator and
 * forces single draws through RandomControl.h to hit a boundary exactly. The distance test changes
 * a static format string and has to put it back when it is done.
 */
#include "core/util/NumberExtensions.h"

#include "RandomControl.h"
#include "core/logging/Log.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Vellgate::Core::Util::NumberExtensions;
using Vellgate::Core::Util::Testing::ForceNextDouble;

// Thin space, spelled out so a wrong separator shows in the failure.
std::string T(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '_') {
            // The character does not fit in one char, so it is appended as a string.
            out += "\u2009";
        } else {
            out += c;
        }
    }
    return out;
}

TEST(NumberExtensionsTest, RoundsHalvesToEven) {
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and the negatives mirror
    // this. Adding 0.5 and truncating would fail these rows.
    const std::pair<float, float> cases[] = {
        {2.5f, 2.0f},   {3.5f, 4.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f}, {2.4999f, 2.0f},
        {-1.2f, -1.0f}, {0.5f, 0.0f}, {1.5f, 2.0f},   {7.6f, 8.0f},   {-7.6f, -8.0f},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(NumberExtensions::Round(in), out) << in;
        EXPECT_EQ(NumberExtensions::RoundToInt(in), static_cast<int>(out)) << in;
    }
    EXPECT_EQ(NumberExtensions::MRound(7.0f, 5.0f), 5.0f);
    EXPECT_EQ(NumberExtensions::MRound(12.5f, 5.0f), 10.0f);
    EXPECT_EQ(NumberExtensions::MRoundToInt(13, 5.0f), 15);
    // This is the square root, not the square.
    EXPECT_EQ(NumberExtensions::Sqr(9.0f), 3.0f);
    EXPECT_EQ(NumberExtensions::Pow(2, 10.0f), 1024.0f);
    // Floor goes towards negative infinity; a plain cast to int would give 0 here.
    EXPECT_EQ(NumberExtensions::FloorToInt(-0.5f), -1);
    EXPECT_EQ(NumberExtensions::CeilToInt(-0.5f), 0);
}

TEST(NumberExtensionsTest, RangesAndClamps) {
    // The range length is added or subtracted once only, so values more than one length away stay
    // outside: 25 gives 15 and -12 gives -2. The upper bound itself wraps to 0.
    const std::pair<int, int> wraps[] = {{10, 0}, {-1, 9}, {25, 15}, {5, 5}, {-12, -2}};
    for (const auto& [in, out] : wraps) {
        EXPECT_EQ(NumberExtensions::Wrap(in, 0, 10), out) << in;
    }
    // The lower bound is excluded here, for ints and floats alike; IsBetweenInclusive accepts it.
    EXPECT_FALSE(NumberExtensions::IsBetween(5, 5, 10));
    EXPECT_TRUE(NumberExtensions::IsBetween(6, 5, 10));
    EXPECT_FALSE(NumberExtensions::IsBetween(5.0f, 5.0f, 10.0f));
    EXPECT_TRUE(NumberExtensions::IsBetweenInclusive(5.0f, 5.0f, 10.0f));
    EXPECT_EQ(NumberExtensions::Clamp(5, 10, 0), 10); // min is tested first
    EXPECT_EQ(NumberExtensions::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_TRUE(NumberExtensions::IsOneOf(3, {1, 2, 3}));
    EXPECT_FALSE(NumberExtensions::IsOneOf(4, {}));
    EXPECT_EQ(NumberExtensions::ClampIndex(5, std::vector<int>{1, 2, 3}), 2);
    // An empty list has no valid index, and the result depends on the input: 0 is above the last
    // index, -1, and is cut to it, while -4 meets the lower bound first and gives 0. Callers have
    // to check for an empty list themselves.
    EXPECT_EQ(NumberExtensions::ClampIndex(0, std::vector<int>{}), -1);
    EXPECT_EQ(NumberExtensions::ClampIndex(-4, std::vector<int>{}), 0);
    // The factor 2 comes first. The flag permits going past the end: off, the result stops at 10;
    // on, it is 0 + 2 * 10 = 20.
    EXPECT_EQ(NumberExtensions::Lerp(2.0f, 0.0f, 10.0f, false), 10.0f);
    EXPECT_EQ(NumberExtensions::Lerp(2.0f, 0.0f, 10.0f, true), 20.0f);
}

TEST(NumberExtensionsTest, Chances) {
    Engine::Random::ResetShared(17);
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(NumberExtensions::Chance(1.0f));
    }
    // A draw equal to the chance counts as a hit, so even a chance of 0 succeeds on a draw of
    // exactly 0. The next possible draw, 1 / 2^32, already misses.
    ForceNextDouble(0.0);
    EXPECT_TRUE(NumberExtensions::Chance(0.0f));
    ForceNextDouble(1.0 / 4294967296.0);
    EXPECT_FALSE(NumberExtensions::Chance(0.0f));
    for (int i = 0; i < 500; ++i) {
        const int roll = NumberExtensions::Roll(3);
        ASSERT_GE(roll, 0);
        ASSERT_LT(roll, 3);
        // The second argument is a fraction of the first: 100 varies by 10% either way, from 90 to
        // 110.
        const float v = NumberExtensions::Variance(100.0f, 0.1f);
        ASSERT_GE(v, 90.0f);
        ASSERT_LE(v, 110.0f);
    }
}

TEST(NumberExtensionsTest, ThousandSeparators) {
    struct Case {
        long long value;
        std::string expected;
    };
    // Grouping begins at 10000, so 9999 stays plain. Negative values are never grouped, however
    // large.
    const Case ints[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, T("10_000")},
        {123456, T("123_456")},
        {1234567, T("1_234_567")},
        {-50000, "-50000"},
        {-9999, "-9999"},
        {2147483647, T("2_147_483_647")},
    };
    for (const Case& c : ints) {
        EXPECT_EQ(NumberExtensions::ToStringWithThousandSeparator(static_cast<int>(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(NumberExtensions::ToStringWithThousandSeparator(std::uint64_t{9999}), "9999");
    // The largest 64-bit value would turn negative in a signed type and so lose its separators.
    EXPECT_EQ(NumberExtensions::ToStringWithThousandSeparator(std::uint64_t{18446744073709551615ull}),
              T("18_446_744_073_709_551_615"));

    // Below 10000 the decimals are kept; from there on the value is rounded to a whole number.
    // 10000.5 becomes 10001, so halves go up here and not to the even neighbour as in Round.
    const std::pair<float, std::string> floats[] = {
        {9999.5f, "9999.5"},          {10000.4f, T("10_000")}, {10000.5f, T("10_001")},
        {1234567.0f, T("1_234_567")}, {-50000.0f, "-50000"},   {0.25f, "0.25"},
    };
    for (const auto& [value, expected] : floats) {
        EXPECT_EQ(NumberExtensions::ToStringWithThousandSeparator(value), expected) << value;
    }
}

TEST(NumberExtensionsTest, DistancesPercentagesAndOrdinals) {
    EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(12345), T("12_345m"));
    EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(999), "999m");
    // The format is static and stays set for later calls and tests, hence the restore further
    // down.
    NumberExtensions::setMeterFormat("{0} meters");
    EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(10000), T("10_000 meters"));
    // A translator's broken placeholder shows the text as written.
    NumberExtensions::setMeterFormat("{0 Meter");
    std::vector<std::string> errors;
    {
        // The subscription lives only in this block, so the list holds just the messages from the
        // one call made inside it.
        auto subscription = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [&](Vellgate::Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                if (level == Vellgate::Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
        EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(10000), "{0 Meter");
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("{0 Meter"), std::string::npos);
    // Well formed, but it asks for an argument that is not supplied; this too falls back to the
    // raw text.
    NumberExtensions::setMeterFormat("{1}m");
    EXPECT_EQ(NumberExtensions::ToFormattedMetricDistance(5), "{1}m");
    NumberExtensions::setMeterFormat("{0}m");

    const std::pair<float, std::string> percents[] = {{0.456f, "46%"}, {0.0f, "0%"}, {1.0f, "100%"}, {-0.25f, "-25%"}};
    for (const auto& [fraction, expected] : percents) {
        EXPECT_EQ(NumberExtensions::ToPercentageString(fraction), expected) << fraction;
    }

    // The last two digits decide before the last one: 11 to 13 and 111, 112 take "th", while 101
    // and 21 take "st". Zero and negative numbers get no suffix.
    const std::pair<int, std::string> ordinals[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {111, "111th"}, {112, "112th"}, {101, "101st"}, {0, "0"},     {-3, "-3"},
    };
    for (const auto& [number, expected] : ordinals) {
        EXPECT_EQ(NumberExtensions::ToOrdinal(number), expected) << number;
    }
}

} // namespace
