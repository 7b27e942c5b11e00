#pragma once
// The price a real-money cell shows: the store's price text when the price
// label's font can draw every character of it, otherwise the numeric price,
// a space and the currency code ("{price} {currency}"), so a currency sign
// the font lacks never shows as boxes. Without a price or currency from
// the store the store's text is kept.

#include <string>

namespace Engine {
class Label;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Shop::Services {
class InAppItem;
}

namespace Vellgate::Shop::Views {

class ShopPriceText {
public:
    ShopPriceText() = delete;

    static std::string For(const Engine::Label& priceLabel, const Services::InAppItem& item,
                           const Localization::IStrings& strings);
};

} // namespace Vellgate::Shop::Views
