/*
 * Compares formatted text with fixed expected strings, first for single numbers and then for whole
 * texts with {index,width:format} items. The number tests are tables whose rows go through Check
 * and One to FormatValue; the later ones call Format, FormatTo and TryFormatTo, which read the
 * braces and pick their arguments by index. Failure is covered as well: Format throws FormatError
 * on bad text, while TryFormatTo returns false and leaves the output as it was.
 */
#include "engine/base/TextFormat.h"

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using Engine::Format;
using Engine::FormatArg;

namespace {

std::string One(const FormatArg& value, std::string_view format) {
    std::string out;
    Engine::FormatValue(out, value, format);
    return out;
}

// The argument keeps the type it was written with, which decides the result: -1 with X is FFFF for
// an int16 and FFFFFFFF for an int.
struct NumberCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

void Check(std::initializer_list<NumberCase> cases) {
    for (const NumberCase& c : cases)
        EXPECT_EQ(One(c.value, c.format), c.expected) << "format " << c.format;
}

// Sign and grouping follow the rounded value: -0.4 becomes 0 with no minus, and 999999.999 carries
// over into a seventh digit. INT64_MIN has no positive counterpart in 64 bits, so plain negation
// would overflow.
TEST(TextFormatTest, GroupedNumbers) {
    Check({
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {1234.5, "N0", "1,235"},
        {-0.4, "N0", "0"},
        {1234.5678, "N", "1,234.57"},
        {999999.999, "N2", "1,000,000.00"},
        {0.05, "N1", "0.1"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
    });
}

// The double nearest 2.675 lies slightly below it, and only the cut to 15 digits makes it a tie. A
// float is taken to 7 digits, so a third with F9 is 0.3333333 followed by two zeros.
TEST(TextFormatTest, FixedAndRounding) {
    Check({
        {3.14159, "F2", "3.14"},
        {2.675, "F2", "2.68"}, // decided on 15 digits, then half away from zero
        {0.5, "F0", "1"},
        {1.5, "F0", "2"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {-0.001, "F2", "0.00"},
        {7, "F2", "7.00"},
        {1e20, "F0", "100000000000000000000"},
        {1.0f / 3.0f, "F9", "0.333333300"},
        {0.125, "F", "0.13"},
    });
}

TEST(TextFormatTest, IntegerSpecificFormats) {
    Check({
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {12345, "D3", "12345"},
        {255, "X2", "FF"},
        {10, "X2", "0A"},
        {171, "x", "ab"},
        {static_cast<std::uint8_t>(5), "X2", "05"},
        {-1, "X", "FFFFFFFF"},
        {static_cast<std::int16_t>(-1), "X", "FFFF"},
        {-1LL, "X", "FFFFFFFFFFFFFFFF"},
        {42, "G", "42"},
        {12345, "G3", "1.23E+04"},
        {42, "R", "42"},
    });
    EXPECT_EQ(Format("#{0:X2}{1:X2}{2:X2}", 255, 128, 0), "#FF8000");
    EXPECT_THROW(One(1.5, "D2"), Engine::FormatError);
    EXPECT_THROW(One(1.5, "X2"), Engine::FormatError);
    EXPECT_THROW(One(1, "Q"), Engine::FormatError);
}

// G turns to an exponent when the number needs more integer digits than the precision: with G4,
// 123.456 stays 123.5 but 123456 becomes 1.235E+05. Its exponent has at least two digits, that of
// E at least three.
TEST(TextFormatTest, PercentScientificGeneral) {
    Check({
        {0.5, "P0", "50 %"},
        {0.125, "P1", "12.5 %"},
        {0.255, "P0", "26 %"},
        {-0.5, "P0", "-50 %"},
        {12.5, "P0", "1,250 %"},
        {0.1f, "P0", "10 %"},
        {12345.678, "E2", "1.23E+004"},
        {1.0, "E", "1.000000E+000"},
        {-0.00012, "e1", "-1.2e-004"},
        {0.0, "E2", "0.00E+000"},
        {0.1 + 0.2, "G", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1 + 0.2, "G17", "0.30000000000000004"},
        {123.456, "G4", "123.5"},
        {123456.0, "G4", "1.235E+05"},
        {1e-5, "g", "1e-05"},
        {1e7f, "G", "1E+07"},
        {std::numeric_limits<double>::quiet_NaN(), "N2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
    });
}

// Up to three sections serve positive, negative and zero values. The choice follows the rounded
// value, so 0.001 with one decimal prints zero, and the negative section supplies its own sign or
// brackets. Two commas after the last digit place divide by 1000 twice: 1234567890 becomes
// 1234.56789 and prints as 1,235.
TEST(TextFormatTest, CustomNumberFormats) {
    Check({
        {1.005, "0.##", "1.01"},
        {2.5, "0.##", "2.5"},
        {-0.004, "0.##", "0"},
        {2.0, "0.##", "2"},
        {2.25, "0.0", "2.3"},
        {0.05, "0.#", "0.1"},
        {12.34, "0.#", "12.3"},
        {0.5, "0", "1"},
        {7, "00", "07"},
        {123, "00", "123"},
        {1.23456789, "0.0000000", "1.2345679"},
        {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},
        {999.6, "#,0", "1,000"},
        {-1234.5, "#,0", "-1,235"},
        {0.25, "0%", "25%"},
        {1234567890, "#,##0,,", "1,235"},
        {-1.5, "0.00;(0.00)", "(1.50)"},
        {1.5, "0.00;(0.00)", "1.50"},
        {0.0, "0.0;-0.0;'zero'", "zero"},
        {0.001, "0.0;-0.0;'zero'", "zero"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {42, "'#'0 \\# \"x\"", "#42 # x"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {5, "0 items", "5 items"},
        // A signed whole percentage: the point without digits after it writes nothing.
        {0.5f, "+0.%;-0.%", "+50%"},
        {0.25, "+0.%;-0.%", "+25%"},
        {-0.1, "+0.%;-0.%", "-10%"},
        {0.0, "+0.%;-0.%", "+0%"},
        {0.255, "+0.%;-0.%", "+26%"},
    });
}

TEST(TextFormatTest, CompositeItemsAndAlignment) {
    EXPECT_EQ(Format("{0} of {1:N0}", 3, 12000), "3 of 12,000");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,3}]", "abcd"), "[abcd]");
    EXPECT_EQ(Format("[{0, -6:N0}]", 1234), "[1,234 ]");
    // The two bytes are one UTF-8 character, and the width counts characters, so three spaces are
    // added.
    EXPECT_EQ(Format("[{0,4}]", "\xC3\xA9"), "[   \xC3\xA9]");
    EXPECT_EQ(Format("{{0}} {0}", 1), "{0} 1");
    // Doubled braces stand for one: of the three opening ones, the first two are text and the
    // third starts the item.
    EXPECT_EQ(Format("({0}: {{{1}}})", "a", "b"), "(a: {b})");
    EXPECT_EQ(Format("{1}{0}{1}", "x", "y"), "yxy");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, false, 'c', static_cast<const char*>(nullptr)), "True False c ");
    EXPECT_EQ(Format("{0:N0} {1}", 2.5f, std::string("s")), "3 s");
    EXPECT_EQ(Format("plain"), "plain");
    EXPECT_EQ(Format("+{0:P0}", 0.15), "+15 %");
    // The US pattern puts the percent sign right after the number; without a given culture, a
    // space comes between.
    EXPECT_EQ(Format(Engine::NumberFormatInfo::EnglishUnitedStates(), "+{0:P0}", 0.15f), "+15%");
    EXPECT_EQ(Format(Engine::NumberFormatInfo::EnglishUnitedStates(), "{0:P1} {1:P0} {2:N0}", -0.125, 0.005, 1234.5),
              "-12.5% 1% 1,235");
    EXPECT_EQ(Format(Engine::NumberFormatInfo::Invariant(), "{0:P0}", 1.2), "120 %");
    EXPECT_EQ(Format("{0:0.0}%", 12.25), "12.3%");
}

TEST(TextFormatTest, DatesAndSpansInItems) {
    const Engine::DateTime d(2021, 3, 4, 5, 6, 7, 123);
    EXPECT_EQ(Format("{0:HH:mm:ss:ffff} {1} [{2}] {3}", d, "Info", "Tag", "msg"), "05:06:07:1230 Info [Tag] msg");
    EXPECT_EQ(Format("log-{0:yyyy.MM.dd-HH.mm.ss}.log", d), "log-2021.03.04-05.06.07.log");
    EXPECT_EQ(Format("From {0:s} to {1:s}", d, d.AddDays(1)), "From 2021-03-04T05:06:07 to 2021-03-05T05:06:07");
    const Engine::TimeSpan up(3, 4, 5, 6, 0);
    // The % makes a lone letter a custom pattern; by itself it would be read as the name of a
    // standard format.
    EXPECT_EQ(Format("{0:%d}d {0:%h}h {0:%m}m {0:%s}s", up), "3d 4h 5m 6s");
    EXPECT_EQ(Format("{0}", up), "3.04:05:06");
    EXPECT_EQ(Format("{0:hh\\:mm\\:ss}", up), "04:05:06");
}

TEST(TextFormatTest, MalformedTextThrows) {
    // An argument is passed for index 0, so these fail because of their braces or item syntax.
    const char* bad[] = {"{",     "}",     "a } b", "{0",    "{a}",  "{0,}",   "{0,-}",
                         "{0:N0", "{0:{}", "{ 0}",  "{0,x}", "{-1}", "{0:a{b}"};
    for (const char* text : bad) {
        try {
            Format(text, 1);
            ADD_FAILURE() << text;
        } catch (const Engine::FormatError& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << text;
        }
    }
    // Well-formed items whose index has no argument get a different message, also when the index
    // is as large as 1000000 or an earlier item was fine.
    for (const char* text : {"{2}", "{0}{2}", "{1000000}"}) {
        try {
            Format(text, "only", "two");
            ADD_FAILURE() << text;
        } catch (const Engine::FormatError& e) {
            EXPECT_STREQ(e.what(),
                         "Index (zero based) must be greater than or equal to zero and less than the size of the "
                         "argument list.")
                << text;
        }
    }
    EXPECT_THROW(Format("{0}"), Engine::FormatError);
}

TEST(TextFormatTest, TryFormatToReportsInsteadOfThrowing) {
    const FormatArg args[] = {FormatArg(12)};
    for (const char* text : {"{0", "a } b", "{1}", "{0:N0"}) {
        std::string out = "kept";
        std::string error;
        EXPECT_FALSE(Engine::TryFormatTo(out, text, args, &error)) << text;
        EXPECT_EQ(out, "kept") << "a half-written text is taken back: " << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string out = "x=";
    // The error text is optional, and on success the result is appended to what the string held.
    EXPECT_TRUE(Engine::TryFormatTo(out, "{0}m", args));
    EXPECT_EQ(out, "x=12m");
}

TEST(TextFormatTest, FormatToAppends) {
    std::string out = "x=";
    Engine::FormatTo(out, "{0:N0}", 1000);
    Engine::FormatTo(out, ", y={0}", 2);
    EXPECT_EQ(out, "x=1,000, y=2");
}

} // namespace
