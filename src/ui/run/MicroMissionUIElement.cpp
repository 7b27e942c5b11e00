/*
 * Slides a mission panel between two guide positions and plays what goes with it: an icon that
 * flies into a slot, a punch of that slot, and progress text that grows and shrinks. Animated
 * moves go through SlidePanel, which keeps one tween in _slide and kills it before making another.
 * The safe area insets and their change event are shared by all panels of the process, while each
 * panel remembers the offset it last applied. Awake has to run first, since it finds the
 * transform, the text colour and the sounds the other methods use.
 */
#include "ui/run/MicroMissionUIElement.h"

#include "core/timing/Timer.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/UISlider.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/core/tweens/UIPunchScaleTween.h"
#include "ui/run/PausePopupMicroMission.h"

#include <algorithm>

namespace Vellgate::UI::Run {

namespace {

// The subscription is stored beside the insets so that forwarding to Changed() lasts as long as
// this state or until it is replaced.
struct SafeArea {
    Core::SafeAreaUtility::InsetsProvider insets;
    Engine::Subscription forwarded;
};

SafeArea& State() {
    static SafeArea state;
    return state;
}

// Panels subscribe to this event and not to the source given to InitializeType, so they can awake
// before that call and stay subscribed when the source is replaced.
Engine::Event<>& Changed() {
    static Engine::Event<> changed;
    return changed;
}

// Negated because it is added to y: a bottom inset of 30 gives -30. Without a provider the offset
// is 0.
float BottomOffset() { return State().insets ? -static_cast<float>(State().insets().bottom) : 0.0f; }

} // namespace

// Takes the configured fields only. The tween, routine, sounds and safe area subscription belong
// to one instance, and Awake sets up the last two for the copy.
MicroMissionUIElement::MicroMissionUIElement(const MicroMissionUIElement& other)
    : Engine::Behaviour(other), _guideWidgetIn(other._guideWidgetIn), _guideWidgetOut(other._guideWidgetOut),
      _movingIcon(other._movingIcon), _missionIconScaleUpSource(other._missionIconScaleUpSource),
      _missionIconSource(other._missionIconSource), _missionIconTarget(other._missionIconTarget),
      _missionIconMoveSpeed(other._missionIconMoveSpeed), _missionIconFadeSpeed(other._missionIconFadeSpeed),
      _missionIconBounceScale(other._missionIconBounceScale), _missionIconBounceTime(other._missionIconBounceTime),
      _impactParticle(other._impactParticle), _slideInTime(other._slideInTime), _animationDelay(other._animationDelay),
      _progressSlider(other._progressSlider), _progressText(other._progressText),
      _progressFontSizeNormal(other._progressFontSizeNormal),
      _progressFontSizeAnimated(other._progressFontSizeAnimated), _progressAnimationTime(other._progressAnimationTime),
      _animationCurve(other._animationCurve), _objectiveLabel(other._objectiveLabel),
      _objectiveSlideInLabel(other._objectiveSlideInLabel), _bonusRewardsActiveIcon(other._bonusRewardsActiveIcon),
      _completionCheckMark(other._completionCheckMark), _rewardBoxContent(other._rewardBoxContent),
      _completedLabel(other._completedLabel), _missionCompleteAudioDefinition(other._missionCompleteAudioDefinition),
      _missionStartedAudioDefinition(other._missionStartedAudioDefinition),
      _slideAudioDefinition(other._slideAudioDefinition) {}

MicroMissionUIElement::~MicroMissionUIElement() {
    // The tween's setter holds a raw pointer to the panel's transform, so it must not run on after
    // the element.
    if (_slide) _slide->Kill(false);
}

void MicroMissionUIElement::InitializeType(Core::SafeAreaUtility::InsetsProvider insets, Engine::EventView<> changed) {
    State().insets = std::move(insets);
    // Assigning replaces the earlier subscription, so a second call does not publish each change
    // twice.
    State().forwarded = changed.Subscribe([] { Changed().Publish(); });
}

// Cuts the source only; panels already subscribed to Changed() stay subscribed.
void MicroMissionUIElement::ResetForTests() {
    State().insets = nullptr;
    State().forwarded = Engine::Subscription();
}

void MicroMissionUIElement::Awake() {
    _rectTransform = Engine::RectTransform::Of(sceneObject());
    // Remembered so that OnSafeAreaChanged can move the panel by the difference.
    _safeAreaBottomOffset = BottomOffset();
    _safeAreaChanged = Changed().Subscribe([this] { OnSafeAreaChanged(); });
    // Read before AnimateText can paint the label white, as this is the colour it goes back to.
    if (_progressText) _originalTextColor = _progressText->color();
    // Without the view services the sound pointers stay null and PlaySound does nothing.
    if (Core::ViewServices::installed()) {
        Core::IUISystem& ui = Core::View::system();
        if (!_missionCompleteAudioDefinition.empty()) _completeSound = ui.CreateSound(_missionCompleteAudioDefinition);
        if (!_missionStartedAudioDefinition.empty()) _startedSound = ui.CreateSound(_missionStartedAudioDefinition);
        if (!_slideAudioDefinition.empty()) _slideSound = ui.CreateSound(_slideAudioDefinition);
    }
    // Last, because Hide needs the transform and the offset set above.
    Hide();
}

// Shifts the panel by the change and not to a fixed place, so it works wherever the panel stands.
// When the offset goes from 0 to -30, a panel at y 10 moves to -20.
void MicroMissionUIElement::OnSafeAreaChanged() {
    const float offset = BottomOffset();
    if (_rectTransform) {
        Engine::Vector2 at = _rectTransform->anchoredPosition();
        _rectTransform->setAnchoredPosition({at.x, at.y + (offset - _safeAreaBottomOffset)});
    }
    _safeAreaBottomOffset = offset;
}

// The out guide's y moved by the safe area: a guide at -200 with an offset of -30 gives -230.
// Computed at each call, so it follows the latest offset.
float MicroMissionUIElement::hiddenY() const {
    return (_guideWidgetOut ? _guideWidgetOut->anchoredPosition().y : 0.0f) + _safeAreaBottomOffset;
}

void MicroMissionUIElement::Hide() {
    if (!_rectTransform) return;
    // A slide left running would overwrite the position set below.
    if (_slide) _slide->Kill(false);
    _rectTransform->setAnchoredPosition({_rectTransform->anchoredPosition().x, hiddenY()});
}

void MicroMissionUIElement::PlaySound(std::unique_ptr<Core::IUISound>& sound) {
    if (sound) sound->Play();
}

void MicroMissionUIElement::OnMissionStarted(const MicroMissionState& mission) {
    PlaySound(_startedSound);
    // Undoes the completed look that the previous mission may have left.
    SetCompletedMode(mission, false);
    // A start remembers the new mission's own progress.
    _lastKnownProgress = mission.progress;
    // Progress now equals _lastKnownProgress, so the text is not animated for a mission that
    // starts at, say, 2: 2 > 2 is false.
    SetProgress(mission);
    ShowAnimated();
}

void MicroMissionUIElement::SetProgress(const MicroMissionState& mission) {
    if (_objectiveLabel) _objectiveLabel->setText(mission.objective);
    if (_objectiveSlideInLabel) _objectiveSlideInLabel->setText(mission.objective);
    if (_progressSlider) PausePopupInternal::MicroMission::ShowProgress(*_progressSlider, mission);
    // Only a rise animates the text: from 2 to 3 does, a repeated 3 or a fall does not. The
    // element must also be active in the scene.
    if (mission.progress > 0.0f && mission.progress > _lastKnownProgress && sceneObject()->activeInHierarchy()) {
        // Two routines at once would both write the label's size and colour.
        if (_animateTextRoutine) StopRoutine(_animateTextRoutine);
        _animateTextRoutine = StartRoutine(AnimateText());
    }
    // Stored after a fall as well, so going from 5 to 1 and then to 2 animates at the 2.
    _lastKnownProgress = mission.progress;
}

// Grows the label from the normal to the animated size in white, restores the colour at the peak,
// then shrinks it back. Each half takes _progressAnimationTime.
Engine::Routine MicroMissionUIElement::AnimateText() {
    Engine::Label* text = _progressText;
    if (!text) co_return;
    const float time = _progressAnimationTime;
    // Font sizes are whole numbers, so the blend is rounded: from 30 to 40 at a curve value of
    // 0.25 is 32.5, which becomes 33.
    const auto size = [this](float from, float to, float t) {
        return static_cast<int>(std::lround(from + (to - from) * _animationCurve.Evaluate(t)));
    };
    const float normal = static_cast<float>(_progressFontSizeNormal);
    const float animated = static_cast<float>(_progressFontSizeAnimated);
    text->setColor(Engine::Color::White);
    for (float t = 0.0f; t < 1.0f;) {
        // With a time of 0.5 and frames of 0.02 each step adds 0.04, and the clamp makes the last
        // value exactly 1. A time of 0 goes straight to 1 and avoids the division.
        t = time > 0.0f ? std::clamp(t + Engine::Time::deltaTime() / time, 0.0f, 1.0f) : 1.0f;
        text->setFontSize(size(normal, animated, t));
        co_yield nullptr;
    }
    text->setFontSize(size(normal, animated, 1.0f));
    text->setColor(_originalTextColor);
    for (float t = 0.0f; t < 1.0f;) {
        t = time > 0.0f ? std::clamp(t + Engine::Time::deltaTime() / time, 0.0f, 1.0f) : 1.0f;
        text->setFontSize(size(animated, normal, t));
        // No yield after the last step, so the routine finishes in that frame; the growing loop
        // does yield at its peak.
        if (t < 1.0f) co_yield nullptr;
    }
    text->setFontSize(size(animated, normal, 1.0f));
    // Forgets the finished routine so that SetProgress and ShowAnimated do not try to stop it.
    _animateTextRoutine = {};
}

void MicroMissionUIElement::SlidePanel(float from, float to, float duration, float delay, bool outQuart) {
    Engine::RectTransform* panel = _rectTransform;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!panel) return;
    if (_slide) _slide->Kill(false);
    // Cleared as well as killed, since the path without a tween manager makes no new tween.
    _slide.reset();
    // Without a tween manager the panel jumps to its target at once; duration and delay are
    // ignored.
    if (!tweens) {
        panel->setAnchoredPosition({panel->anchoredPosition().x, to});
        return;
    }
    // The start value is the caller's from, not where the panel happens to be.
    _slide = tweens->To<float>([from] { return from; },
                               [panel](float y) {
                                   // The x is read again at each step, so the tween changes only
                                   // y.
                                   panel->setAnchoredPosition({panel->anchoredPosition().x, y});
                               },
                               to, duration);
    _slide->SetEase(outQuart ? Engine::Ease::OutQuart : Engine::Ease::InQuart).SetDelay(std::max(delay, 0.0f));
}

