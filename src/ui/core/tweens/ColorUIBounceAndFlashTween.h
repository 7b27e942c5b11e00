#pragma once
// Bounce by a scale asset and flash by a colour asset, started together in
// one sequence; both assets' callback events reach the caller. Either asset
// left empty plays nothing for its half.

#include "ui/core/tweens/UIBounceAndFlashTween.h"

namespace Vellgate::UI::Core::Tweens {

class UIColorTween;
class UIScaleTween;

class ColorUIBounceAndFlashTween : public UIBounceAndFlashTween {
public:
    UIScaleTween* _bounceTween = nullptr;
    UIColorTween* _colorFlashTween = nullptr;

    std::shared_ptr<Engine::Tween> Animate(Engine::Transform* bounceTransform, Engine::Image* flashImage,
                                           UITweenCallback onCallback = nullptr) const override;

    static void Reflect(Engine::TypeBuilder<ColorUIBounceAndFlashTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
