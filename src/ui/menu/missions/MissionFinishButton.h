#pragma once
// The finish-now button of the running mission's popup:
// "MissionDetailsFinishNow" with the price's amount and currency icon, in
// the active colours and the normal amount colour while the wallet can pay
// the price, else in the disabled colours and the not-enough colour.
//
// A press (after the piggy bank's spend-button note) recomputes the time
// left at that moment: with nothing left (the mission ended, or a finish
// already paid) nothing is charged and the popup closes; otherwise it
// charges the finish price of the time then left, never more than the
// price shown, spent once through the wallet (source "Mission", name
// "FinishMission"), then finishes the mission with that price, completes
// the mission onboarding key and closes the popup. A price the wallet
// cannot pay goes to the not-enough-currency flow with nothing spent, and
// the popup stays.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Missions {

class FinishCost;
class IMissionDetailsServices;

class MissionFinishButton : public Engine::Behaviour {
public:
    static constexpr const char* SpendSource = "Mission";
    static constexpr const char* PurchaseName = "FinishMission";
    static constexpr const char* FinishTextKey = "MissionDetailsFinishNow";

    MissionFinishButton() = default;
    MissionFinishButton(const MissionFinishButton& other);

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::RectTransform* _buttonRect = nullptr;
    Core::ButtonEffect* _buttonEffect = nullptr;
    Core::ButtonColors* _activeButtonColors = nullptr;
    Core::ButtonColors* _disabledButtonColors = nullptr;
    Engine::Label* _finishText = nullptr;
    Engine::Label* _finishAmount = nullptr;
    Engine::Label* _completeNowText = nullptr;
    Engine::Image* _finishImage = nullptr;
    Core::BaseLayout* _buttonLayout = nullptr;
    Core::ColorAsset* _normalCurrencyColor = nullptr;
    Core::ColorAsset* _notEnoughCurrencyColor = nullptr;
    Onboarding::OnboardingSaveKey* _missionOnboardingSaveKey = nullptr;

    // The popup's close is onClose; the price shown first is finishCost.
    void Init(Hideout::Missions::MissionAssignment* assignment, const FinishCost* finishCost,
              IMissionDetailsServices* services, std::function<void()> onClose, Economy::CurrencyItem price);
    void UpdateFinishCost(Economy::CurrencyItem price);
    void OnButtonPressed();
    const Economy::CurrencyItem& finishCost() const { return _finishCost; }
    bool affordable() const { return _affordable; }

    // The piggy bank (may answer none).
    static void InitializeType(std::function<LiveOps::Progression::IPiggyBankService*()> piggyBank);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionFinishButton>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Hideout::Missions::MissionAssignment* _assignment = nullptr;
    const FinishCost* _cost = nullptr;
    IMissionDetailsServices* _services = nullptr;
    std::function<void()> _onClose;
    Economy::CurrencyItem _finishCost;
    bool _affordable = false;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Missions
