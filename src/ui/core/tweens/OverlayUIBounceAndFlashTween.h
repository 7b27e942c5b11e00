#pragma once
// Bounce by a scale asset and flash the image's material overlay colour by
// an overlay asset, started together in one sequence; both assets'
// callback events reach the caller. Either asset left empty plays nothing
// for its half.

#include "ui/core/tweens/UIBounceAndFlashTween.h"

namespace Vellgate::UI::Core::Tweens {

class UIOverlayColorTween;
class UIScaleTween;

class OverlayUIBounceAndFlashTween : public UIBounceAndFlashTween {
public:
    UIScaleTween* _bounceTween = nullptr;
    UIOverlayColorTween* _overlayFlashTween = nullptr;

    std::shared_ptr<Engine::Tween> Animate(Engine::Transform* bounceTransform, Engine::Image* flashImage,
                                           UITweenCallback onCallback = nullptr) const override;

    static void Reflect(Engine::TypeBuilder<OverlayUIBounceAndFlashTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
