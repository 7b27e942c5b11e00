/*
 * Checks colour parsing, formatting and conversion between float colours, byte colours, HSV and
 * linear space. Byte results are compared exactly, while float results go through a helper that
 * allows a small error per channel. The parsing tests compare through Color32, which relies on the
 * byte round trip that has its own exhaustive test.
 */
#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

void ExpectColor(Color expected, Color actual, float tol = 1e-4f) {
    EXPECT_NEAR(expected.r, actual.r, tol);
    EXPECT_NEAR(expected.g, actual.g, tol);
    EXPECT_NEAR(expected.b, actual.b, tol);
    EXPECT_NEAR(expected.a, actual.a, tol);
}

} // namespace

TEST(Color, ParseHtmlStringAcceptsHashHexForms) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so F80 means FF8800. Letter case does not matter, and without
    // alpha digits the colour is opaque.
    const Case cases[] = {
        {"#FF000080", {255, 0, 0, 128}},         {"#00ff00", {0, 255, 0, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}}, {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
        {"#F80", {0xFF, 0x88, 0x00, 255}},       {"#F808", {0xFF, 0x88, 0x00, 0x88}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(c.expected, Color32(parsed)) << c.text;
    }
}

TEST(Color, ParseHtmlStringRejectsMalformedTextAndKeepsOutput) {
    const char* bad[] = {"",         "#",        "FF0000",  "#GG0000",  "#FF00000", "#FF0000000",
                         " #FF0000", "#FF0000 ", "#FF-000", "##FF0000", "#0x1234"};
    for (const char* text : bad) {
        // Cyan acts as a marker: a failed parse must leave the caller's colour as it was.
        Color color = Color::Cyan;
        EXPECT_FALSE(ParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(Color::Cyan, color) << '"' << text << '"';
    }
}

TEST(Color, HtmlStringsRoundTripAndRoundHalvesToEven) {
    EXPECT_EQ("FF000080", ToHtmlStringRGBA(Color(1.0f, 0.0f, 0.0f, 0.5f))); // 127.5 -> 128
    EXPECT_EQ("00FF00", ToHtmlStringRGB(Color::Green));
    EXPECT_EQ("FFFFFF00", ToHtmlStringRGBA(Color(2.0f, 1.0f, 1.5f, -1.0f))); // clamped
    Color parsed;
    ASSERT_TRUE(ParseHtmlString("#" + ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    // Rounding to a byte moves a channel by at most half a step, which sets this tolerance.
    ExpectColor(Color(0.2f, 0.4f, 0.6f, 0.8f), parsed, 0.5f / 255.0f);
}

TEST(Color, EveryByteSurvivesColorRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        // Green counts down while the others count up, so a swapped channel would show at nearly
        // every value.
        Color32 original{b, static_cast<std::uint8_t>(255 - v), b, b};
        ASSERT_EQ(original, Color32(Color(original))) << v;
    }
}

TEST(Color, HsvConversions) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of the full circle, so magenta at 300 degrees is 5/6. For (0.5, 0.25,
    // 0.25) value is the maximum 0.5 and saturation (0.5 - 0.25) / 0.5. Greys have no hue and
    // report 0.
    const Case cases[] = {
        {Color::Red, 0.0f, 1.0f, 1.0f},
        {Color::Green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::Blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::Magenta, 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f, 1.0f), 0.0f, 0.5f, 0.5f},
        {Color::Grey, 0.0f, 0.0f, 0.5f},
        {Color::Black, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // -1 lies outside the valid range, so an output left unwritten fails the checks.
        float h = -1, s = -1, v = -1;
        RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(c.h, h, 1e-5f);
        EXPECT_NEAR(c.s, s, 1e-5f);
        EXPECT_NEAR(c.v, v, 1e-5f);
        // HSV carries no alpha, so the way back yields an opaque colour.
        ExpectColor(Color(c.rgb.r, c.rgb.g, c.rgb.b, 1.0f), HSVToRGB(h, s, v));
    }
    // Values above 1 survive by default; passing false clamps them.
    ExpectColor(Color(2.0f, 0.0f, 0.0f, 1.0f), HSVToRGB(0.0f, 1.0f, 2.0f));
    ExpectColor(Color::Red, HSVToRGB(0.0f, 1.0f, 2.0f, false));
    ExpectColor(Color::Red, HSVToRGB(1.0f, 1.0f, 1.0f)); // hue wraps
}

TEST(Color, LerpAndColourSpaces) {
    ExpectColor(Color(0.5f, 0.0f, 0.5f, 1.0f), Lerp(Color::Red, Color::Blue, 0.5f));
    // The blend factor is clamped to 1, so 7 gives the end colour.
    ExpectColor(Color::Blue, Lerp(Color::Red, Color::Blue, 7.0f));
    // 255 x 0.503 is 128.27, which becomes 128.
    EXPECT_EQ(Color32(128, 0, 0, 255), Lerp(Color32(0, 0, 0, 255), Color32(255, 0, 0, 255), 0.503f));

    Color mid(0.5f, 0.5f, 0.5f, 0.5f);
    // The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4 = 0.21404; alpha is not converted.
    ExpectColor(Color(0.21404f, 0.21404f, 0.21404f, 0.5f), mid.linear());
    ExpectColor(mid, mid.linear().gamma());
    ExpectColor(Color::White, Color::White.linear());
    EXPECT_NEAR(0.299f, Color::Red.grayscale(), 1e-6f);
}
