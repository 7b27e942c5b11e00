// The rich-text reader: what a marked-up text shows, at which size, in
// which colour and link, and which sprites stand in it.
#include "engine/text/RichTextParser.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Checks the parser through short descriptions: Read parses a text at base size 14 with the sheets
// built here, and Describe folds the resulting elements into runs, so that a whole result compares
// as one string. The first two tables hold markup that is understood and markup that stays visible
// as text. Tests on very large input and on the final size look at the parser's Result directly.
// The last test leaves the parser aside and runs the sheets' own Check, which is stricter than
// what the parser puts up with.
TextStyleSheet Styles() {
    TextStyleSheet sheet;
    sheet.styles = {{"turquoise", "<color=#40E0D0>", "</color>"},
                    {"big", "<size=30>", "</size>"},
                    {"Star", "<sprite name=Star>", ""},
                    // Not a sheet the load check lets through: read anyway.
                    {"loop", "<style=loop>", "</style>"}};
    sheet.materials = {{"stroked", Color::Black, 0.1f}};
    return sheet;
}

// Neither sprite has a texture, since the parser looks them up by name. The sheet passes its
// Check, and the last test starts from it before spoiling it.
TextSpriteSheet Sprites() {
    TextSpriteSheet sheet;
    sheet.sprites = {{"Star", nullptr, Color::White}, {"VaultTier2", nullptr, Color::White}};
    return sheet;
}

// Runs of elements alike, each as "[size #RRGGBBAA link=id sprite=name]"
// (the parts that apply) and its characters.
std::string Describe(const RichTextParser::Result& result) {
    // The empty start value differs from every key, so the first element prints its brackets in
    // any case.
    std::string out, last;
    for (const RichTextParser::Element& e : result.elements) {
        std::string key = "[" + std::to_string(e.size);
        if (e.color) key += " #" + ToHtmlStringRGBA(*e.color);
        // A negative index means no link. A link with an empty id still prints " link=", which
        // keeps the two apart.
        if (e.link >= 0) key += " link=" + result.links[static_cast<std::size_t>(e.link)];
        if (e.sprite) key += " sprite=" + e.sprite->name;
        if (e.material) key += " material=" + e.material->name;
        key += "]";
        // The key is written when it changes, so neighbours that agree in everything share one
        // pair of brackets: two Star sprites in a row read "[14 sprite=Star]**".
        if (key != last) out += key;
        last = key;
        Utf::AppendUtf8(out, e.character == RichTextParser::SpriteCharacter ? U'*' : e.character);
    }
    return out;
}

std::string Read(std::string_view text, bool withSheets = true) {
    // Static, so they are built once and outlive every Result, whose elements point at sprites and
    // materials inside these sheets.
    static const TextStyleSheet styles = Styles();
    static const TextSpriteSheet sprites = Sprites();
    RichTextParser::Result result;
    RichTextParser::Parse(text, 14, withSheets ? &styles : nullptr, withSheets ? &sprites : nullptr, result);
    return Describe(result);
}

TEST(RichTextParserTest, ReadsEachTagTheGameWrites) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Spans of one kind nest, and closing one brings back the size or colour outside it: after
    // <size=20>a<size=30>b</size> the text is at 20 again, and after the next </size> at the base
    // of 14. Different kinds are tracked apart, so </color> may close before a <size> that was
    // opened later. A colour of six digits gets the alpha FF, sizes from 1 to 512 are taken, tag
    // names ignore case, and a close with nothing open vanishes.
    for (const Case& c : {
             Case{"plain", "[14]plain"},
             Case{"a<color=#FF0000>b</color>c", "[14]a[14 #FF0000FF]b[14]c"},
             Case{"<color=\"#ff000080\">x", "[14 #FF000080]x"},
             Case{"<color=#216dd9><size=32px>Room", "[32 #216DD9FF]Room"},
             Case{"<size=\"42px\">Hi</size>!", "[42]Hi[14]!"},
             Case{"<size=1>a<size=512>b", "[1]a[512]b"},
             Case{"<size=20>a<size=30>b</size>c</size>d", "[20]a[30]b[20]c[14]d"},
             // Each kind closes its own innermost span.
             Case{"<color=#00FF00><size=20>a</color>b</size>c", "[20 #00FF00FF]a[20]b[14]c"},
             Case{"</color></size></style></link>x", "[14]x"},
             Case{"<COLOR=#FF0000>x</Color>y", "[14 #FF0000FF]x[14]y"},
             Case{"3<style=turquoise>/5</style>", "[14]3[14 #40E0D0FF]/5"},
             Case{"<style=\"big\">B</style=big>b", "[30]B[14]b"},
             Case{"<style=Star><style=Star>", "[14 sprite=Star]**"},
             Case{"<sprite name=VaultTier2><sprite name=\"Star\">", "[14 sprite=VaultTier2]*[14 sprite=Star]*"},
             Case{"<size=20><sprite name=Star>", "[20 sprite=Star]*"},
             Case{"<link=\"https://example.org/a?b=1\">x</link>y<link>z",
                  "[14 link=https://example.org/a?b=1]x[14]y[14 link=]z"},
             Case{"<link=a>x<link=b>y</link>z", "[14 link=a]x[14 link=b]y[14]z"},
             Case{"<size=20>a\nb</size>\n", "[20]a\nb[14]\n"},
             Case{"<material=\"stroked\">a</material>b", "[14 material=stroked]a[14]b"},
             // Unclosed, a material runs to the end, over other spans.
             Case{"<MATERIAL=stroked>a<color=#FF0000>b", "[14 material=stroked]a[14 #FF0000FF material=stroked]b"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(c.text), c.shown);
    }
}

