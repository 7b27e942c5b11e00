#pragma once
// The start button of the mission details popup: "MissionDetailsStart"
// with the start price (no amount and no icon for a free start). Enabled in
// the start colours (the onboarding colours with their glow when asked);
// disabled colours still take taps. The price is white while it is the
// mission's base price, in the price-changed colour when a team's cost
// multiplier moved it, and in the not-enough colour whenever the wallet
// cannot pay it; a change of price after the first showing punches the
// amount 0.2 s later, taking its new colour then.
//
// A tap (after the piggy bank's spend-button note and the start-mission
// onboarding key) starts the mission paid exactly once: a mission no longer
// among the current ones (a refresh replaced it under the popup) closes the
// popup with nothing spent; a team that is incomplete, already started or
// refused as a group shows the "FillTeamMissionBrief" brief (size 22) with
// nothing spent; a price the wallet cannot pay opens the not-enough-currency
// flow at the button; otherwise the price is spent (source "MissionDetails",
// name "StartMission") and the mission started, and a start the mission
// service still refuses gives the same items back (Earn, same source) and
// shows the brief.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class RectTransform;
class Tween;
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
class IUISystem;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class IBriefPoster;
}

namespace Vellgate::UI::Menu::Missions {

class IMissionDetailsServices;
class MissionDetailsPopup;

class MissionStartButton : public Engine::Behaviour {
public:
    static constexpr const char* SpendSource = "MissionDetails";
    static constexpr const char* PurchaseName = "StartMission";
    static constexpr const char* FillTeamBriefKey = "FillTeamMissionBrief";
    static constexpr int BriefSize = 22;
    static constexpr float PunchDelay = 0.2f;
    static constexpr float PunchDuration = 0.2f;

    MissionStartButton() = default;
    MissionStartButton(const MissionStartButton& other);
    ~MissionStartButton() override;

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::RectTransform* _buttonRect = nullptr;
    Core::ButtonEffect* _buttonEffect = nullptr;
    Engine::Label* _buttonStartLabel = nullptr;
    Engine::Label* _buttonAmountLabel = nullptr;
    Engine::Image* _buttonCurrencyImage = nullptr;
    Core::ButtonColors* _buttonDisabledColors = nullptr;
    Core::ButtonColors* _buttonStartColors = nullptr;
    Core::ButtonColors* _buttonOnboardingColors = nullptr;
    Core::BaseLayout* _layout = nullptr;
    Core::ColorAsset* _normalColor = nullptr;
    Core::ColorAsset* _priceChangedColor = nullptr;
    Core::ColorAsset* _notEnoughCurrencyColor = nullptr;
    Onboarding::OnboardingSaveKey* _startMissionOnboardingSaveKey = nullptr;

    void Init(Hideout::Missions::MissionAssignment* assignment, MissionDetailsPopup* missionDetails,
              Economy::CurrencyItem startCost, IMissionDetailsServices* services);
    void SetEnabled(bool useOnboardingColors);
    void SetDisabled();
    void OnButtonPressed();
    // Forgets the price shown (the next one is set without a punch).
    void OnHid();
    int previousPrice() const { return _previousPrice; }
    bool enabledLook() const { return _enabledLook; }

    // The brief poster and the piggy bank (each may answer none).
    static void InitializeType(std::function<IBriefPoster*()> briefPoster,
                               std::function<LiveOps::Progression::IPiggyBankService*()> piggyBank);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionStartButton>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPrice();
    void ShowBrief();
    bool CanStartNow() const;

    Hideout::Missions::MissionAssignment* _assignment = nullptr;
    MissionDetailsPopup* _missionDetails = nullptr;
    IMissionDetailsServices* _services = nullptr;
    Economy::CurrencyItem _startPrice;
    int _previousPrice = -1;
    bool _enabledLook = false;
    std::shared_ptr<Engine::Tween> _punchDelay;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Missions
