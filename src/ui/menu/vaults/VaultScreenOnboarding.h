#pragma once
// The vault screen's two guided introductions, queued on the UI system's
// onboarding queue and each tied to its saved key (a completed key is never
// shown again).
//
// Free vault (first visits, until its key is completed): the two guides
// explain the room ("OnboardingVaultRoom1Jet", "OnboardingVaultRoom1Kiko",
// each background wait ending after 10 s without a tap), then the vault
// model is lifted above the dark overlay under the scene object
// "VaultOnboardingModelRoot" with the tap-to-hack button. Only that button
// (TapToHackButtonTapped) completes the key; then the vault goes back under
// the room model, a Tier1 is added with "VaultScreenOnBoarding" unless one
// is owned, Tier1 is activated and, a frame later, the caller's action runs.
//
// Assign robots (once a robot is free and a vault is chosen or active): the
// slots appear one by one, a guide explains robots
// ("OnboardingVaultRobotsExplained"), the highlighted robot button
// (SetAssignRobotOnboardingCompleted) completes the key and puts a robot in
// the vault's first slot (the onboarding robot when it is free, else the
// first free unlocked robot), then the hacking power is explained
// ("OnboardingVaultAssignedRobotTitle"/"OnboardingVaultAssignedRobotMessage")
// and the robot-assigned key is completed. While it runs the slots ignore
// taps (isRobotOnboardingRunning).
//
// Least form: the arrows appear and disappear without their scale tweens,
// and the room-upgrade badge of the status bar is not offered at the end.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/presentation/TransformSetup.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class CharacterParameters;
class IRobotData;
class IRobotService;
class RobotParameters;
} // namespace Vellgate::Crew
namespace Vellgate::Hideout {
class RobotRoom;
}
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}
namespace Vellgate::Hideout::Vaults {
class VaultParameters;
class VaultService;
} // namespace Vellgate::Hideout::Vaults
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class HideoutRoomScreen;
class IUISystem;
class OnboardingHandle;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultScreenAssigneeDisplay;
class VaultSelectionButtonPanel;

class VaultScreenOnboarding : public Engine::Behaviour {
public:
    static constexpr const char* AddSource = "VaultScreenOnBoarding";
    static constexpr const char* ModelRootName = "VaultOnboardingModelRoot";
    static constexpr const char* FirstGuideKey = "OnboardingVaultRoom1Jet";
    static constexpr const char* SecondGuideKey = "OnboardingVaultRoom1Kiko";
    static constexpr const char* RobotsExplainedKey = "OnboardingVaultRobotsExplained";
    static constexpr const char* AssignedMessageKey = "OnboardingVaultAssignedRobotMessage";
    static constexpr const char* AssignedTitleKey = "OnboardingVaultAssignedRobotTitle";
    static constexpr const char* TapToHackKey = "VaultScreenTapToStart";
    static constexpr float GuideTapTimeout = 10.0f;
    static constexpr float SlotRevealDelay = 1.0f;
    static constexpr float SlotRevealInterval = 0.4f;

    VaultScreenOnboarding() = default;
    VaultScreenOnboarding(const VaultScreenOnboarding& other);
    ~VaultScreenOnboarding() override;

