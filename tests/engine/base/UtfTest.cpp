#include "engine/base/Utf.h"

#include <gtest/gtest.h>

namespace {

using Engine::Utf;

TEST(UtfTest, WellFormedTextRoundTrips) {
    // ASCII, 2-, 3- and 4-byte sequences; U+1F600 needs a surrogate pair.
    const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string utf16 = u"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(Utf::ToUtf16(utf8), utf16);
    EXPECT_EQ(Utf::ToUtf8(utf16), utf8);
    EXPECT_EQ(Utf::Utf16Length(utf8), 5u);
    EXPECT_EQ(Utf::Utf8Length(utf16), utf8.size());
    EXPECT_TRUE(Utf::IsValidUtf8(utf8));
    EXPECT_TRUE(Utf::IsValidUtf16(utf16));
    // Boundaries of each encoding length.
    const std::u16string edges = u"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(Utf::ToUtf16(Utf::ToUtf8(edges)), edges);
    EXPECT_TRUE(Utf::IsValidUtf8("\xEF\xBF\xBD")) << "a genuine U+FFFD is valid";
}

TEST(UtfTest, IllFormedUtf8BecomesOneReplacementPerMaximalSubpart) {
    struct Case {
        const char* name;
        std::string input;
        std::u16string expected;
    };
    const Case cases[] = {
        {"lone continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated 3-byte at end", "a\xE2\x82", u"a\uFFFD"},
        {"truncated 3-byte mid text", "\xE2\x82z", u"\uFFFDz"},
        {"truncated 4-byte", "\xF0\x9F\x98z", u"\uFFFDz"},
        {"overlong 2-byte NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"overlong 3-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"overlong 4-byte", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead bytes", "\xF5\xFF", u"\uFFFD\uFFFD"},
        {"lead then lead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::ToUtf16(c.input), c.expected) << c.name;
        EXPECT_EQ(Utf::Utf16Length(c.input), c.expected.size()) << c.name;
        EXPECT_FALSE(Utf::IsValidUtf8(c.input)) << c.name;
    }
}

TEST(UtfTest, LoneSurrogatesBecomeReplacement) {
    const std::u16string cases[] = {std::u16string(1, u'\xD800'), std::u16string(1, u'\xDC00'),
                                    std::u16string{u'\xD83D', u'x'}, std::u16string{u'\xDE00', u'\xD83D'}};
    for (const auto& s : cases) {
        EXPECT_FALSE(Utf::IsValidUtf16(s));
        std::string utf8 = Utf::ToUtf8(s);
        EXPECT_TRUE(Utf::IsValidUtf8(utf8));
        EXPECT_NE(utf8.find("\xEF\xBF\xBD"), std::string::npos);
        EXPECT_EQ(Utf::Utf8Length(s), utf8.size());
    }
    EXPECT_EQ(Utf::ToUtf8(std::u16string{u'\xD83D', u'x'}), "\xEF\xBF\xBDx");
}

TEST(UtfTest, DecodeNextWalksCodePoints) {
    const std::string utf8 = "a\xF0\x9F\x98\x80\x80"
                             "b";
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();)
        points.push_back(Utf::DecodeNext(utf8, i));
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'\U0001F600', Utf::ReplacementCharacter, U'b'}));

    const std::u16string utf16 = u"a\U0001F600b";
    points.clear();
    for (std::size_t i = 0; i < utf16.size();)
        points.push_back(Utf::DecodeNext(utf16, i));
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'\U0001F600', U'b'}));

    std::string out;
    Utf::AppendUtf8(out, 0xD800);
    Utf::AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
