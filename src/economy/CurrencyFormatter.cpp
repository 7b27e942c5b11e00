/*
 * Turns a currency and an amount into inline text. GetInlineFormat asks GetCurrencyStyle and
 * GetCurrencyColor separately and puts both results into the configured format. Each lookup tests
 * the currency's runtime class, and they do not cover the same classes, so a currency can have a
 * style without a colour of its own, or the reverse.
 */
#include "economy/CurrencyFormatter.h"

#include "core/util/MiscExtensions.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/KeyParameters.h"
#include "economy/TokenParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

std::string CurrencyFormatter::GetCurrencyStyle(const CurrencyParameters* parameters) const {
    // A dynamic_cast of a null pointer yields null, so a missing currency falls through every test
    // to the empty result.
    if (dynamic_cast<const CoinBagParameters*>(parameters)) return _coinStyleTag;
    if (dynamic_cast<const KeyParameters*>(parameters)) return _keyStyleTag;
    // Tokens share one class, so the variant picks the tag.
    if (const auto* token = dynamic_cast<const TokenParameters*>(parameters)) {
        switch (token->variant) {
        case TokenVariants::Red:
            return _redStyleTag;
        case TokenVariants::Green:
            return _greenStyleTag;
        case TokenVariants::Blue:
            return _blueStyleTag;
        case TokenVariants::Yellow:
            return _yellowStyleTag;
        case TokenVariants::Purple:
            return _purpleStyleTag;
        // Packs have no single colour; leaving the switch leads to the empty style below.
        case TokenVariants::TokenPack:
            break;
        }
    }
    return {};
}

// Colour ignores the variant, so red and blue tokens look alike here.
Engine::Color CurrencyFormatter::GetCurrencyColor(const CurrencyParameters* parameters) const {
    if (dynamic_cast<const TokenParameters*>(parameters)) return _tokenColor;
    if (dynamic_cast<const CoinParameters*>(parameters)) return _coinColor;
    if (dynamic_cast<const KeyParameters*>(parameters)) return _keyColor;
    return Engine::Color::White;
}

std::string CurrencyFormatter::GetInlineFormat(const CurrencyParameters* parameters, int amount) const {
    const std::string style = GetCurrencyStyle(parameters);
    const std::string color = Core::Util::MiscExtensions::ToHex(GetCurrencyColor(parameters));
    // Argument order is fixed by the placeholders. A red token with amount 5 passes _redStyleTag,
    // the hex of _tokenColor and 5; a coin bag passes _coinStyleTag with white.
    return Engine::Format(_currencyInlineFormat, style, color, amount);
}

void CurrencyFormatter::Reflect(Engine::TypeBuilder<CurrencyFormatter>& t) {
    t.Name("CurrencyFormatter")
        .Field("_currencyInlineFormat", &CurrencyFormatter::_currencyInlineFormat)
        .Field("_keyStyleTag", &CurrencyFormatter::_keyStyleTag)
        .Field("_coinStyleTag", &CurrencyFormatter::_coinStyleTag)
        .Field("_redStyleTag", &CurrencyFormatter::_redStyleTag)
        .Field("_greenStyleTag", &CurrencyFormatter::_greenStyleTag)
        .Field("_blueStyleTag", &CurrencyFormatter::_blueStyleTag)
        .Field("_yellowStyleTag", &CurrencyFormatter::_yellowStyleTag)
        .Field("_purpleStyleTag", &CurrencyFormatter::_purpleStyleTag)
        .Field("_keyColor", &CurrencyFormatter::_keyColor)
        .Field("_coinColor", &CurrencyFormatter::_coinColor)
        .Field("_tokenColor", &CurrencyFormatter::_tokenColor);
}

} // namespace Vellgate::Economy
