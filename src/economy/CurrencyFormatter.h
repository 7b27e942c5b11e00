#pragma once
// A data asset for views that write currency amounts inline in rich text:
// the style tag and colour of a currency kind, and the inline format with
// the tag as "{0}", the colour as "{1}" ("#RRGGBB", alpha dropped) and the
// amount as "{2}".
//
// Styles: coin bags take the coin style, keys the key style, tokens the
// style of their colour; anything else (a token pack, other kinds, no
// kind) none. Colours: tokens (packs too) the token colour, coins the coin
// colour, keys the key colour, anything else white. Coins and coin bags
// differ on purpose: the coin style belongs to bags, the colour to coins.
//
// Fails: a malformed inline format throws FormatError.

#include "engine/base/Color.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class CurrencyParameters;

class CurrencyFormatter {
public:
    std::string _currencyInlineFormat;
    std::string _keyStyleTag;
    std::string _coinStyleTag;
    std::string _redStyleTag;
    std::string _greenStyleTag;
    std::string _blueStyleTag;
    std::string _yellowStyleTag;
    std::string _purpleStyleTag;
    Engine::Color _keyColor = Engine::Color::White;
    Engine::Color _coinColor = Engine::Color::White;
    Engine::Color _tokenColor = Engine::Color::White;

    std::string GetInlineFormat(const CurrencyParameters* parameters, int amount) const;
    std::string GetCurrencyStyle(const CurrencyParameters* parameters) const;
    Engine::Color GetCurrencyColor(const CurrencyParameters* parameters) const;

    static void Reflect(Engine::TypeBuilder<CurrencyFormatter>& t);
};

} // namespace Vellgate::Economy
