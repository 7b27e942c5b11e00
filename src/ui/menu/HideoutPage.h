#pragma once
// The hideout page of the main screen: the hideout model drawn into a UI
// 3D image with one button laid over each of its five rooms after every
// draw, the rooms' level labels and locked texts, and while the whole
// hideout is locked a locked state naming the chapter of the players'
// journey that unlocks it ("Unable to find Hideout unlock in Player's
// Journey! Check setup." logged and -1 shown when not exactly one chapter
// rewards it).
//
// Each enable makes a new model instance (the introduction's pose under an
// opaque facade until the introduction is over, the final pose after),
// ties each room's effects state machine to the model's applicator of the
// room and, while the page's object is active, refreshes every room's
// effect state at once and then every second of unscaled time; each
// disable clears the model and stops that. Once explained, an enable
// refreshes the buttons in the order workshop, vault, mission, robot,
// research, so newly unlocked rooms play their effects one after another.
//
// Focus tells the room service the hideout was seen and then runs the
// introduction (IHideoutIntroduction, on the page's object) unless it is
// over, the page's last onboarding is still queued or playing, or the
// hideout is locked: the guide towards the crew while no character is
// unlocked, else the first room's reward, the model's flight (facade
// fading out between _hideoutIntroFadeStart and _hideoutIntroFadeEnd of
// the flight) and the dialog, after which the buttons fade in. A page
// without an introduction counts as explained.
//
// A room button opens the screen of its room's slot of the screen registry
// ("mission", "robot", "research", "workshop", "vault").

#include "engine/base/Event.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Ease.h"
#include "ui/menu/Page.h"
#include "ui/presentation/TransformSetup.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Label;
class Material;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::Hideout {
class HideoutRoom;
class RoomService;
class RoomStore;
} // namespace Vellgate::Hideout
namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}
namespace Vellgate::UI::Core {
class OnboardingHandle;
}
namespace Vellgate::UI::Presentation {
class UI3DImageWithEvent;
}
namespace Vellgate::UI::Menu::HideoutMenu {
class HideoutModelReferences;
class HideoutRoomButton;
class IHideoutIntroduction;
class WorldSpaceUIConversion;
} // namespace Vellgate::UI::Menu::HideoutMenu

namespace Vellgate::UI::Menu {

class HideoutPage : public Page {
public:
    HideoutPage();
    // A copy (an instantiated template) takes the designer data only.
    HideoutPage(const HideoutPage& other);
    ~HideoutPage() override;

    Economy::LootParameters* _unlockLootParameter = nullptr;
    Engine::CanvasGroup* _roomButtonGroup = nullptr;
    Engine::SceneObject* _lockedStateGroup = nullptr;
    Engine::Label* _lockedStateLabel1 = nullptr;
    Engine::Label* _lockedStateLabel2 = nullptr;
    Engine::Label* _lockedStateLabel3 = nullptr;
    HideoutMenu::HideoutRoomButton* _missionButton = nullptr;
    HideoutMenu::HideoutRoomButton* _robotButton = nullptr;
    HideoutMenu::HideoutRoomButton* _researchButton = nullptr;
    HideoutMenu::HideoutRoomButton* _workshopButton = nullptr;
    HideoutMenu::HideoutRoomButton* _vaultButton = nullptr;
    Presentation::UI3DImageWithEvent* _hideoutRender = nullptr;
    HideoutMenu::HideoutModelReferences* _hideoutModelTemplate = nullptr;
    Presentation::TransformSetup _hideoutModelIntroductionTransformSetup;
    Presentation::TransformSetup _hideoutModelTransformSetup;
    Engine::SceneObject* _hideoutFacadeModelTemplate = nullptr;
    std::shared_ptr<Engine::Material> _hideoutFacadeMaterial;
    float _hideoutIntroTweenDuration = 2.5f;
    Engine::Ease _hideoutIntroEase = Engine::Ease::InOutSine;
    float _hideoutIntroFadeStart = 0.4f;
    float _hideoutIntroFadeEnd = 0.75f;
    float _hideoutRoomButtonsFadeInDuration = 0.75f;

    // Called by the locked state's control.
    void OnLockedStateClicked();

    // Workshop, vault, mission, robot, research.
    const std::array<HideoutMenu::HideoutRoomButton*, 5>& allButtons() const { return _allButtons; }
    const std::vector<HideoutMenu::WorldSpaceUIConversion>& conversions() const { return _conversions; }
    HideoutMenu::HideoutModelReferences* hideoutInstance() const { return _hideoutInstance; }
    Engine::SceneObject* facadeInstance() const { return _facadeInstance; }
    Engine::Material* facadeMaterial() const { return _facadeInstanceMaterial.get(); }
    const std::shared_ptr<Core::OnboardingHandle>& currentOnboarding() const { return _currentOnboarding; }
    // The chapter the locked state names (-1 when not exactly one rewards
    // the hideout's unlock).
    int lockedChapter() const;

    static void InitializeType(Engine::Provider<Vellgate::Hideout::RoomStore> roomStore,
                               Engine::Provider<Vellgate::Hideout::RoomService> roomService,
                               Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourney);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    // Defined above the economy (ui/menu/hideout/introduction), whose reward
    // kinds its fields name.
    static void Reflect(Engine::TypeBuilder<HideoutPage>& t);

protected:
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;
    void GainedFocus() override;

private:
    void ExplainHideoutIfNeeded();
    std::shared_ptr<Engine::Tween> CreateFlight();
    void UpdateRoomStates();
    void RefreshButtons();
    void SetNavigationAndStatusBar(bool menu);
    bool hideoutLocked() const;
    Engine::Routine UpdateRoomStatesRoutine();

    std::shared_ptr<Vellgate::Hideout::RoomStore> _roomStore;
    std::shared_ptr<Vellgate::Hideout::RoomService> _roomService;
    std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> _playersJourney;
    HideoutMenu::IHideoutIntroduction* _introduction = nullptr;
    std::shared_ptr<Core::OnboardingHandle> _currentOnboarding;
    Engine::RoutineHandle _updateRoomStatesRoutine;
    std::array<HideoutMenu::HideoutRoomButton*, 5> _allButtons{};
    std::vector<HideoutMenu::WorldSpaceUIConversion> _conversions;
    HideoutMenu::HideoutModelReferences* _hideoutInstance = nullptr;
    Engine::SceneObject* _facadeInstance = nullptr;
    std::shared_ptr<Engine::Material> _facadeInstanceMaterial;
    Engine::Subscription _afterRendered;
};

} // namespace Vellgate::UI::Menu
