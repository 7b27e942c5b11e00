/*
 * Hooks a main-menu button up to the bonus-XP weekend through two designer conditions and one
 * provider shared by all its instances. The page's callbacks drive it: one condition answers
 * whether the button shows, the other makes an update reset it and tag the weekend. InitializeType
 * has to run before an update can set that tag, while the tap needs the UI system alone.
 */
#include "liveops/views/BonusXpWeekendButton.h"

#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/ICondition.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::Views {

namespace {
Engine::Provider<Events::IBonusXpWeekend>& WeekendSource() {
    static Engine::Provider<Events::IBonusXpWeekend> provider;
    return provider;
}

// A missing asset and an asset without a condition both count as not fulfilled, so an unassigned
// _showCondition keeps the button hidden and an unassigned _buttonNotSeenCondition skips the
// reset.
bool Fulfilled(const Economy::Conditions::ConditionDataAsset* asset) {
    return asset && asset->condition() && asset->condition()->isFulfilled();
}
} // namespace

void BonusXpWeekendButton::InitializeType(Engine::Provider<Events::IBonusXpWeekend> bonusXpWeekend) {
    WeekendSource() = std::move(bonusXpWeekend);
}

void BonusXpWeekendButton::ResetTypeForTests() { WeekendSource() = {}; }

bool BonusXpWeekendButton::internalShouldShowButton() const { return Fulfilled(_showCondition); }

void BonusXpWeekendButton::OnClicked() {
    if (!uiSystem()) return;
    if (auto* popup = dynamic_cast<BonusXpWeekendPopup*>(uiSystem()->popups().TryGetBound("bonusXpWeekendPopup")))
        popup->Show();
}

void BonusXpWeekendButton::OnButtonUpdate(bool) {
    if (!Fulfilled(_buttonNotSeenCondition)) return;
    SetActive(false);
    hasPlayedUnlockAnimation = false;
    // The provider may be unset and may also return null, so both are checked; the hiding above
    // happens either way.
    if (WeekendSource())
        if (const auto weekend = WeekendSource()()) weekend->UpdateTag(Events::BonusXpWeekendTag::ButtonSeen);
}

void BonusXpWeekendButton::Reflect(Engine::TypeBuilder<BonusXpWeekendButton>& t) {
    t.Name("BonusXpWeekendButton")
        .Base<UI::Menu::MainMenuButtonBase>()
        .Field("_showCondition", &BonusXpWeekendButton::_showCondition)
        .Field("_buttonNotSeenCondition", &BonusXpWeekendButton::_buttonNotSeenCondition)
        .Method("InitializeType", &BonusXpWeekendButton::InitializeType);
}

} // namespace Vellgate::LiveOps::Views
