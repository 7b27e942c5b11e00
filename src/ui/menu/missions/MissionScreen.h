#pragma once
// The mission room's screen (the screen registry's "mission"): above the
// room's rendered scene, one card per mission, one locked card for the
// slots later room levels bring, and, while an idle mission without crew
// waits, the refresh footer (the list's bottom padding is then
// _refreshBottomPadding, else _normalBottomPadding).
//
// Cards are rebuilt at each showing, focus gain and mission state change,
// ordered claim, idle, running, cooldown, locked (slot order within a
// group). The slots are walked by index: a missing mission in a slot makes
// no card and the later slots still show theirs, so a finished mission
// behind a gap can be claimed. The first build of the screen's life
// animates nothing; a later build after the room gained slots pops the
// last idle cards in (the unlock effect); after the footer's video refresh
// every idle card pops in turn, 0.3 s apart, with the reroll effect and a
// flash. Losing focus or hiding stops a running card effect.
//
// Until the mission-tap onboarding key is complete the screen shows only
// the tutorial mission's card (ForceTutorialMission) in the onboarding
// container, keeps the back bar hidden and ignores the back button; the
// key's completion (a tap on that card) ends it. Afterwards each showing
// and focus gain runs the daily refresh checks. The back button goes back
// to the main screen's page it came from.
//
// Least form: the guided introduction's dialogue steps are not queued.

#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "hideout/MissionRoom.h"
#include "ui/core/HideoutRoomScreenOf.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Routine;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
class MissionService;
} // namespace Vellgate::Hideout::Missions
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class VerticalLayout;
}
namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}
namespace Vellgate::UI::Presentation {
class UnlockEffect;
}

namespace Vellgate::UI::Menu::Missions {

class MissionCard;
class MissionCardClaim;
class MissionCardCooldown;
class MissionCardInProgress;
class MissionCardLocked;
class MissionCardSelected;
class RefreshMissionsFooter;

class MissionScreen : public Core::HideoutRoomScreenOf<Hideout::MissionRoom> {
public:
    static constexpr float CardEffectInterval = 0.3f;
    static constexpr float CardScaleDuration = 0.5f;

    MissionScreen() = default;
    MissionScreen(const MissionScreen& other);
    ~MissionScreen() override;

    // Designer data.
    Engine::Transform* _missionContainer = nullptr;
    Core::VerticalLayout* _missionLayout = nullptr;
    RefreshMissionsFooter* _refreshMissionsFooter = nullptr;
    int _normalBottomPadding = 18;
    int _refreshBottomPadding = 218;
    MissionCardSelected* _missionCardSelected = nullptr;
    MissionCardInProgress* _missionCardInProgress = nullptr;
    MissionCardLocked* _missionCardLocked = nullptr;
    MissionCardClaim* _missionClaim = nullptr;
    MissionCardCooldown* _missionCooldown = nullptr;
    Presentation::UnlockEffect* _unlockEffect = nullptr;
    Presentation::UnlockEffect* _rerollEffect = nullptr;
    Onboarding::OnboardingSaveKey* _missionsTapOnboarding = nullptr;
    Engine::Transform* _onboardingContainer = nullptr;
    Core::BaseLayout* _onboardingLayout = nullptr;
    Engine::SceneObject* _normalStateContainer = nullptr;
    BreadcrumbAsset* _missionCanBeClaimedBreadcrumb = nullptr;

    bool onboardingCompleted() const override;

    void RebuildUI();
    void CreateMissionSlots();
    void ClearSlots();
    void EnableReRollFooterIfNeeded();
    void OnMissionStateChange(Hideout::Missions::MissionAssignment& assignment);
    void RebuildOnboarding(Hideout::Missions::MissionAssignment* completedAssignment);
    void OnMissionsRefreshed();
    MissionCard* SetupOnboardingUI();

    // The cards in slot order (the locked card last), and in screen order.
    const std::vector<MissionCard*>& missionCards() const { return _missionCards; }
    std::vector<MissionCard*> cardsInScreenOrder() const;
    MissionCard* onboardingCard() const;
    RefreshMissionsFooter* footer() const { return _refreshMissionsFooter; }
    bool effectRunning() const { return static_cast<bool>(_effectRoutine); }
    // Card effects played so far (each card popped in).
    int effectsPlayed() const { return _effectsPlayed; }
    // The game's mission service unless a test hands its own.
    void SetMissionService(std::shared_ptr<Hideout::Missions::MissionService> service);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionScreen>& t);

protected:
    void OnLoaded() override;
    void OnShowing() override;
    void Showed() override;
    void GainedFocus() override;
    void LostFocus() override;
    void Hid() override;
    void BackButtonPressed() override;

private:
    MissionCard* MakeCard(const std::shared_ptr<Hideout::Missions::MissionAssignment>& mission,
                          Engine::Transform* parent);
    void SetOnboardingState(bool completed, bool instant);
    void ClearOnboardingContainer();
    void OrderCards();
    void StopEffects();
    void StartEffectsNextFrame(int numberOfSlots, Presentation::UnlockEffect* effect);
    std::vector<MissionCard*> IdleCards() const;
    Engine::Routine EffectsNextFrame(int numberOfSlots, Presentation::UnlockEffect* effect);
    void PlayEffectOnCard(MissionCard& card, Presentation::UnlockEffect* effectTemplate);

    std::shared_ptr<Hideout::Missions::MissionService> _missionService;
    std::vector<MissionCard*> _missionCards;
    int _previousNumberOfRoomSlots = -1;
    int _previousNumberOfCooldownSlots = -1;
    Engine::RoutineHandle _effectRoutine;
    int _effectsPlayed = 0;
    Engine::Subscription _stateChanged;
    Engine::Subscription _onboardingChanged;
};

} // namespace Vellgate::UI::Menu::Missions
