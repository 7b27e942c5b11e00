// The inline currency formats: style tags and colours by kind.
#include "economy/CurrencyFormatter.h"

#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/KeyParameters.h"
#include "economy/TokenParameters.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

using namespace Vellgate::Economy;
using Engine::Color;

namespace {

// Checks which style tag and colour a currency formatter picks for a kind of currency, and the
// inline text it builds from them. One helper fills the formatter with tags and colours that all
// differ, so a wrong pick shows up as another field's value. The tests copy or read that formatter
// and pass the kinds as plain pointers, null included.
CurrencyFormatter Formatter() {
    CurrencyFormatter f;
    f._currencyInlineFormat = "<style={0}><color={1}>{2}</color></style>";
    f._keyStyleTag = "key";
    f._coinStyleTag = "bag";
    f._redStyleTag = "red";
    f._greenStyleTag = "green";
    f._blueStyleTag = "blue";
    f._yellowStyleTag = "yellow";
    f._purpleStyleTag = "purple";
    f._keyColor = Color(0, 0.5f, 1, 0.3f);
    f._coinColor = Color(1, 0.8f, 0, 1);
    f._tokenColor = Color(0.6f, 0.2f, 1, 1);
    return f;
}

TEST(CurrencyFormatterTest, StylesAndColoursByKind) {
    const CurrencyFormatter f = Formatter();
    CoinParameters coins;
    CoinBagParameters bag;
    KeyParameters keys;
    TokenParameters red, purple, pack;
    red.variant = TokenVariants::Red;
    purple.variant = TokenVariants::Purple;
    pack.variant = TokenVariants::TokenPack;
    struct Case {
        const char* name;
        const CurrencyParameters* kind;
        std::string style;
        Color color;
    };
    // A bag takes its tag from _coinStyleTag but stays white, while loose coins take _coinColor
    // and no tag, so the two coin settings belong to different kinds.
    const Case cases[] = {
        {"coins: the coin colour, no style", &coins, "", f._coinColor},
        {"coin bag: the coin style, white", &bag, "bag", Color::White},
        {"keys", &keys, "key", f._keyColor},
        {"red token", &red, "red", f._tokenColor},
        {"purple token", &purple, "purple", f._tokenColor},
        {"token pack: the token colour, no style", &pack, "", f._tokenColor},
        {"no kind", nullptr, "", Color::White},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.GetCurrencyStyle(c.kind), c.style) << c.name;
        EXPECT_EQ(f.GetCurrencyColor(c.kind), c.color) << c.name;
    }
}

TEST(CurrencyFormatterTest, TheInlineFormatWritesTheColourAsSixHexDigits) {
    const CurrencyFormatter f = Formatter();
    KeyParameters keys;
    // Green is 0.5, and 0.5 times 255 is 127.5, written as 80 (128). The key colour's alpha of 0.3
    // does not appear.
    EXPECT_EQ(f.GetInlineFormat(&keys, 25), "<style=key><color=#0080FF>25</color></style>");
    CurrencyFormatter broken = f;
    // The format gets three values, {0} to {2}, so {3} has nothing to stand for.
    broken._currencyInlineFormat = "{3}";
    EXPECT_THROW((void)broken.GetInlineFormat(&keys, 1), Engine::FormatError);
}

} // namespace