TEST(RichTextParserTest, WhatDoesNotReadIsShownAsWritten) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A tag that fails in any part is kept whole as text and opens nothing, yet a well-formed
    // close after it is still swallowed: "<style=nope>x</style>" shows "<style=nope>x". The loop
    // case only looks untouched. The outer tag is read and replaced by the style's own markup,
    // whose style tags are then shown as plain text around the "x".
    for (const Case& c : {
             Case{"<b>bold</b>", "[14]<b>bold</b>"},
             Case{"<font=\"Bold\">x</font>", "[14]<font=\"Bold\">x</font>"},
             Case{"a < b > c", "[14]a < b > c"},
             Case{"<>", "[14]<>"},
             Case{"</>", "[14]</>"},
             Case{"<color=#FF0000", "[14]<color=#FF0000"},
             Case{"<color=#GG0000>x", "[14]<color=#GG0000>x"},
             Case{"<color=red>x", "[14]<color=red>x"},
             Case{"<color=\"#FF0000>x", "[14]<color=\"#FF0000>x"},
             Case{"<color>x", "[14]<color>x"},
             Case{"<size=0>x", "[14]<size=0>x"},
             Case{"<size=513>x", "[14]<size=513>x"},
             Case{"<size=-5>x", "[14]<size=-5>x"},
             Case{"<size=12.5px>x", "[14]<size=12.5px>x"},
             Case{"<size=50%>x", "[14]<size=50%>x"},
             Case{"<style=nope>x</style>", "[14]<style=nope>x"},
             Case{"<material=nope>x</material>", "[14]<material=nope>x"},
             Case{"<material>x", "[14]<material>x"},
             Case{"<sprite name=Moon>", "[14]<sprite name=Moon>"},
             Case{"<sprite=Star>", "[14]<sprite=Star>"},
             Case{"<sprite name=Star tint=1>", "[14]<sprite name=Star tint=1>"},
             Case{"</color x>", "[14]</color x>"},
             // A '<' before the '>' starts the tag over.
             Case{"<<color=#FF0000>>", "[14]<[14 #FF0000FF]>"},
             // A style never reads style tags of its own markup.
             Case{"<style=loop>x</style>", "[14]<style=loop>x</style>"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(c.text), c.shown);
    }
    // Without sheets the style, material and sprite tags are text (a
    // close, with none open, does nothing); the rest reads.
    EXPECT_EQ(Read("<style=turquoise>a</style><material=stroked><sprite name=Star><color=#FF0000>b", false),
              "[14]<style=turquoise>a<material=stroked><sprite name=Star>[14 #FF0000FF]b");
}

