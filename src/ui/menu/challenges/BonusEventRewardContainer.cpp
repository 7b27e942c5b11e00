/*
 * Shows one loot reward: Setup keeps the loot, fills the icon and the amount, and then has
 * UpdateColors choose the amount's colour. UpdateColors reads the kept loot, so it can run again
 * without a new Setup. Each widget pointer may be null, and the part it drives is then skipped.
 */
#include "ui/menu/challenges/BonusEventRewardContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"

#include <string>

namespace Vellgate::UI::Menu::Challenges {

// _reward is left out, so a copy starts without a loot and UpdateColors does nothing on it until
// Setup runs.
BonusEventRewardContainer::BonusEventRewardContainer(const BonusEventRewardContainer& other)
    : Engine::Behaviour(other), _rewardIcon(other._rewardIcon), _rewardAmount(other._rewardAmount),
      _rewardAmountColorSetter(other._rewardAmountColorSetter), _normalColor(other._normalColor),
      _modifiedColor(other._modifiedColor) {}

void BonusEventRewardContainer::Setup(const Economy::Loot& loot) {
    _reward = loot;
    if (_rewardIcon) _rewardIcon->setSprite(loot.iconBig().empty() ? loot.icon() : loot.iconBig());
    if (_rewardAmount) _rewardAmount->setText(std::to_string(loot.amount()));
    // Must come after _reward is stored, because the colour is chosen from the stored loot.
    UpdateColors();
}

void BonusEventRewardContainer::UpdateColors() {
    if (_rewardAmountColorSetter && _reward)
        _rewardAmountColorSetter->setColor(_reward->isModified() ? _modifiedColor : _normalColor);
}

void BonusEventRewardContainer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor took the source's pointers, so the widgets go through the map. The two
    // colour assets do not, and stay shared with the source.
    _rewardIcon = map.Map(_rewardIcon);
    _rewardAmount = map.Map(_rewardAmount);
    _rewardAmountColorSetter = map.Map(_rewardAmountColorSetter);
}

void BonusEventRewardContainer::Reflect(Engine::TypeBuilder<BonusEventRewardContainer>& t) {
    using C = BonusEventRewardContainer;
    t.Name("BonusEventRewardContainer")
        .Base<Engine::Behaviour>()
        .Field("_rewardIcon", &C::_rewardIcon)
        .Field("_rewardAmount", &C::_rewardAmount)
        .Field("_rewardAmountColorSetter", &C::_rewardAmountColorSetter)
        .Field("_normalColor", &C::_normalColor)
        .Field("_modifiedColor", &C::_modifiedColor);
}

} // namespace Vellgate::UI::Menu::Challenges
