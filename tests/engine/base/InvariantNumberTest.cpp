/*
 * Pins how numbers become text and back, independent of locale. Tables cover the fixed-precision
 * forms, the shortest round-trip form and the parsers, including limits, overflow and spellings
 * that must be refused. The Try functions report failure through their result, while the Parse
 * functions throw, with separate error types for bad syntax and for values out of range.
 */
#include "engine/base/InvariantNumber.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

using Engine::InvariantNumber;

namespace {

TEST(InvariantNumberTest, DoubleTextUsesFifteenDigitsAndTheExponentRule) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-60.0, "-60"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e100, "1E+100"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvariantNumber::ToString(c.value), c.expected) << c.expected;
}

// The same rule with seven digits: 1234567 still fits and stays plain, while 1e7 needs an eighth
// and switches to an exponent. 16777216 is rounded to 1.677722E+07, so this form can lose
// information.
TEST(InvariantNumberTest, FloatTextUsesSevenDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, "0.1"},           {0.3f, "0.3"},   {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"}, {1e7f, "1E+07"}, {16777216.0f, "1.677722E+07"},
        {1e-5f, "1E-05"},        {-2.5f, "-2.5"}, {3.4028235e38f, "3.402823E+38"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvariantNumber::ToString(c.value), c.expected) << c.expected;
}

TEST(InvariantNumberTest, RoundTripTextIsShortestAndReadsBack) {
    EXPECT_EQ(InvariantNumber::ToRoundTripString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(InvariantNumber::ToRoundTripString(1e15), "1E+15");
    EXPECT_EQ(InvariantNumber::ToRoundTripString(123456789012345680.0), "1.2345678901234568E+17");
    // Seven digits would read back as 16777220, so the eighth is kept, and the text stays plain
    // although 1e7f below takes an exponent.
    EXPECT_EQ(InvariantNumber::ToRoundTripString(16777216.0f), "16777216");
    EXPECT_EQ(InvariantNumber::ToRoundTripString(1e7f), "1E+07");
    EXPECT_EQ(InvariantNumber::ToRoundTripString(0.1f), "0.1");

    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(1234);
    for (int i = 0; i < 2000; ++i) {
        // Random bit patterns spread over the whole exponent range, subnormals included, which
        // uniformly drawn numbers would hardly reach.
        const std::uint64_t bits = rng();
        double d;
        static_assert(sizeof d == sizeof bits);
        std::memcpy(&d, &bits, sizeof d);
        // NaN never equals itself, so the comparison below would fail for it even after a correct
        // round trip.
        if (!std::isfinite(d)) continue;
        EXPECT_EQ(InvariantNumber::ParseDouble(InvariantNumber::ToRoundTripString(d)), d);
        const float f = static_cast<float>(d);
        // Many finite doubles, 1e300 for one, lie beyond the float range, so the narrowed value
        // needs its own check.
        if (std::isfinite(f)) {
            EXPECT_EQ(InvariantNumber::ParseSingle(InvariantNumber::ToRoundTripString(f)), f);
        }
    }
}

TEST(InvariantNumberTest, IntegerText) {
    EXPECT_EQ(InvariantNumber::ToString(0), "0");
    EXPECT_EQ(InvariantNumber::ToString(-42), "-42");
    // The lowest value has no positive counterpart in 64 bits, so code that negates first and
    // prints a minus sign would overflow.
    EXPECT_EQ(InvariantNumber::ToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(InvariantNumber::ToString(UINT64_MAX), "18446744073709551615");
}

// Surrounding white space and one leading sign are accepted; group separators, hex, decimals and
// inner spaces are not. The rows at 9223372036854775807 and one above it fix the exact upper
// limit.
TEST(InvariantNumberTest, ParseIntegers) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {" \t42\n", true, 42},
        {"+7", true, 7},
        {"-0", true, 0},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775807", true, INT64_MAX},
        {"9223372036854775808", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"1,000", false, 0},
        {"12a", false, 0},
        {"0x10", false, 0},
        {"1.0", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects 99, so a parser that reports success without storing a value is caught.
        std::int64_t v = 99;
        EXPECT_EQ(InvariantNumber::TryParseInt64(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    std::int32_t i32;
    EXPECT_FALSE(InvariantNumber::TryParseInt32("2147483648", i32));
    EXPECT_TRUE(InvariantNumber::TryParseInt32("-2147483648", i32));
    std::uint32_t u32;
    // A negative number must fail rather than wrap round to 4294967295.
    EXPECT_FALSE(InvariantNumber::TryParseUInt32("-1", u32));
    EXPECT_TRUE(InvariantNumber::TryParseUInt32("4294967295", u32));
    std::uint64_t u64;
    EXPECT_TRUE(InvariantNumber::TryParseUInt64("18446744073709551615", u64));
    EXPECT_FALSE(InvariantNumber::TryParseUInt64("18446744073709551616", u64));
}

TEST(InvariantNumberTest, ParseThrowsTheRightKind) {
    EXPECT_THROW(InvariantNumber::ParseInt64("abc"), Engine::FormatError);
    try {
        InvariantNumber::ParseInt32("2147483648");
        // Reached when nothing was thrown; without it a parse that wrongly succeeds would pass
        // unnoticed.
        FAIL();
    } catch (const Engine::OverflowError& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
    }
    // "-5" is a well-formed number outside the unsigned range, hence an overflow and not a format
    // error.
    EXPECT_THROW(InvariantNumber::ParseUInt64("-5"), Engine::OverflowError);
    EXPECT_THROW(InvariantNumber::ParseDouble("1e"), Engine::FormatError);
}

// Values too large become infinity and values too small become zero, and both count as success. A
// zero mantissa stays zero whatever its exponent. "inf", "nan(1)" and "0x1p3" are spellings the C
// library's strtod accepts, so they must be refused explicitly.
TEST(InvariantNumberTest, ParseFloating) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"1e-5", true, 1e-5},
        {" -2.5E+3 ", true, -2500.0},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"+1", true, 1.0},
        {"0.1", true, 0.1},
        {"1E-05", true, 1e-5},
        {"Infinity", true, inf},
        {"-Infinity", true, -inf},
        {"1e400", true, inf},
        {"-1e400", true, -inf},
        {"1e-400", true, 0.0},
        {"0.000e999999", true, 0.0},
        {"", false, 0},
        {".", false, 0},
        {"abc", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"inf", false, 0},
        {"nan(1)", false, 0},
        {"0x1p3", false, 0},
        {"1.2.3", false, 0},
        {"1,5", false, 0},
        {"- 1", false, 0},
    };
    for (const Case& c : cases) {
        double v = 99;
        EXPECT_EQ(InvariantNumber::TryParseDouble(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // Kept out of the table because its equality check cannot match NaN.
    double nan = 0;
    EXPECT_TRUE(InvariantNumber::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    float f = 0;
    // 1e39 is an ordinary double but exceeds the largest float, about 3.4e38, so the limit applied
    // must be the one for float.
    EXPECT_TRUE(InvariantNumber::TryParseSingle("1e39", f));
    EXPECT_TRUE(std::isinf(f));
    EXPECT_EQ(InvariantNumber::ParseSingle("0.1"), 0.1f);
}

} // namespace
