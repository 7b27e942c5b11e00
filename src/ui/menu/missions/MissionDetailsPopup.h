#pragma once
// The details of a mission not yet started (the popup registry's
// missionDetailsPopup): one team card per slot, the reward slider, the
// duration the team would take ("MissionDetailsTimeDuration", the base
// duration × the team's duration multiplier, in the modified colour when
// the multiplier is not 1; a change of multiplier punches the value 0.2 s
// later, when it takes its colour) and the start button with the price.
// The team lives as the mission's pending assignees until the start; the
// popup clears them when it hides without a start.
//
// Slider fill for a power P over the rewards' thresholds T0..Tn−1 (T−1 = 0):
// the mean of InverseLerp(Ti−1, Ti, P) (0 for equal thresholds), times
// _lastRewardSliderThreshold while below 1 (SliderFill).
//
// Every focus gain (the chooser closing over it) recomputes the team and
// refreshes cards, slider, duration and button. While the start-mission
// onboarding is not complete, a first slot holding a member of the
// onboarding colour shows the start button in its onboarding colours.
//
// Least form: the mission's banner, the countdown and the two guided
// onboarding sequences (the slot arrow, the pick-a-member guides) join
// with the mission screen.

#include "engine/tween/Ease.h"
#include "ui/core/PopupOf.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew::Abilities {
class MissionAbilityCalculation;
}
namespace Vellgate::Hideout {
class ColorAffinity;
namespace Missions {
class MissionAssignment;
class MissionLoot;
} // namespace Missions
} // namespace Vellgate::Hideout
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Missions {

class IMissionDetailsServices;
class MissionRewardSlider;
class MissionStartButton;
class MissionTeamCard;

struct MissionDetailsPayload {
    std::shared_ptr<Hideout::Missions::MissionAssignment> assignment;
};

class MissionDetailsPopup : public Core::PopupOf<MissionDetailsPayload> {
public:
    static constexpr float DurationPunchDelay = 0.2f;
    static constexpr float DurationPunchDuration = 0.2f;

    MissionDetailsPopup() = default;
    MissionDetailsPopup(const MissionDetailsPopup& other);
    ~MissionDetailsPopup() override;

    // Designer data.
    MissionRewardSlider* _powerSlider = nullptr;
    MissionStartButton* _startButton = nullptr;
    Engine::Label* _timeLeftLabel = nullptr;
    Engine::Label* _durationLabel = nullptr;
    Engine::Label* _teamSelectLabel = nullptr;
    MissionTeamCard* _teamCardTemplate = nullptr;
    Engine::Transform* _teamContainer = nullptr;
    Core::BaseLayout* _teamLayout = nullptr;
    Core::BaseLayout* _timerLayout = nullptr;
    float _lastRewardSliderThreshold = 0.975f;
    Core::ColorAsset* _normalDurationColor = nullptr;
    Core::ColorAsset* _modifiedDurationColor = nullptr;
    Onboarding::OnboardingSaveKey* _startMissionOnboardingSaveKey = nullptr;
    Onboarding::OnboardingSaveKey* _robotOnboardingSaveKey = nullptr;
    Hideout::ColorAffinity* _yellowColorAffinity = nullptr;
    float _scrollAnimationTime = 0.5f;
    Engine::Ease _scrollAnimationEasing = Engine::Ease::Linear;
    Engine::Ease _scrollPowerValueAnimationEasing = Engine::Ease::Linear;

    static float SliderFill(std::span<const Hideout::Missions::MissionLoot> rewards, float power,
                            float lastRewardSliderThreshold);

    void UpdateUI(bool immediate);
    void ClosePopup();
    const std::vector<MissionTeamCard*>& teamCards() const { return _teamCards; }
    Hideout::Missions::MissionAssignment* assignment() const { return payload().assignment.get(); }
    // The game's services unless tests hand their own.
    void SetServices(std::shared_ptr<IMissionDetailsServices> services) { _services = std::move(services); }
    IMissionDetailsServices* services() const { return _services.get(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionDetailsPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void GainedFocus() override;
    void Hid() override;

private:
    void UpdateStartButton(const Crew::Abilities::MissionAbilityCalculation& calc);
    void UpdateSliders(float power, bool immediate);
    void UpdateRewardBoxes(int power, bool immediate);
    void UpdateTeamCards(const Crew::Abilities::MissionAbilityCalculation& calc);
    void ClearTeamCards();
    void KillTweens();

    std::shared_ptr<IMissionDetailsServices> _services;
    std::vector<MissionTeamCard*> _teamCards;
    float _previousDurationMultiplier = 1.0f;
    int _currentAnimatedTotalStrength = 0;
    bool _useOnboardingButtonColors = false;
    std::shared_ptr<Engine::Tween> _sliderTween;
    std::shared_ptr<Engine::Tween> _powerBoxTween;
    std::shared_ptr<Engine::Tween> _durationPunch;
};

} // namespace Vellgate::UI::Menu::Missions