TEST(RichTextParserTest, HugeAndHostileTextsAreReadWhole) {
    // One Result serves all the calls; the exact counts below hold because Parse replaces what the
    // one before left in it.
    RichTextParser::Result result;
    // Many starts without an end, and many starts before one end: each
    // '<' is text (and the reading stays linear, or this would not end).
    for (const std::string& text : {std::string(200000, '<'), std::string(100000, '<') + "a>"}) {
        // Every character must come out as an element of its own, the final '>' included, since
        // "<a>" is no known tag.
        RichTextParser::Parse(text, 14, nullptr, nullptr, result);
        EXPECT_EQ(result.elements.size(), text.size());
    }
    std::string opens;
    for (int i = 0; i < 50000; ++i)
        opens += "<color=";
    RichTextParser::Parse(opens + "#FF0000>x", 14, nullptr, nullptr, result);
    // The 50000 starts are 7 characters each, 350000 in all. The last one joins up with "#FF0000>"
    // into a tag, which leaves 349993 characters of text and the "x": 349994 elements.
    ASSERT_EQ(result.elements.size(), opens.size() - 7 + 1) << "only the last one closes";
    EXPECT_EQ(result.elements.back().color, Color(1, 0, 0, 1));

    // Deep nesting reads and unwinds.
    std::string deep;
    // Each round opens two spans, so 20000 are open at the "x". The closing loop takes them in
    // reverse order, the colour before the size.
    for (int i = 0; i < 10000; ++i)
        deep += "<size=20><color=#FF0000>";
    deep += "x";
    for (int i = 0; i < 10000; ++i)
        deep += "</color></size>";
    deep += "y";
    RichTextParser::Parse(deep, 14, nullptr, nullptr, result);
    // Tags make no elements, so the "x" and the "y" are all there is; the "y" must be back at the
    // base size with no colour.
    ASSERT_EQ(result.elements.size(), 2u);
    EXPECT_EQ(result.elements[0].size, 20);
    EXPECT_EQ(result.elements[1].size, 14);
    EXPECT_FALSE(result.elements[1].color.has_value());
}

// The elements alone cannot tell this size: in the second text the last element has size 20
// although the text ends at 14, and an empty text has no element. A label needs it for the height
// of an empty last line.
TEST(RichTextParserTest, TheSizeAtTheEndIsKept) {
    RichTextParser::Result result;
    RichTextParser::Parse("<size=20>a", 14, nullptr, nullptr, result);
    EXPECT_EQ(result.endSize, 20);
    RichTextParser::Parse("<size=20>a</size>", 14, nullptr, nullptr, result);
    EXPECT_EQ(result.endSize, 14);
    RichTextParser::Parse("", 14, nullptr, nullptr, result);
    EXPECT_TRUE(result.elements.empty());
    EXPECT_EQ(result.endSize, 14);
}

TEST(TextSheetTest, TheLoadCheckRefusesNamelessDoubledAndNestedStylesAndMaterials) {
    struct Case {
        std::vector<TextStyle> styles;
        bool valid;
    };
    // A style's markup may not contain a style tag, in its opening or its closing part and in any
    // case of letters. A name must be present and unique.
    for (const Case& c : {
             Case{{{"turquoise", "<color=#40E0D0>", "</color>"}, {"big", "<size=30>", "</size>"}}, true},
             Case{{{"", "<color=#40E0D0>", "</color>"}}, false},
             Case{{{"a", "", ""}, {"a", "", ""}}, false},
             Case{{{"a", "<style=b>", ""}}, false},
             Case{{{"a", "", "</STYLE>"}}, false},
             // Only the style tag itself: other tags starting so are fine.
             Case{{{"a", "<styles>", ""}}, true},
         }) {
        // A new sheet for each case, so nothing from an earlier one can decide the result.
        TextStyleSheet sheet;
        sheet.styles = c.styles;
        if (c.valid) EXPECT_NO_THROW(sheet.Check());
        else EXPECT_THROW(sheet.Check(), InvalidDataError);
    }
    struct MaterialCase {
        std::vector<TextMaterial> materials;
        bool valid;
    };
    // Zero is accepted as the last value and a negative one is refused; names follow the same rule
    // as for styles.
    for (const MaterialCase& c : {
             MaterialCase{{{"stroked", Color::Black, 0.1f}, {"plain", Color::Black, 0.0f}}, true},
             MaterialCase{{{"", Color::Black, 0.1f}}, false},
             MaterialCase{{{"a", Color::Black, 0.1f}, {"a", Color::White, 0.2f}}, false},
             MaterialCase{{{"a", Color::Black, -0.1f}}, false},
         }) {
        TextStyleSheet sheet;
        sheet.materials = c.materials;
        if (c.valid) EXPECT_NO_THROW(sheet.Check());
        else EXPECT_THROW(sheet.Check(), InvalidDataError);
    }
    TextSpriteSheet sprites = Sprites();
    EXPECT_NO_THROW(sprites.Check());
    sprites.sprites.push_back({"Star", nullptr, Color::White});
    EXPECT_THROW(sprites.Check(), InvalidDataError);
    // The list is replaced, not added to, so the doubled "Star" is gone and the empty name alone
    // causes the error.
    sprites.sprites = {{"", nullptr, Color::White}};
    EXPECT_THROW(sprites.Check(), InvalidDataError);
}

} // namespace
