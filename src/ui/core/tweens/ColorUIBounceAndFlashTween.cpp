#include "ui/core/tweens/ColorUIBounceAndFlashTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "ui/core/tweens/UIColorTween.h"
#include "ui/core/tweens/UIScaleTween.h"

namespace Vellgate::UI::Core::Tweens {

std::shared_ptr<Engine::Tween> ColorUIBounceAndFlashTween::Animate(Engine::Transform* bounceTransform,
                                                                   Engine::Image* flashImage,
                                                                   UITweenCallback onCallback) const {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) throw Engine::InvalidOperationError("UI tweens need a running tween manager");
    std::shared_ptr<Engine::Sequence> sequence = tweens->CreateSequence();
    if (_bounceTween) sequence->Join(_bounceTween->Animate(bounceTransform, onCallback));
    if (_colorFlashTween) sequence->Join(_colorFlashTween->Animate(flashImage, onCallback));
    return sequence;
}

void ColorUIBounceAndFlashTween::Reflect(Engine::TypeBuilder<ColorUIBounceAndFlashTween>& t) {
    t.Name("ColorUIBounceAndFlashTween")
        .Base<UIBounceAndFlashTween>()
        .Field("_bounceTween", &ColorUIBounceAndFlashTween::_bounceTween)
        .Field("_colorFlashTween", &ColorUIBounceAndFlashTween::_colorFlashTween);
}

} // namespace Vellgate::UI::Core::Tweens
