/*
 * Draws a flash deal and pays its gain once the ad system reports a rewarded video. Init stores
 * the deal and the services, then draws; while _deal is empty, redraws and taps do nothing. The
 * answer callback works on its own copy of the deal, so paying and consuming do not need the cell.
 */
#include "shop/views/ShopAdFlashCell.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "shop/IAdSystem.h"

namespace Vellgate::Shop::Views {

void ShopAdFlashCell::Init(DealType deal, std::shared_ptr<IAdSystem> adSystem, UI::Core::IUISystem* ui) {
    _deal.emplace(std::move(deal));
    _adSystem = std::move(adSystem);
    _ui = ui;
    RefreshUI();
}

void ShopAdFlashCell::RefreshUI() {
    if (!_deal) return;
    const AdFlashDeal& offer = _deal->data();
    ShowLocked(_deal->isConsumed());
    if (_itemImage && offer.lootParameters) _itemImage->setSprite(offer.lootParameters->icon());
    if (_amountLabel) _amountLabel->setText(std::to_string(offer.toCurrencyItem.count()));
}

void ShopAdFlashCell::OnClick() {
    if (!_deal || !_adSystem || _deal->isConsumed()) return;
    const std::string placement = PlacementPrefix + CurrencyAssetName(_deal->data().toCurrencyItem);
    // Shared by pointer so that copies of the callback agree on whether the video has been
    // answered.
    auto answered = std::make_shared<bool>(false);
    const Engine::Handle<ShopAdFlashCell> self = this;
    _adSystem->TryPlayVideo(placement, [self, deal = *_deal, ui = _ui, placement, answered](bool rewarded) {
        if (*answered) return;
        *answered = true;
        // Time passes between the tap and the answer, so the test made at the tap is repeated
        // before paying.
        if (rewarded && !deal.isConsumed()) {
            const AdFlashDeal& offer = deal.data();
            std::shared_ptr<const Economy::Loot> loot = LootOf(offer.lootParameters, offer.toCurrencyItem.count());
            if (loot) loot->Payout(placement);
            deal.Consume();
            Celebrate(ui, {loot});
        }
        if (self) self->RefreshUI();
    });
}

// The cell adds no designer fields, so the base's registration is enough.
void ShopAdFlashCell::Reflect(Engine::TypeBuilder<ShopAdFlashCell>& t) {
    t.Name("ShopAdFlashCell").Base<ShopOfferCell>();
}

} // namespace Vellgate::Shop::Views
