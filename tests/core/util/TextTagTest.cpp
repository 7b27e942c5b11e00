/*
 * Checks the exact markup that the color, font, size and style tags put around a text. The tags
 * share the TextTag base, so one table can run them all through Apply, and nesting is done by
 * feeding one result into the next tag. ApplyEscaped is the variant for text from outside, where
 * markup in the input must stay plain text.
 */
#include "core/util/TextColorTag.h"
#include "core/util/TextFontTag.h"
#include "core/util/TextSizeTag.h"
#include "core/util/TextStyleTag.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Vellgate::Core::Util;

TEST(TextTagTest, EachTagWrapsItsInput) {
    struct Case {
        std::shared_ptr<TextTag> tag;
        const char* input;
        const char* expected;
    };
    // Alpha doesn't reach the markup, so half-transparent red is still #FF0000. A material given
    // as an empty string is written out, while an omitted one leaves the attribute away. The input
    // "{0}" comes back as it is, since the text isn't used as a format.
    const Case cases[] = {
        {std::make_shared<TextColorTag>(Engine::Color::Red), "Hi", R"(<color="#FF0000">Hi</color>)"},
        {std::make_shared<TextColorTag>(Engine::Color(1, 0, 0, 0.5f)), "Hi", R"(<color="#FF0000">Hi</color>)"},
        {std::make_shared<TextFontTag>("Bold"), "Hi", R"(<font="Bold">Hi</font>)"},
        {std::make_shared<TextFontTag>("Bold", "Glow"), "Hi", R"(<font="Bold" material="Glow">Hi</font>)"},
        {std::make_shared<TextFontTag>("Bold", ""), "Hi", R"(<font="Bold" material="">Hi</font>)"},
        {std::make_shared<TextSizeTag>(42), "Hi", R"(<size="42px">Hi</size>)"},
        {std::make_shared<TextStyleTag>("InlineBonusEffect"), "+5%", "<style=InlineBonusEffect>+5%</style>"},
        {std::make_shared<TextSizeTag>(10), "", R"(<size="10px"></size>)"},
        {std::make_shared<TextSizeTag>(10), "{0}", R"(<size="10px">{0}</size>)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tag->Apply(c.input), c.expected);
    }
}

TEST(TextTagTest, TagsNestInTheOrderApplied) {
    const TextSizeTag size(42);
    const TextColorTag color(Engine::Color::Green);
    EXPECT_EQ(color.Apply(size.Apply("Hi")), R"(<color="#00FF00"><size="42px">Hi</size></color>)");
}

TEST(TextTagTest, OutsideTextCannotOpenTags) {
    const TextStyleTag style("PlayerName");
    // Just the "<" is wrapped in noparse, since a ">" opens nothing by itself. That also breaks up
    // a closing noparse tag in the input, which could otherwise end the protection early.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann", "<style=PlayerName>Ann</style>"},
        {"<size=500>x", "<style=PlayerName><noparse><</noparse>size=500>x</style>"},
        {"</noparse><b>", "<style=PlayerName><noparse><</noparse>/noparse><noparse><</noparse>b></style>"},
        {"a > b", "<style=PlayerName>a > b</style>"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(style.ApplyEscaped(input), expected) << input;
    }
}

} // namespace
