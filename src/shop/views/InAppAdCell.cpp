/*
 * Draws a rewarded-video offer and handles its tap, reading uses, end time and reward through the
 * callbacks in Offer, so the same code serves key and coin offers. Init stores the offer and the
 * services and draws once; later redraws ask the callbacks again. A tap gives the ad system an
 * answer callback with its own copy of the offer, which lets it consume, pay and celebrate without
 * the cell. Only the final redraw needs the cell to be there still.
 */
#include "shop/views/InAppAdCell.h"

#include "core/util/NumberExtensions.h"
#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "shop/IAdSystem.h"
#include "shop/ShopOfferRecords.h"
#include "ui/core/Countdown.h"

namespace Vellgate::Shop::Views {

// _offer, _adSystem and _ui are left out, so a copy draws nothing and ignores taps until its own
// Init.
InAppAdCell::InAppAdCell(const InAppAdCell& other)
    : ShopOfferCell(other), _titleLabel(other._titleLabel), _remainingUsesLabel(other._remainingUsesLabel),
      _timerContainer(other._timerContainer), _countdown(other._countdown), _dealKey(other._dealKey) {}

void InAppAdCell::Init(Offer offer, const Localization::IStrings* strings, std::shared_ptr<IAdSystem> adSystem,
                       UI::Core::IUISystem* ui) {
    _offer = std::move(offer);
    _adSystem = std::move(adSystem);
    _ui = ui;
    // The title is looked up here and not in RefreshUI; without a string table, or without an
    // entry for the key, the key itself is shown.
    if (_titleLabel)
        _titleLabel->setText(strings ? strings->Get(_dealKey.key()).value_or(_dealKey.key()) : _dealKey.key());
    RefreshUI();
}

void InAppAdCell::RefreshUI() {
    if (!_offer.data) return;
    // A missing callback counts as 0 uses, which draws the cell locked; with 1 use left it is
    // still unlocked.
    const int remaining = _offer.getRemainingUses ? _offer.getRemainingUses() : 0;
    const bool locked = remaining < 1;
    ShowLocked(locked);
    if (_itemImage) _itemImage->setSprite(_offer.data->icon);
    if (_timerContainer) _timerContainer->SetActive(locked);
    if (_titleLabel) _titleLabel->sceneObject()->SetActive(!locked);
    if (locked) {
        if (_countdown && _offer.getEndTime) _countdown->setEnd(_offer.getEndTime());
        return;
    }
    if (_amountLabel && _offer.getReward)
        _amountLabel->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(_offer.getReward().count()));
    if (_remainingUsesLabel) _remainingUsesLabel->setText(std::to_string(remaining));
}

void InAppAdCell::OnClick() {
    if (!_offer.data || !_adSystem || !_offer.getRemainingUses || _offer.getRemainingUses() <= 0) return;
    const std::string placement = PlacementPrefix + CurrencyAssetName(_offer.data->defaultReward);
    // The flag lives behind a shared pointer so that copies of the callback see the same value; a
    // plain bool in the lambda would be separate in each copy.
    auto answered = std::make_shared<bool>(false);
    const Engine::Handle<InAppAdCell> self = this;
    _adSystem->TryPlayVideo(placement, [self, offer = _offer, ui = _ui, placement, answered](bool rewarded) {
        if (*answered) return;
        *answered = true;
        // The uses may have run out while the video played, so they are read again. OnClick has
        // already checked that getRemainingUses is set, hence the call without a test.
        if (rewarded && offer.getRemainingUses() > 0) {
            if (offer.consumeUse) offer.consumeUse();
            // Read at the answer, not at the tap; without getReward the count of the default
            // reward is paid.
            const int count = offer.getReward ? offer.getReward().count() : offer.data->defaultReward.count();
            std::shared_ptr<const Economy::Loot> loot = LootOf(offer.data->lootParameters, count);
            if (loot) loot->Payout(placement);
            Celebrate(ui, {loot});
        }
        if (self) self->RefreshUI();
    });
}

void InAppAdCell::OnCloned(const Engine::CloneMap& map) {
    ShopOfferCell::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _remainingUsesLabel = map.Map(_remainingUsesLabel);
    _timerContainer = map.Map(_timerContainer);
    _countdown = map.Map(_countdown);
}

void InAppAdCell::Reflect(Engine::TypeBuilder<InAppAdCell>& t) {
    t.Name("InAppAdCell")
        .Base<ShopOfferCell>()
        .Field("_titleLabel", &InAppAdCell::_titleLabel)
        .Field("_remainingUsesLabel", &InAppAdCell::_remainingUsesLabel)
        .Field("_timerContainer", &InAppAdCell::_timerContainer)
        .Field("_countdown", &InAppAdCell::_countdown)
        .Field("_dealKey", &InAppAdCell::_dealKey);
}

} // namespace Vellgate::Shop::Views
