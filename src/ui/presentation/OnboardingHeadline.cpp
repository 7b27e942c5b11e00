/*
 * Drives a label through routines that wait on a scale tween of the label's transform. The
 * routines run on this component, while scale and active state are those of the label's object.
 * Showing and hiding switch that object on and off, and a change leaves it on and swaps the text
 * at the point where the label is closed. Without a label the calls still work but have nothing to
 * draw.
 */
#include "ui/presentation/OnboardingHeadline.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "ui/presentation/OnboardingWidgets.h"

namespace Vellgate::UI::Presentation {

void OnboardingHeadline::SetScale(float value) {
    if (_headline) _headline->transform()->setLocalScale(Engine::Vector3(value));
}

void OnboardingHeadline::SetActive(bool value) {
    if (_headline) _headline->sceneObject()->SetActive(value);
}

// Stops the handle it is given, which need not be the last one started; an empty handle is
// ignored.
void OnboardingHeadline::StopAnimation(Engine::RoutineHandle handle) {
    if (handle) StopRoutine(handle);
}

Engine::RoutineHandle OnboardingHeadline::ShowHeadline(const std::string& text, bool instant) {
    if (instant) {
        if (_headline) _headline->setText(text);
        SetScale(1.0f);
        SetActive(true);
        return _animationRoutine;
    }
    // Scaled to 0 before the label is switched on, so it is not seen at the size it was left with.
    SetScale(0.0f);
    SetActive(true);
    if (_headline) _headline->setText(text);
    _animationRoutine = StartRoutine(ScaleIn());
    return _animationRoutine;
}

Engine::RoutineHandle OnboardingHeadline::HideHeadline(bool instant) {
    if (instant) {
        SetScale(0.0f);
        SetActive(false);
        return _animationRoutine;
    }
    // The label is switched off only after the tween has finished, or at once when there is no
    // tween to wait for.
    _animationRoutine = StartRoutine(ScaleOut(true));
    return _animationRoutine;
}

Engine::RoutineHandle OnboardingHeadline::ChangeHeadline(const std::string& text, bool instant) {
    if (instant) {
        if (_headline) _headline->setText(text);
        SetScale(1.0f);
        SetActive(true);
        return _animationRoutine;
    }
    _animationRoutine = StartRoutine(Change(text));
    return _animationRoutine;
}

Engine::Routine OnboardingHeadline::ScaleIn() {
    if (_headline)
        if (auto tween = ScaleWidget(_headline->transform(), 1.0f, _scaleInDuration, _scaleInEase)) co_yield tween;
}

Engine::Routine OnboardingHeadline::ScaleOut(bool deactivate) {
    if (_headline)
        if (auto tween = ScaleWidget(_headline->transform(), 0.0f, _scaleOutDuration, _scaleOutEase)) co_yield tween;
    if (deactivate) SetActive(false);
}

// The text is a copy, since the routine outlives the call that passed it in. With the default
// durations the new text is set after 0.5 s and the whole change takes 1 s.
Engine::Routine OnboardingHeadline::Change(std::string text) {
    co_yield ScaleOut(false);
    if (_headline) _headline->setText(text);
    co_yield ScaleIn();
}

std::unique_ptr<Engine::Component> OnboardingHeadline::Clone() const {
    auto copy = std::unique_ptr<OnboardingHeadline>(new OnboardingHeadline(*this));
    // The handle belongs to the original's animation; a copy starts with none.
    copy->_animationRoutine = {};
    return copy;
}

void OnboardingHeadline::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Leads the copy to its own label, as the copied pointer still names the original's.
    _headline = map.Map(_headline);
}

void OnboardingHeadline::Reflect(Engine::TypeBuilder<OnboardingHeadline>& t) {
    t.Name("OnboardingHeadline")
        .Base<Engine::Behaviour>()
        .Field("_headline", &OnboardingHeadline::_headline)
        .Field("_scaleInDuration", &OnboardingHeadline::_scaleInDuration)
        .Field("_scaleInEase", &OnboardingHeadline::_scaleInEase)
        .Field("_scaleOutDuration", &OnboardingHeadline::_scaleOutDuration)
        .Field("_scaleOutEase", &OnboardingHeadline::_scaleOutEase);
}

} // namespace Vellgate::UI::Presentation
