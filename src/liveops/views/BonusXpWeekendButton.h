#pragma once
// The main page's bonus-XP weekend button: shown while its _showCondition
// is set and fulfilled; a tap opens the weekend's popup (the popup
// registry's bonusXpWeekendPopup). On each of the page's updates, while its
// _buttonNotSeenCondition is set and fulfilled, it hides, counts its unlock
// animation as not played and marks the weekend's button as seen
// (ButtonSeen), so that the page reveals it again through the effect.
//
// The weekend comes from the class's source (InitializeType).

#include "engine/reflect/Provider.h"
#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::Economy::Conditions {
class ConditionDataAsset;
}
namespace Vellgate::LiveOps::Events {
class IBonusXpWeekend;
}

namespace Vellgate::LiveOps::Views {

class BonusXpWeekendButton : public UI::Menu::MainMenuButtonBase {
public:
    BonusXpWeekendButton() = default;
    BonusXpWeekendButton(const BonusXpWeekendButton& other) = default;

    // Designer data.
    Economy::Conditions::ConditionDataAsset* _showCondition = nullptr;
    Economy::Conditions::ConditionDataAsset* _buttonNotSeenCondition = nullptr;

    static void InitializeType(Engine::Provider<Events::IBonusXpWeekend> bonusXpWeekend);
    static void ResetTypeForTests();

    bool internalShouldShowButton() const override;
    void OnClicked() override;
    void OnButtonUpdate(bool state) override;

    static void Reflect(Engine::TypeBuilder<BonusXpWeekendButton>& t);
};

} // namespace Vellgate::LiveOps::Views
