/*
 * Builds scale tweens on the active tween manager for the assignee elements. PunchScale adds an
 * offset to the scale found at its start, while ScaleTween runs between two given uniform scales.
 */
#include "ui/presentation/AssigneeTweens.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "ui/core/tweens/UIPunchScaleTween.h"

namespace Vellgate::UI::Presentation {

std::shared_ptr<Engine::Tween> AssigneeTweens::PunchScale(Engine::Transform* transform, float amount, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!transform) return nullptr;
    if (!tweens) return nullptr;
    // Must come before the scale is read: otherwise a punch begun in mid-swing would take the
    // swollen scale as its resting value.
    tweens->Kill(transform, true);
    const Engine::Vector3 start = transform->localScale();
    auto tween = tweens->To<float>([] { return 0.0f; },
                                   [transform, start, amount](float t) {
                                       // With a start scale of 1, an amount of 0.2 and an offset
                                       // of 0.5, the scale is 1.1.
                                       const float offset = Core::Tweens::UIPunchScaleTween::PunchOffset(t, 0, 0.0f);
                                       transform->setLocalScale(start + Engine::Vector3(amount * offset));
                                   },
                                   1.0f, duration);
    // Linear, because PunchOffset already shapes the swing. The target lets the next PunchScale
    // find and finish this tween.
    tween->SetEase(Engine::Ease::Linear).SetTarget(transform);
    return tween;
}

std::shared_ptr<Engine::Tween> AssigneeTweens::ScaleTween(Engine::Transform& target, float from, float to,
                                                          float duration) {
    Engine::Handle<Engine::Transform> handle = &target;
    // Starts from the given value without reading the target's current scale.
    return Engine::TweenManager::active()->To<Engine::Vector3>([from] { return Engine::Vector3(from); },
                                                               [handle](Engine::Vector3 value) {
                                                                   if (handle) handle->setLocalScale(value);
                                                               },
                                                               Engine::Vector3(to), duration);
}

} // namespace Vellgate::UI::Presentation
