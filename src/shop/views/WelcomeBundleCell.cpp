/*
 * Draws the welcome bundle's title, three amounts and price from the item the base cell holds.
 * RefreshUI keeps nothing between calls and works out each text anew. The copy constructor and
 * OnCloned work as a pair to give an instantiated cell its labels.
 */
#include "shop/views/WelcomeBundleCell.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "economy/WelcomePackLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "shop/services/InAppItem.h"
#include "shop/views/ShopPriceText.h"

namespace Vellgate::Shop::Views {

namespace {
const std::shared_ptr<Core::Logging::Log>& log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("WelcomeBundleCell");
    return instance;
}

// A label the designer left unset is skipped.
void SetAmount(Engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}
} // namespace

WelcomeBundleCell::WelcomeBundleCell(const WelcomeBundleCell& other)
    : InAppCurrencyCell(other), _titleLabel(other._titleLabel), _coinLabel(other._coinLabel),
      _tokenLabel(other._tokenLabel) {}

void WelcomeBundleCell::RefreshUI() {
    const Services::InAppItem* bundle = item();
    if (!bundle) return;
    const Localization::IStrings* texts = strings();
    // Shows the key itself when there are no strings or no entry for it.
    if (_titleLabel) _titleLabel->setText(texts ? texts->Get(TitleKey).value_or(TitleKey) : TitleKey);
    // The list is tested before its first reward is read. A reward of another kind makes the cast
    // null, so both cases end in the error branch.
    const auto* pack = bundle->loot.empty()
                           ? nullptr
                           : dynamic_cast<const Economy::WelcomePackLootParameters*>(bundle->loot[0].parameters());
    // Index 2 is read below, so fewer than three rewards are refused; a fourth or later one is
    // accepted but not shown.
    if (pack && pack->loot().size() >= 3) {
        using Core::Util::NumberExtensions;
        SetAmount(_amountLabel, NumberExtensions::ToStringWithThousandSeparator(pack->loot()[0].amount()));
        SetAmount(_coinLabel, NumberExtensions::ToStringWithThousandSeparator(pack->loot()[1].amount()));
        SetAmount(_tokenLabel, NumberExtensions::ToStringWithThousandSeparator(pack->loot()[2].amount()));
    } else {
        log()->Error("The welcome bundle " + bundle->productId + " does not pay a welcome pack of three rewards");
        // Clearing keeps amounts from an earlier draw from standing beside broken data.
        SetAmount(_amountLabel, {});
        SetAmount(_coinLabel, {});
        SetAmount(_tokenLabel, {});
    }
    // ShopPriceText needs the strings by reference; without them the price keeps its previous
    // text.
    if (_priceLabel && texts) {
        // The store's text is shown as written, never read as markup.
        _priceLabel->setRichText(false);
        _priceLabel->setText(ShopPriceText::For(*_priceLabel, *bundle, *texts));
    }
}

void WelcomeBundleCell::OnCloned(const Engine::CloneMap& map) {
    InAppCurrencyCell::OnCloned(map);
    // The copy constructor took over the source's label pointers; the clone map now replaces each
    // of them.
    _titleLabel = map.Map(_titleLabel);
    _coinLabel = map.Map(_coinLabel);
    _tokenLabel = map.Map(_tokenLabel);
}

void WelcomeBundleCell::Reflect(Engine::TypeBuilder<WelcomeBundleCell>& t) {
    t.Name("WelcomeBundleCell")
        .Base<InAppCurrencyCell>()
        .Field("_titleLabel", &WelcomeBundleCell::_titleLabel)
        .Field("_coinLabel", &WelcomeBundleCell::_coinLabel)
        .Field("_tokenLabel", &WelcomeBundleCell::_tokenLabel);
}

} // namespace Vellgate::Shop::Views
