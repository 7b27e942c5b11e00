/*
 * Fills one payout line from a loot kind and an amount text the caller has already formatted.
 * OnCloned has to run on an instantiated cell before SetVisuals, so that the text and icon go to
 * that cell's own widgets.
 */
#include "liveops/views/SeasonPassExpiredPayoutPopupCell.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::LiveOps::Views {

void SeasonPassExpiredPayoutPopupCell::SetVisuals(const Economy::LootParameters* lootParameters,
                                                  const std::string& amountText) {
    // Without a kind the icon and name keep what they showed before, while the amount is still
    // written; a reused cell would then mix two rewards.
    if (lootParameters) {
        if (_lootIcon) _lootIcon->setSprite(lootParameters->icon());
        if (_lootDescription) _lootDescription->setText(lootParameters->GetName(false));
    }
    if (_amount) _amount->setText(amountText);
}

void SeasonPassExpiredPayoutPopupCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _lootIcon = map.Map(_lootIcon);
    _lootDescription = map.Map(_lootDescription);
    _amount = map.Map(_amount);
}

void SeasonPassExpiredPayoutPopupCell::Reflect(Engine::TypeBuilder<SeasonPassExpiredPayoutPopupCell>& t) {
    using C = SeasonPassExpiredPayoutPopupCell;
    t.Name("SeasonPassExpiredPayoutPopupCell")
        .Base<Engine::Behaviour>()
        .Field("_lootIcon", &C::_lootIcon)
        .Field("_lootDescription", &C::_lootDescription)
        .Field("_amount", &C::_amount);
}

} // namespace Vellgate::LiveOps::Views
