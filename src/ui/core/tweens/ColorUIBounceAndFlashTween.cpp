/*
 * Pairs each tween asset with its target, the scale asset with the bounce transform and the colour
 * asset with the flash image, and lets the inherited Together build the single tween that is
 * returned. Both assets are reflected fields held by plain pointer; this class never deletes them.
 */
#include "ui/core/tweens/ColorUIBounceAndFlashTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "ui/core/tweens/UIColorTween.h"
#include "ui/core/tweens/UIScaleTween.h"

namespace Vellgate::UI::Core::Tweens {

std::shared_ptr<Engine::Tween> ColorUIBounceAndFlashTween::Animate(Engine::Transform* bounceTransform,
                                                                   Engine::Image* flashImage,
                                                                   UITweenCallback onCallback) const {
    return Together(_bounceTween, bounceTransform, _colorFlashTween, flashImage, onCallback);
}

void ColorUIBounceAndFlashTween::Reflect(Engine::TypeBuilder<ColorUIBounceAndFlashTween>& t) {
    t.Name("ColorUIBounceAndFlashTween")
        .Base<UIBounceAndFlashTween>()
        .Field("_bounceTween", &ColorUIBounceAndFlashTween::_bounceTween)
        .Field("_colorFlashTween", &ColorUIBounceAndFlashTween::_colorFlashTween);
}

} // namespace Vellgate::UI::Core::Tweens
