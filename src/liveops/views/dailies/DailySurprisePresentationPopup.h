#pragma once
// The popup that announces a daily surprise just claimed (the popup
// registry's "dailySurprisePresentationPopup", payload claimedSurprise): its
// banner, title and flavour text, an optional extra view (the reward's
// extraUnlockUI), the series with the claimed day marked, and one of two
// buttons. A claimable surprise (simply collected) shows Claim; one best
// tried in a run shows Go with the new-sticker and, while energy is on, the
// note that the run costs no energy. The button shown glows.
//
// Claim closes every popup, puts the status bar back to Default and shows
// the celebration of the reward; Go selects a character the reward
// unlocked (seen, no longer new in the inventory), starts a run with the
// normal intro without spending energy, closes every popup and hides the
// status bar. The reward itself was paid by the claim (the daily surprise
// service), so nothing here pays: a Claim tapped twice celebrates once and
// pays nothing. A claimable surprise is celebrated however the popup
// closes (the UI system drops the second request after Claim).
//
// Analytics: the view's name without "(Clone)..." followed by "_day" and the
// claimed surprise's 1-based day in the series (-1 when not in it), cause
// "InformUserDailySurprise", result "Go", "Claim" or "Closed".
//
// Services come from InitializeType; a missing one does nothing of its own.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"

#include <string>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class ICharacterDataService;
}
namespace Vellgate::Economy {
class IEnergyService;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run {
class IGameController;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonEffect;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}
namespace Vellgate::LiveOps::Progression {
class IDailySurpriseService;
struct DailySurpriseReward;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::LiveOps::Views::Dailies {

class DailySurpriseExtraUIBase;
class DailySurprisesDisplay;

struct DailySurprisePresentationPopupPayload {
    const Progression::DailySurpriseReward* claimedSurprise = nullptr;
};

class DailySurprisePresentationPopup : public UI::Core::PopupOf<DailySurprisePresentationPopupPayload> {
public:
    static constexpr const char* PopupProperty = "dailySurprisePresentationPopup";
    static constexpr const char* AnalyticsCause = "InformUserDailySurprise";
    static constexpr const char* AnalyticsDay = "_day";
    static constexpr const char* AnalyticsResultGo = "Go";
    static constexpr const char* AnalyticsResultClaim = "Claim";
    static constexpr const char* AnalyticsResultClosed = "Closed";

    DailySurprisePresentationPopup() = default;
    DailySurprisePresentationPopup(const DailySurprisePresentationPopup& other);

    // Designer data.
    DailySurprisesDisplay* _surprisesDisplay = nullptr;
    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _flavorLabel = nullptr;
    Engine::Image* _banner = nullptr;
    Engine::Transform* _extraUIContainer = nullptr;
    Engine::Button* _goButton = nullptr;
    UI::Core::ButtonEffect* _goButtonEffect = nullptr;
    Engine::Button* _claimButton = nullptr;
    UI::Core::ButtonEffect* _claimButtonEffect = nullptr;
    Engine::SceneObject* _newStickerElement = nullptr;
    UI::Menu::BreadcrumbAsset* _hasNewPowerUpUpgradeBreadcrumbAsset = nullptr;
    UI::Core::LabelLocalization _goButtonLabelLocalization;
    UI::Core::LabelLocalization _claimButtonLabelLocalization;
    UI::Core::LabelLocalization _energyNoRunCostLabelLocalization;
    Engine::SceneObject* _energyNoRunCostContainer = nullptr;
    UI::Core::BaseLayout* _energyNoRunCostLayout = nullptr;

    static void InitializeType(Engine::Provider<Run::IGameController> gameController,
                               Engine::Provider<Crew::ICharacterDataService> characterDataService,
                               Engine::Provider<Progression::IDailySurpriseService> dailySurpriseService,
                               Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                               Engine::Provider<Economy::IEnergyService> energyService);
    static void ResetTypeForTests();

    std::string GetAnalyticsName() const override;
    std::string GetCauseString() const override { return AnalyticsCause; }
    std::string GetResultString() const override;
    void OnGoClicked();
    void OnClaimClicked();
    void CelebrateClaimedReward();

    DailySurpriseExtraUIBase* extraUI() const { return _extraUI; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurprisePresentationPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    DailySurpriseExtraUIBase* _extraUI = nullptr;
    UI::Core::ButtonEffect* _currentButtonEffect = nullptr;
    bool _goPressed = false;
    bool _claimPressed = false;
    // One celebration per showing (Claim and the hide that follows it).
    bool _celebrated = false;
    Engine::Subscription _goClicked;
    Engine::Subscription _claimClicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