    // Designer data: keys.
    Onboarding::OnboardingSaveKey* _freeVaultOnboardingKey = nullptr;
    Onboarding::OnboardingSaveKey* _assignRobotsOnboardingKey = nullptr;
    Onboarding::OnboardingSaveKey* _robotAssignedOnboardingKey = nullptr;
    // Free vault.
    VaultSelectionButtonPanel* _vaultSelectionPanel = nullptr;
    Hideout::Vaults::VaultParameters* _onboardingVaultParameters = nullptr;
    // The guide who speaks first (on the right) and the one who answers (on the left).
    Crew::CharacterParameters* _firstGuideParameters = nullptr;
    Crew::CharacterParameters* _secondGuideParameters = nullptr;
    Engine::Button* _tapToHackButton = nullptr;
    Engine::Label* _tapToHackLabel = nullptr;
    Engine::RectTransform* _centerRectTransform = nullptr;
    Presentation::RenderedImage* _vaultRender = nullptr;
    // Assign robots.
    VaultScreenAssigneeDisplay* _assigneeDisplay = nullptr;
    Engine::RectTransform* _highlightedRobotSelectionButton = nullptr;
    Engine::RectTransform* _robotRender = nullptr;
    Engine::Button* _robotSelectionButton = nullptr;
    Engine::SceneObject* _onboardingArrowBottom = nullptr;
    Engine::Vector2 _onboardingArrowBottomOffset{0.0f};
    Engine::SceneObject* _onboardingArrowSide = nullptr;
    Crew::RobotParameters* _onboardingRobotModel = nullptr;
    Presentation::TransformSetup _onboardingRobotTransformSetup;
    Engine::RectTransform* _hackingPowerBackground = nullptr;
    Engine::RectTransform* _hackingPowerRoot = nullptr;

    void OnLoaded(Core::IUISystem* uiSystem, const Localization::IStrings* strings, Hideout::RobotRoom* robotRoom,
                  Hideout::Vaults::VaultService* vaultService, Crew::IRobotService* robotService,
                  Hideout::Assignments::AssignmentService* assignmentService);

    bool freeVaultOnboardingCompleted() const;
    bool assignRobotsOnboardingCompleted() const;
    bool robotsAvailable() const;
    bool isRobotOnboardingRunning() const;

    void ShowFreeVaultSequence(Engine::Transform* vaultRoot, Engine::Transform* vaultRootParent,
                               const Presentation::TransformSetup& vaultRoomSetup, std::function<void()> onCompleted,
                               Core::HideoutRoomScreen* hideoutRoomScreen);
    void ShowAssignRobotsSequence();
    void TapToHackButtonTapped();
    void SetAssignRobotOnboardingCompleted();

    Engine::EventView<> shouldUpdateVisuals() { return _shouldUpdateVisuals.view(); }
    Engine::EventView<bool> shouldUpdateButtonSelection() { return _shouldUpdateButtonSelection.view(); }

    // Headless reads.
    const std::shared_ptr<Core::OnboardingHandle>& currentOnboarding() const { return _currentOnboarding; }
    Engine::SceneObject* vaultModelRoot() const { return _vaultModelRoot.get(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultScreenOnboarding>& t);

private:
    std::string Text(const char* key) const;
    Crew::IRobotData* RobotToAssign() const;
    Engine::SceneObject* CreateArrow(Engine::SceneObject* arrowTemplate, Engine::RectTransform* parent,
                                     Engine::Vector2 offset);
    void DestroyArrow(Engine::Handle<Engine::SceneObject>& arrow);

    Core::IUISystem* _uiSystem = nullptr;
    const Localization::IStrings* _strings = nullptr;
    Hideout::RobotRoom* _robotRoom = nullptr;
    Hideout::Vaults::VaultService* _vaultService = nullptr;
    Crew::IRobotService* _robotService = nullptr;
    Hideout::Assignments::AssignmentService* _assignmentService = nullptr;

    std::shared_ptr<Core::OnboardingHandle> _currentOnboarding;
    std::shared_ptr<Core::OnboardingHandle> _robotOnboardingHandle;
    Engine::Handle<Engine::SceneObject> _vaultModelRoot;
    Engine::Handle<Engine::SceneObject> _bottomArrow;
    Engine::Handle<Engine::SceneObject> _sideArrow;
    Engine::Subscription _tapToHackClicked;
    Engine::Subscription _robotSelectionClicked;
    Engine::Event<> _shouldUpdateVisuals;
    Engine::Event<bool> _shouldUpdateButtonSelection;
};

} // namespace Vellgate::UI::Menu::Vaults
