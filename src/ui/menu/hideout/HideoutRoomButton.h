#pragma once
// One room's button over the hideout model: locked (with the way to unlock
// the room), newly unlocked or open with the room's level, and its edge
// glow while it calls for attention. A press on an unlocked room hides the
// navigation bar and shows the room's screen.
//
// RefreshView(delay) returns the delay for the next button: a room newly
// unlocked whose unlock effect has not played yet starts the effect
// _effectInitialDelay + delay after the call (the locked overlay fades out
// up to the effect's apex, where the button opens and its new-room and
// info groups fade in over _newRoomFadeInDuration) and hands on delay +
// 0.2 s; any other state hands delay on unchanged. Effects are allowed
// only after Init's own first refresh, so a room already newly unlocked at
// start-up plays its effect from the page's first enable on.
//
// Locked texts by unlock type: Story, the chapter of the players' journey
// whose rewards hold _unlockingReward (1 when not exactly one does), the
// button pressable (it opens the journey popup); Milestone, the milestone
// texts, not pressable; Internal, no locked texts, not pressable.

#include "engine/base/Event.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "ui/menu/hideout/HideoutRoomUnlockType.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class SceneObject;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::Hideout {
class HideoutRoom;
}
namespace Vellgate::UI::Core {
class HideoutRoomScreen;
}
namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}
namespace Vellgate::UI::Menu {
class Breadcrumb;
class BreadcrumbTemplateParameters;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Menu::HideoutMenu {

class HideoutRoomButton : public Engine::Behaviour {
public:
    HideoutRoomButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    HideoutRoomButton(const HideoutRoomButton& other);
    ~HideoutRoomButton() override;

    Engine::Button* _thisButton = nullptr;
    Engine::SceneObject* _lockedOverlay = nullptr;
    Engine::SceneObject* _callToActionOverlay = nullptr;
    Engine::SceneObject* _lockedStateGroup = nullptr;
    Engine::SceneObject* _unlockedStateGroup = nullptr;
    Engine::SceneObject* _newRoomGroup = nullptr;
    Engine::SceneObject* _roomInfoGroup = nullptr;
    Engine::Image* _edgeGlow = nullptr;
    Engine::Label* _lockedDescriptionPre = nullptr;
    Engine::Label* _lockedDescriptionPost = nullptr;
    Engine::Label* _lockedRoomLabel = nullptr;
    Engine::Label* _newRoomLabel = nullptr;
    Engine::Label* _roomInfoName = nullptr;
    Engine::Label* _roomLevelLabel = nullptr;
    Engine::CanvasGroup* _newRoomCanvasGroup = nullptr;
    Engine::CanvasGroup* _lockedOverlayCanvasGroup = nullptr;
    Engine::CanvasGroup* _roomInfoCanvasGroup = nullptr;
    HideoutRoomUnlockType _unlockType = HideoutRoomUnlockType::Story;
    Breadcrumb* _breadcrumb = nullptr;
    BreadcrumbTemplateParameters* _callToActionParameters = nullptr;
    BreadcrumbTemplateParameters* _newUnlockParameters = nullptr;
    // The players'-journey reward that unlocks the room.
    Economy::LootParameters* _unlockingReward = nullptr;
    // Seconds from the start of the unlock effect to its apex.
    float _unlockEffectApexTime = 0.5f;
    float _newRoomFadeInDuration = 0.8f;
    float _effectInitialDelay = 0.6f;
    float _edgeGlowFadeInDuration = 1.0f;

    void Init(Vellgate::Hideout::HideoutRoom* room, std::string screenSlot);
    float RefreshView(float unlockAnimDelay);
    void OnPressed();

    Vellgate::Hideout::HideoutRoom* room() const { return _hideoutRoom; }
    bool playedUnlockEffect() const { return _playedUnlockEffect; }
    // Seconds after its RefreshView that the last unlock effect started
    // (negative while none was scheduled).
    float unlockEffectStart() const { return _unlockEffectStart; }
    bool edgeGlowShown() const;

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourney);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    // Defined above the economy (ui/menu/hideout/introduction), whose reward
    // kinds its fields name.
    static void Reflect(Engine::TypeBuilder<HideoutRoomButton>& t);

protected:
    void OnDestroy() override;

private:
    void OnBreadcrumbChanged(bool active, BreadcrumbTemplateParameters* parameters);
    void RefreshEdgeGlow();
    void OnUnlockEffectApex();
    void KillUnlockEffect();
    int StoryChapter() const;
    static std::string Text(const std::string& key);
    Core::HideoutRoomScreen* FindScreen() const;

    Vellgate::Hideout::HideoutRoom* _hideoutRoom = nullptr;
    std::string _screenSlot;
    bool _allowUnlockEffect = false;
    bool _playedUnlockEffect = false;
    float _unlockEffectStart = -1.0f;
    std::shared_ptr<Engine::Sequence> _unlockSequence;
    Engine::Subscription _clicked;
    Engine::Subscription _breadcrumbChanged;
};

} // namespace Vellgate::UI::Menu::HideoutMenu
