#pragma once
// The micro-mission panel at the bottom of the HUD: the objective, a
// progress bar with the progress and the goal ("2" and "/10", rounded half
// to even; full for a goal of 0), the bonus icon while a bonus raised the
// reward, and the completed look (check mark and completed label, bar
// emptied). A start flies the mission icon in (first to its pause point,
// then, _animationDelay seconds of unscaled time later, into its slot,
// which punches on landing) while the panel slides up over _slideInTime
// (out-quart); each gain of progress pulses the numbers' size 22 -> 24 ->
// 22 (each half _progressAnimationTime, frame time); a success shows the
// completed look and slides down after 1 s (0.3 s, in-quart), a stop at
// once. The panel starts hidden: its Y is _guideWidgetOut's plus the
// safe-area offset (minus the bottom inset), and a change of the safe area
// moves it by the change of that offset, shown or hidden.
//
// The insets and their change event come once at start-up through
// InitializeType; without them the offset is 0.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/IUISound.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/run/MicroMissionState.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class ParticleSystem;
class RectTransform;
class Routine;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class MovingIcon;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class MicroMissionUIElement : public Engine::Behaviour {
public:
    static constexpr float CompletedHideDelay = 1.0f;
    static constexpr float HideTime = 0.3f;

    MicroMissionUIElement() = default;
    MicroMissionUIElement(const MicroMissionUIElement& other);
    ~MicroMissionUIElement() override;

    Engine::RectTransform* _guideWidgetIn = nullptr;
    Engine::RectTransform* _guideWidgetOut = nullptr;
    Core::MovingIcon* _movingIcon = nullptr;
    Engine::RectTransform* _missionIconScaleUpSource = nullptr;
    Engine::RectTransform* _missionIconSource = nullptr;
    Engine::RectTransform* _missionIconTarget = nullptr;
    float _missionIconMoveSpeed = 2.5f;
    float _missionIconFadeSpeed = 1.0f;
    float _missionIconBounceScale = 0.5f;
    float _missionIconBounceTime = 0.3f;
    Engine::ParticleSystem* _impactParticle = nullptr;
    float _slideInTime = 0.5f;
    float _animationDelay = 0.5f;
    Core::UISlider* _progressSlider = nullptr;
    Engine::Label* _progressText = nullptr;
    int _progressFontSizeNormal = 22;
    int _progressFontSizeAnimated = 24;
    float _progressAnimationTime = 0.2f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Label* _objectiveLabel = nullptr;
    Engine::Label* _objectiveSlideInLabel = nullptr;
    Engine::SceneObject* _bonusRewardsActiveIcon = nullptr;
    Engine::SceneObject* _completionCheckMark = nullptr;
    Engine::SceneObject* _rewardBoxContent = nullptr;
    Engine::SceneObject* _completedLabel = nullptr;
    // Sound definitions by name (none when empty).
    std::string _missionCompleteAudioDefinition;
    std::string _missionStartedAudioDefinition;
    std::string _slideAudioDefinition;

    static void InitializeType(Core::SafeAreaUtility::InsetsProvider insets, Engine::EventView<> changed);
    static void ResetForTests();

    void OnMissionStarted(const MicroMissionState& mission);
    void SetProgress(const MicroMissionState& mission);
    void ShowAnimated();
    void OnMissionCompleted(const MicroMissionState& mission);
    void HideAnimated(float delay);
    void SetCompletedMode(const MicroMissionState& mission, bool completed);
    // Moves the panel to its hidden position at once.
    void Hide();

    Engine::RectTransform* rectTransform() const { return _rectTransform; }
    float hiddenY() const;
    float safeAreaBottomOffset() const { return _safeAreaBottomOffset; }
    bool pulsing() const { return static_cast<bool>(_animateTextRoutine); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MicroMissionUIElement>& t);

protected:
    void Awake() override;

private:
    void OnSafeAreaChanged();
    void PlaySound(std::unique_ptr<Core::IUISound>& sound);
    void SlidePanel(float from, float to, float duration, float delay, bool outQuart);
    Engine::Routine AnimateText();
    Engine::Routine FlyIntoSlot();
    void PunchSlot();

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Color _originalTextColor = Engine::Color::White;
    float _lastKnownProgress = 0.0f;
    float _safeAreaBottomOffset = 0.0f;
    Engine::RoutineHandle _animateTextRoutine;
    std::shared_ptr<Engine::Tween> _slide;
    std::unique_ptr<Core::IUISound> _completeSound;
    std::unique_ptr<Core::IUISound> _startedSound;
    std::unique_ptr<Core::IUISound> _slideSound;
    Engine::Subscription _safeAreaChanged;
};

} // namespace Vellgate::UI::Run
