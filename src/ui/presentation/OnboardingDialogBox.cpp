/*
 * Plays the box's animations as routines that each wait on a scale tween of the box's own
 * transform. ShowDialog starts ScaleIn, HideDialog starts ScaleOut, and ChangeDialog starts
 * Change, which runs the other two with the new text written in between. Routine and tween live
 * separately, so ending an animation means stopping both. The open sound is held only while the
 * component is enabled.
 */
#include "ui/presentation/OnboardingDialogBox.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/OnboardingWidgets.h"

namespace Vellgate::UI::Presentation {

void OnboardingDialogBox::OnEnable() { _openAudioInstance = CreateWidgetSound(_openAudioDefinition); }

void OnboardingDialogBox::OnDisable() { _openAudioInstance.reset(); }

Engine::RectTransform* OnboardingDialogBox::rect() {
    if (!_rectTransform) _rectTransform = Engine::RectTransform::Of(sceneObject());
    return _rectTransform;
}

namespace {
// ScaleWidget makes the transform the target of its tween, so the transform is the key that finds
// the tween here.
void StopScaleTween(Engine::Transform* box) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(box);
}
} // namespace

void OnboardingDialogBox::SetScale(float value) {
    // A scale set outright ends the scale tween of an animation stopped
    // before it (stopping the routine leaves its tween running), which would
    // otherwise take the box back to where that animation was going.
    StopScaleTween(transform());
    transform()->setLocalScale(Engine::Vector3(value));
}

void OnboardingDialogBox::EnableTip(ShowSide side) {
    // A side other than these two leaves both tips as they were.
    if (side != ShowSide::Left && side != ShowSide::Right) return;
    if (_leftTip) _leftTip->SetActive(side == ShowSide::Left);
    if (_rightTip) _rightTip->SetActive(side == ShowSide::Right);
}

void OnboardingDialogBox::Write(ShowSide side, const std::string& message, const std::string& title) {
    if (_title) _title->setText(title);
    if (_text) _text->setText(message);
    EnableTip(side);
}

// The scale stays where the animation had brought it, and the next tween starts from there: a box
// stopped at 0.4 and then hidden closes from 0.4, not from 1.
void OnboardingDialogBox::StopAnimation() {
    StopRoutine(_animationRoutine);
    _animationRoutine = {};
    StopScaleTween(transform());
}

Engine::RoutineHandle OnboardingDialogBox::ShowDialog(ShowSide side, const std::string& message,
                                                      const std::string& title, bool instant, Engine::Vector2 offset) {
    if (Engine::RectTransform* box = rect()) {
        // Remembered once, before the first offset is applied. With a start of (100, 50), a show
        // with offset (0, 20) puts the box at (100, 70), and a later one without offset puts it
        // back at (100, 50).
        if (!_startAnchoredPos) _startAnchoredPos = box->anchoredPosition();
        box->setAnchoredPosition(*_startAnchoredPos + offset);
    }
    // Closed before it is activated, so the box does not appear at its old size and ScaleIn has
    // the full way from 0 to 1 to go.
    SetScale(0.0f);
    if (_title) _title->setText(title);
    if (_text) _text->setText(message);
    sceneObject()->SetActive(true);
    EnableTip(side);
    if (instant) {
        SetScale(1.0f);
        return _animationRoutine;
    }
    StopAnimation();
    if (sceneObject()->activeInHierarchy()) _animationRoutine = StartRoutine(ScaleIn());
    return _animationRoutine;
}

Engine::RoutineHandle OnboardingDialogBox::ChangeDialog(ShowSide side, const std::string& message,
                                                        const std::string& title, bool instant) {
    if (instant) {
        SetScale(1.0f);
        sceneObject()->SetActive(true);
        Write(side, message, title);
        return _animationRoutine;
    }
    StopAnimation();
    if (sceneObject()->activeInHierarchy()) _animationRoutine = StartRoutine(Change(side, message, title));
    return _animationRoutine;
}

Engine::RoutineHandle OnboardingDialogBox::HideDialog(bool instant) {
    if (instant) {
        SetScale(0.0f);
        return _animationRoutine;
    }
    StopAnimation();
    if (sceneObject()->activeInHierarchy()) _animationRoutine = StartRoutine(ScaleOut(true));
    return _animationRoutine;
}

Engine::Routine OnboardingDialogBox::ScaleIn() {
    // Without a tween manager the scale is already set and there is no tween to wait for, so the
    // sound plays at once.
    if (auto tween = ScaleWidget(transform(), 1.0f, _scaleInDuration, _scaleInEase)) co_yield tween;
    if (_openAudioInstance) _openAudioInstance->Play();
}

Engine::Routine OnboardingDialogBox::ScaleOut(bool deactivate) {
    if (auto tween = ScaleWidget(transform(), 0.0f, _scaleOutDuration, _scaleOutEase)) co_yield tween;
    if (deactivate) sceneObject()->SetActive(false);
}

// Takes its strings by value because the routine goes on after ChangeDialog has returned, when
// references to the caller's strings could dangle. ScaleOut gets false so that the box stays
// active for the ScaleIn that follows.
Engine::Routine OnboardingDialogBox::Change(ShowSide side, std::string message, std::string title) {
    co_yield ScaleOut(false);
    Write(side, message, title);
    co_yield ScaleIn();
}

std::unique_ptr<Engine::Component> OnboardingDialogBox::Clone() const {
    auto copy = std::unique_ptr<OnboardingDialogBox>(new OnboardingDialogBox(*this));
    // The copy constructor takes over the original's running state, which a copy must not share:
    // it would play the original's sound, move the original's rectangle and start from the
    // original's place. Each is made or found again when the copy needs it.
    copy->_animationRoutine = {};
    copy->_openAudioInstance.reset();
    copy->_startAnchoredPos.reset();
    copy->_rectTransform = nullptr;
    return copy;
}

void OnboardingDialogBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _leftTip = map.Map(_leftTip);
    _rightTip = map.Map(_rightTip);
    _title = map.Map(_title);
    _text = map.Map(_text);
}

void OnboardingDialogBox::Reflect(Engine::TypeBuilder<OnboardingDialogBox>& t) {
    t.Name("OnboardingDialogBox")
        .Base<Engine::Behaviour>()
        .Field("_leftTip", &OnboardingDialogBox::_leftTip)
        .Field("_rightTip", &OnboardingDialogBox::_rightTip)
        .Field("_title", &OnboardingDialogBox::_title)
        .Field("_text", &OnboardingDialogBox::_text)
        .Field("_scaleInDuration", &OnboardingDialogBox::_scaleInDuration)
        .Field("_scaleInEase", &OnboardingDialogBox::_scaleInEase)
        .Field("_scaleOutDuration", &OnboardingDialogBox::_scaleOutDuration)
        .Field("_scaleOutEase", &OnboardingDialogBox::_scaleOutEase)
        .Field("_openAudioDefinition", &OnboardingDialogBox::_openAudioDefinition);
}

} // namespace Vellgate::UI::Presentation
