/*
 * Tries the preferred price text first and returns at the first form that can be used; the label
 * is only queried, never changed.
 */
#include "shop/views/ShopPriceText.h"

#include "engine/text/GlyphCoverage.h"
#include "engine/text/Label.h"
#include "shop/services/InAppItem.h"

namespace Vellgate::Shop::Views {

std::string ShopPriceText::For(const Engine::Label& priceLabel, const Services::InAppItem& item,
                               const Localization::IStrings& strings) {
    std::string text = item.localizedPrice(strings);
    if (Engine::GlyphCoverage::Covers(priceLabel, text)) return text;
    // Both values are dereferenced next, so both must be present.
    if (!item.price() || !item.currency()) return text;
    return *item.price() + " " + *item.currency();
}

} // namespace Vellgate::Shop::Views
