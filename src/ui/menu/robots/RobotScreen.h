#pragma once
// The robot room's screen: the room's background with the selected robot
// standing at the background's first model anchor, the cards of the
// unlocked robots and the selected robot's values, all driven by the robot
// presentation module (made when the screen loads). Each showing marks the
// listed robots seen, and so does each hiding; the upgrade button toggles
// the room info popup.
//
// The first visit runs the onboarding: a dialog, then the guide at
// _getRobotButton (shown only while the key is open; its button is bound to
// OnOnboardingPowerOnClicked) until its press pays the
// first robot (_onboardingRobotLoot, source "RobotScreen-Onboarding") and
// completes the screen's key; the press pays only while the key is not
// completed, so a second press pays nothing. The back button does nothing
// while the onboarding is queued or playing.

#include "economy/Loot.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "hideout/RobotRoom.h"
#include "onboarding/DialogCharacterSelector.h"
#include "ui/core/HideoutRoomScreenOf.h"
#include "ui/presentation/assignees/RobotPresentationModule.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IRobotAnalytics;
}
namespace Vellgate::Crew {
class IRobotService;
}
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class OnboardingHandle;
}

namespace Vellgate::UI::Menu::Robots {

class RobotScreen : public Core::HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom> {
public:
    static constexpr const char* PayoutSource = "RobotScreen-Onboarding";

    RobotScreen();
    // A copy (an instantiated template) takes the designer data only.
    RobotScreen(const RobotScreen& other);
    ~RobotScreen() override;

    Presentation::RobotPresentationModule::Payload _payload;
    Onboarding::OnboardingSaveKey* _onboardingSaveKey = nullptr;
    Engine::SceneObject* _getRobotButton = nullptr;
    Economy::Loot _onboardingRobotLoot;
    Onboarding::DialogCharacterSelector _dialogSelector;

    bool onboardingCompleted() const override;
    void OnHideoutRoomUpgradeClicked() override;
    void BackButtonPressed() override;
    // Bound to the guide's button.
    void OnOnboardingPowerOnClicked();
    void OnOnboardingCelebrationDismiss();

    bool onboardingRunning() const;
    Presentation::RobotPresentationModule* presentationModule() const { return _presentationModule.get(); }
    const std::vector<Crew::Robots::RobotData*>& unlockedRobots() const { return _unlockedRobots; }

    static void InitializeType(Engine::Provider<Crew::IRobotService> robotService,
                               Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Analytics::IRobotAnalytics> robotAnalytics);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RobotScreen>& t);

protected:
    void OnLoaded() override;
    void OnShowing() override;
    void OnHiding() override;
    void GainedFocus() override;
    void Hid() override;
    void Unloaded() override;

private:
    void RunOnboardingIfPossible();
    void MarkRobotsSeen();

    std::shared_ptr<Crew::IRobotService> _robotService;
    std::unique_ptr<Presentation::RobotPresentationModule> _presentationModule;
    std::vector<Crew::Robots::RobotData*> _unlockedRobots;
    std::shared_ptr<Core::OnboardingHandle> _onboardingHandle;
    bool _waitForCelebration = false;
    Engine::Subscription _powerOnClick;
};

} // namespace Vellgate::UI::Menu::Robots