void MicroMissionUIElement::ShowAnimated() {
    // A text animation cut short may leave the label white and enlarged, hence the reset of size
    // and colour further down.
    if (_animateTextRoutine) StopRoutine(_animateTextRoutine);
    _animateTextRoutine = {};
    // The slot stays hidden while the icon is on its way; FlyIntoSlot shows it on arrival.
    if (_missionIconTarget) _missionIconTarget->sceneObject()->SetActive(false);
    if (_progressText) {
        _progressText->setFontSize(_progressFontSizeNormal);
        _progressText->setColor(_originalTextColor);
    }
    if (_movingIcon && _missionIconScaleUpSource && _missionIconSource)
        _movingIcon->Move(*_missionIconScaleUpSource, *_missionIconSource, _missionIconFadeSpeed, false, nullptr, false,
                          false, 1.0f, false);
    const float flight =
        _missionIconSource && _missionIconTarget
            ? Core::MovingIcon::GetAnimationTime(*_missionIconSource, *_missionIconTarget, _missionIconMoveSpeed)
            : 0.0f;
    // The slide waits for the animation delay plus its own duration less the icon's flight time.
    // With a delay of 1, a slide of 0.5 and a flight of 0.3 it starts after 1.2 seconds; when
    // flight and slide are equally long both start at 1. A flight longer than delay and slide
    // together makes the sum negative, which SlidePanel raises to 0.
    SlidePanel(hiddenY(), _guideWidgetIn ? _guideWidgetIn->anchoredPosition().y : 0.0f, _slideInTime,
               _animationDelay + (_slideInTime - flight), true);
    PlaySound(_slideSound);
    if (_movingIcon) _movingIcon->sceneObject()->SetActive(true);
    // The timer may fire after the element is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    Engine::Handle<MicroMissionUIElement> self(this);
    Vellgate::Core::Timing::Timer::ExecuteWithDelay(_animationDelay, [self] {
        if (MicroMissionUIElement* panel = self.get()) panel->StartRoutine(panel->FlyIntoSlot());
    });
}

