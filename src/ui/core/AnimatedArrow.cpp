#include "ui/core/AnimatedArrow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

void AnimatedArrow::StartAnimate(bool animate) {
    if (auto previous = std::move(_sequence)) {
        previous->Rewind();
        previous->Kill();
    }
    if (!_arrow) return;
    _arrow->sceneObject()->SetActive(animate);
    _arrow->setLocalPosition(Engine::Vector3(0.0f));
    if (!animate) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::RectTransform* arrow = _arrow;
    const Engine::Vector2 start = arrow->anchoredPosition();
    const bool horizontal = _animationMode == AnimationMode::Horizontal;
    const float towards = _moveTowards;
    const Engine::Vector2 fromScale = _startScale;
    const Engine::Vector2 toScale = _endScale;
    const float z = arrow->localScale().z;
    auto apply = [arrow, start, horizontal, towards, fromScale, toScale, z](float p) {
        Engine::Vector2 position = start;
        if (horizontal) position.x = start.x + (towards - start.x) * p;
        else position.y = start.y + (towards - start.y) * p;
        arrow->setAnchoredPosition(position);
        const Engine::Vector2 scale = fromScale + (toScale - fromScale) * p;
        arrow->setLocalScale(Engine::Vector3(scale.x, scale.y, z));
    };
    apply(0.0f);
    if (!tweens) return;
    auto progress = std::make_shared<float>(0.0f);
    _sequence = tweens->To<float>([progress] { return *progress; },
                                  [progress, apply](float p) {
                                      *progress = p;
                                      apply(p);
                                  },
                                  1.0f, _animationDuration);
    _sequence->SetEase(Engine::Ease::InOutSine);
    _sequence->SetLoops(-1, Engine::LoopType::Yoyo);
}

void AnimatedArrow::Reflect(Engine::TypeBuilder<AnimatedArrow>& t) {
    t.Name("AnimatedArrow")
        .Base<Engine::Behaviour>()
        .Field("_animationDuration", &AnimatedArrow::_animationDuration)
        .Field("_moveTowards", &AnimatedArrow::_moveTowards)
        .Field("_startScale", &AnimatedArrow::_startScale)
        .Field("_endScale", &AnimatedArrow::_endScale);
}

} // namespace Vellgate::UI::Core
