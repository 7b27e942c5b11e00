/*
 * Turns a wanted visibility into one tween of the target's anchored X, starting from wherever the
 * widget stands. With the settings' default values, showing a hidden widget runs X from 150 to 0
 * in 0.3 seconds.
 */
#include "ui/run/SideWidgetMover.h"

#include "core/util/RectTransformExtensions.h"
#include "engine/base/Errors.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Run {

SideWidgetMover::SideWidgetMover(Engine::RectTransform& target, const SideWidgetMoverSettings& settings)
    : _target(&target), _settings(&settings) {}

std::shared_ptr<Engine::Tween> SideWidgetMover::Move(bool newVisible, std::optional<float> overrideDuration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Thrown before anything changes, so a failed Move leaves the position and the visibility as
    // they were.
    if (!tweens) throw Engine::InvalidOperationError("A side widget slides only while a tween manager runs.");
    // Finds the earlier slide through the SetTarget call below; without that tag two tweens could
    // write the same X.
    tweens->Kill(_target);
    const float endX = newVisible ? _settings->posIn() : _settings->posOut();
    const Engine::AnimationCurve& ease = newVisible ? _settings->animationIn() : _settings->animationOut();
    _visible = newVisible;
    float duration = overrideDuration.value_or(_settings->defaultDuration());
    if (duration <= 0.0f) {
        Vellgate::Core::Util::RectTransformExtensions::SetAnchorPosX(*_target, endX);
        duration = 0.0f;
    }
    // The lambdas capture this local pointer, so the tween depends on the rectangle and not on the
    // mover.
    Engine::RectTransform* target = _target;
    auto tween = tweens->To<float>(
        [target] { return target->anchoredPosition().x; },
        [target](float x) { Vellgate::Core::Util::RectTransformExtensions::SetAnchorPosX(*target, x); }, endX,
        duration);
    tween->SetEase(ease);
    tween->SetTarget(target);
    return tween;
}

} // namespace Vellgate::UI::Run