Engine::Routine MicroMissionUIElement::FlyIntoSlot() {
    if (!_movingIcon || !_missionIconSource || !_missionIconTarget) co_return;
    _movingIcon->Move(*_missionIconSource, *_missionIconTarget, _missionIconMoveSpeed, true, nullptr, true, true, 1.0f,
                      false);
    // Checked once a frame; the slot, its punch and the particles come only after the icon has
    // stopped.
    while (_movingIcon->isAnimating())
        co_yield nullptr;
    _missionIconTarget->sceneObject()->SetActive(true);
    PunchSlot();
    if (_impactParticle) _impactParticle->Play();
}

// The slot swings out by the bounce scale and settles (vibrato 2,
// elasticity 0).
void MicroMissionUIElement::PunchSlot() {
    Engine::RectTransform* slot = _missionIconTarget;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!slot || !tweens) return;
    // Ends an earlier punch before the scale is read below: start has to be the resting scale,
    // because the new punch is added to it.
    tweens->Kill(slot, true);
    const Engine::Vector3 start = slot->localScale();
    const float amount = _missionIconBounceScale;
    auto punch = tweens->To<float>([] { return 0.0f; },
                                   [slot, start, amount](float t) {
                                       // The offset scales the bounce amount: with a start scale
                                       // of 1, an amount of 0.2 and an offset of 0.5 the slot is
                                       // at 1.1.
                                       const float offset = Core::Tweens::UIPunchScaleTween::PunchOffset(t, 2, 0.0f);
                                       slot->setLocalScale(start + Engine::Vector3(amount * offset));
                                   },
                                   1.0f, _missionIconBounceTime);
    // Linear because PunchOffset already shapes the motion, and another ease would distort it. The
    // target is what the Kill above finds the tween by next time.
    punch->SetEase(Engine::Ease::Linear).SetTarget(slot);
}

