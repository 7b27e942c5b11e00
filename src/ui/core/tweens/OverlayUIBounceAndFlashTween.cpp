/*
 * Works like the colour variant but passes an overlay colour asset for the flash half, while the
 * bounce half is still a scale asset on the bounce transform. The inherited Together combines the
 * two pairs and gets the one callback for both. The assets are plain pointers that this class does
 * not delete.
 */
#include "ui/core/tweens/OverlayUIBounceAndFlashTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "ui/core/tweens/UIOverlayColorTween.h"
#include "ui/core/tweens/UIScaleTween.h"

namespace Vellgate::UI::Core::Tweens {

std::shared_ptr<Engine::Tween> OverlayUIBounceAndFlashTween::Animate(Engine::Transform* bounceTransform,
                                                                     Engine::Image* flashImage,
                                                                     UITweenCallback onCallback) const {
    return Together(_bounceTween, bounceTransform, _overlayFlashTween, flashImage, onCallback);
}

void OverlayUIBounceAndFlashTween::Reflect(Engine::TypeBuilder<OverlayUIBounceAndFlashTween>& t) {
    t.Name("OverlayUIBounceAndFlashTween")
        .Base<UIBounceAndFlashTween>()
        .Field("_bounceTween", &OverlayUIBounceAndFlashTween::_bounceTween)
        .Field("_overlayFlashTween", &OverlayUIBounceAndFlashTween::_overlayFlashTween);
}

} // namespace Vellgate::UI::Core::Tweens
