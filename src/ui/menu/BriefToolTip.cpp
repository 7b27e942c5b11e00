/*
 * Animates one brief with a routine that writes scale, height and alpha each frame from a single
 * elapsed time. A flight ends with the object inactive and, after a fade, alpha at 0, so reuse
 * needs ResetBrief, then placement and activation, then StartFlyUp. The _flyUp handle keeps it to
 * one flight at a time.
 */
#include "ui/menu/BriefToolTip.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vellgate::UI::Menu {

// The routine handle is left out, so a copy is not flying and cannot stop the original's flight.
BriefToolTip::BriefToolTip(const BriefToolTip& other)
    : Engine::Behaviour(other), _label(other._label), _canvasGroup(other._canvasGroup),
      _briefLifetime(other._briefLifetime), _scaleInDuration(other._scaleInDuration),
      _fadeOutDuration(other._fadeOutDuration), _flyUpDistance(other._flyUpDistance), _flyUpEase(other._flyUpEase) {}

void BriefToolTip::SetText(const std::string& text, int size) {
    if (!_label) return;
    _label->setText(text);
    _label->setFontSize(size);
}

// Stopping the old flight first keeps two routines from writing the same transform.
void BriefToolTip::StartFlyUp() {
    StopFlyUp();
    _flyUp = StartRoutine(FlyUp());
}

void BriefToolTip::StopFlyUp() {
    if (_flyUp) StopRoutine(_flyUp);
    _flyUp = {};
}

// Position is not restored; the caller places the brief again.
void BriefToolTip::ResetBrief() {
    StopFlyUp();
    transform()->setLocalScale(Engine::Vector3(1.0f));
    if (_canvasGroup) _canvasGroup->setAlpha(1.0f);
}

Engine::Routine BriefToolTip::FlyUp() {
    Engine::RectTransform* rect = Engine::RectTransform::Of(sceneObject());
    // Read once, so the rise is measured from a fixed base and does not add up from frame to
    // frame.
    const float startY = rect ? rect->anchoredPosition().y : 0.0f;
    const float total = _briefLifetime + _fadeOutDuration;
    // The captured locals live in the coroutine's frame, so the references hold across yields.
    // With the default durations (total 2.0), t = 0.1 gives scale 0.5, t = 1.0 gives a rise of
    // 37.5 of 50, and t = 1.75 gives alpha 0.5.
    auto apply = [&](float t) {
        const float scale = _scaleInDuration > 0.0f ? std::min(1.0f, t / _scaleInDuration) : 1.0f;
        transform()->setLocalScale(Engine::Vector3(scale));
        // x is read back each frame, so only the y is driven here.
        if (rect && total > 0.0f)
            rect->setAnchoredPosition(
                {rect->anchoredPosition().x,
                 startY + _flyUpDistance * Engine::Easing::Evaluate(_flyUpEase, std::min(1.0f, t / total))});
        if (_canvasGroup && t > _briefLifetime)
            _canvasGroup->setAlpha(
                _fadeOutDuration > 0.0f ? std::max(0.0f, 1.0f - (t - _briefLifetime) / _fadeOutDuration) : 0.0f);
    };
    float t = 0.0f;
    while (t < total) {
        apply(t);
        co_yield nullptr;
        t += Engine::Time::deltaTime();
    }
    // The last step usually overshoots total, so the end values are applied exactly before the
    // object goes inactive.
    apply(total);
    sceneObject()->SetActive(false);
}

void BriefToolTip::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _label = map.Map(_label);
    _canvasGroup = map.Map(_canvasGroup);
}

void BriefToolTip::Reflect(Engine::TypeBuilder<BriefToolTip>& t) {
    t.Name("BriefToolTip")
        .Base<Engine::Behaviour>()
        .Field("_label", &BriefToolTip::_label)
        .Field("_canvasGroup", &BriefToolTip::_canvasGroup)
        .Field("_briefLifetime", &BriefToolTip::_briefLifetime)
        .Field("_scaleInDuration", &BriefToolTip::_scaleInDuration)
        .Field("_fadeOutDuration", &BriefToolTip::_fadeOutDuration)
        .Field("_flyUpDistance", &BriefToolTip::_flyUpDistance)
        .Field("_flyUpEase", &BriefToolTip::_flyUpEase);
}

} // namespace Vellgate::UI::Menu