// Switches the panel between its running and completed looks; the completed label and check mark
// show exactly when the reward box does not.
void MicroMissionUIElement::SetCompletedMode(const MicroMissionState& mission, bool completed) {
    if (_completedLabel) _completedLabel->SetActive(completed);
    if (_completionCheckMark) _completionCheckMark->SetActive(completed);
    if (_rewardBoxContent) _rewardBoxContent->SetActive(!completed);
    // The slider is emptied only on completion; on a start the SetProgress that follows fills it.
    if (completed && _progressSlider) {
        _progressSlider->setValue(0.0f);
        _progressSlider->SetText(std::string(), std::string());
    }
    // A completed mission hides the bonus icon even when a bonus was applied.
    if (_bonusRewardsActiveIcon) _bonusRewardsActiveIcon->SetActive(!completed && mission.appliedBonus > 0.0f);
}

void MicroMissionUIElement::OnMissionCompleted(const MicroMissionState& mission) {
    SetCompletedMode(mission, true);
    // The delay keeps the completed look on screen for a while before the panel slides out.
    HideAnimated(CompletedHideDelay);
    PlaySound(_completeSound);
}

void MicroMissionUIElement::HideAnimated(float delay) {
    PlaySound(_slideSound);
    // The reverse of the slide in ShowAnimated: from the in guide to the hidden position, with the
    // ease that starts slowly. SlidePanel kills a slide in that is still running or waiting.
    SlidePanel(_guideWidgetIn ? _guideWidgetIn->anchoredPosition().y : 0.0f, hiddenY(), HideTime, delay, false);
}

