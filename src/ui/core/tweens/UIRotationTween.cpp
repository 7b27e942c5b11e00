/*
 * Turns a transform to one angle offset and starts a tween toward another, both measured from the
 * angles it had at the call. The manager's LocalRotate does the reading and writing, so no lambdas
 * are needed here.
 */
#include "ui/core/tweens/UIRotationTween.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Vellgate::UI::Core::Tweens {

std::shared_ptr<Engine::Tween> UIRotationTween::Animate(Engine::Transform* target) const {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) throw Engine::InvalidOperationError("UI tweens need a running tween manager");
    if (!target) throw Engine::ArgumentNullError("target");
    const Engine::Vector3 e = target->eulerAngles();
    // With e.z = 0 and z offsets -5 and 5, it turns to -5 at once, then swings to 5. Reading e
    // after this line would shift the end by the start offset.
    target->setLocalEulerAngles(e + _startOffset);
    auto tween = tweens->LocalRotate(*target, e + _endOffset, _duration > 0.0f ? _duration : 0.0f);
    tween->SetEase(_ease);
    tween->SetLoops(_loops, _loopType);
    return tween;
}

void UIRotationTween::Reflect(Engine::TypeBuilder<UIRotationTween>& t) {
    t.Name("UIRotationTween")
        .Field("_startOffset", &UIRotationTween::_startOffset)
        .Field("_endOffset", &UIRotationTween::_endOffset)
        .Field("_duration", &UIRotationTween::_duration)
        .Field("_ease", &UIRotationTween::_ease)
        .Field("_loops", &UIRotationTween::_loops)
        .Field("_loopType", &UIRotationTween::_loopType);
}

} // namespace Vellgate::UI::Core::Tweens
