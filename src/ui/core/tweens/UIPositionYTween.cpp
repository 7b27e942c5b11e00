/*
 * Starts a tween of a transform's world height, measured from where the target stands at the call.
 * The height is read afresh on each call, so calling Animate on a target still bobbing takes its
 * displaced height as the new base. Kill the earlier tween and put the target back first if it
 * must stay centred.
 */
#include "ui/core/tweens/UIPositionYTween.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Vellgate::UI::Core::Tweens {

std::shared_ptr<Engine::Tween> UIPositionYTween::Animate(Engine::Transform* target) const {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) throw Engine::InvalidOperationError("UI tweens need a running tween manager");
    if (!target) throw Engine::ArgumentNullError("target");
    const float y = target->position().y;
    Engine::Vector3 start = target->position();
    start.y = y + _startOffset;
    // Done before the tween exists, because its getter takes the start from the transform. With y
    // = 10 and offsets -2 and 2, the target jumps to 8 and tweens to 12.
    target->setPosition(start);
    Engine::Handle<Engine::Transform> transform = target;
    auto tween = tweens->To<float>(
        [transform] {
            Engine::Transform* t = transform.get();
            return t ? t->position().y : 0.0f;
        },
        [transform](float value) {
            if (Engine::Transform* t = transform.get()) {
                // x and z are read again at each write, so other code may move the target sideways
                // meanwhile.
                Engine::Vector3 p = t->position();
                p.y = value;
                t->setPosition(p);
            }
        },
        y + _endOffset, _duration > 0.0f ? _duration : 0.0f);
    tween->SetEase(_ease);
    tween->SetLoops(_loops, _loopType);
    return tween;
}

void UIPositionYTween::Reflect(Engine::TypeBuilder<UIPositionYTween>& t) {
    t.Name("UIPositionYTween")
        .Field("_startOffset", &UIPositionYTween::_startOffset)
        .Field("_endOffset", &UIPositionYTween::_endOffset)
        .Field("_duration", &UIPositionYTween::_duration)
        .Field("_ease", &UIPositionYTween::_ease)
        .Field("_loops", &UIPositionYTween::_loops)
        .Field("_loopType", &UIPositionYTween::_loopType);
}

} // namespace Vellgate::UI::Core::Tweens