// Only pointers into the cloned objects need mapping; the numbers, the curve and the sound
// definitions were copied by value.
void MicroMissionUIElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _guideWidgetIn = map.Map(_guideWidgetIn);
    _guideWidgetOut = map.Map(_guideWidgetOut);
    _movingIcon = map.Map(_movingIcon);
    _missionIconScaleUpSource = map.Map(_missionIconScaleUpSource);
    _missionIconSource = map.Map(_missionIconSource);
    _missionIconTarget = map.Map(_missionIconTarget);
    _impactParticle = map.Map(_impactParticle);
    _progressSlider = map.Map(_progressSlider);
    _progressText = map.Map(_progressText);
    _objectiveLabel = map.Map(_objectiveLabel);
    _objectiveSlideInLabel = map.Map(_objectiveSlideInLabel);
    _bonusRewardsActiveIcon = map.Map(_bonusRewardsActiveIcon);
    _completionCheckMark = map.Map(_completionCheckMark);
    _rewardBoxContent = map.Map(_rewardBoxContent);
    _completedLabel = map.Map(_completedLabel);
}

// A new configured field has to be added in three places: here, in the copy constructor and, when
// it points into the scene, in OnCloned.
void MicroMissionUIElement::Reflect(Engine::TypeBuilder<MicroMissionUIElement>& t) {
    t.Name("MicroMissionUIElement")
        .Base<Engine::Behaviour>()
        .Field("_guideWidgetIn", &MicroMissionUIElement::_guideWidgetIn)
        .Field("_guideWidgetOut", &MicroMissionUIElement::_guideWidgetOut)
        .Field("_movingIcon", &MicroMissionUIElement::_movingIcon)
        .Field("_missionIconScaleUpSource", &MicroMissionUIElement::_missionIconScaleUpSource)
        .Field("_missionIconSource", &MicroMissionUIElement::_missionIconSource)
        .Field("_missionIconTarget", &MicroMissionUIElement::_missionIconTarget)
        .Field("_missionIconMoveSpeed", &MicroMissionUIElement::_missionIconMoveSpeed)
        .Field("_missionIconFadeSpeed", &MicroMissionUIElement::_missionIconFadeSpeed)
        .Field("_missionIconBounceScale", &MicroMissionUIElement::_missionIconBounceScale)
        .Field("_missionIconBounceTime", &MicroMissionUIElement::_missionIconBounceTime)
        .Field("_impactParticle", &MicroMissionUIElement::_impactParticle)
        .Field("_slideInTime", &MicroMissionUIElement::_slideInTime)
        .Field("_animationDelay", &MicroMissionUIElement::_animationDelay)
        .Field("_progressSlider", &MicroMissionUIElement::_progressSlider)
        .Field("_progressText", &MicroMissionUIElement::_progressText)
        .Field("_progressFontSizeNormal", &MicroMissionUIElement::_progressFontSizeNormal)
        .Field("_progressFontSizeAnimated", &MicroMissionUIElement::_progressFontSizeAnimated)
        .Field("_progressAnimationTime", &MicroMissionUIElement::_progressAnimationTime)
        .Field("_animationCurve", &MicroMissionUIElement::_animationCurve)
        .Field("_objectiveLabel", &MicroMissionUIElement::_objectiveLabel)
        .Field("_objectiveSlideInLabel", &MicroMissionUIElement::_objectiveSlideInLabel)
        .Field("_bonusRewardsActiveIcon", &MicroMissionUIElement::_bonusRewardsActiveIcon)
        .Field("_completionCheckMark", &MicroMissionUIElement::_completionCheckMark)
        .Field("_rewardBoxContent", &MicroMissionUIElement::_rewardBoxContent)
        .Field("_completedLabel", &MicroMissionUIElement::_completedLabel)
        .Field("_missionCompleteAudioDefinition", &MicroMissionUIElement::_missionCompleteAudioDefinition)
        .Field("_missionStartedAudioDefinition", &MicroMissionUIElement::_missionStartedAudioDefinition)
        .Field("_slideAudioDefinition", &MicroMissionUIElement::_slideAudioDefinition)
        .Method("InitializeType", &MicroMissionUIElement::InitializeType);
}

} // namespace Vellgate::UI::Run
