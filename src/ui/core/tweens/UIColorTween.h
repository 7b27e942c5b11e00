#pragma once
// Tweens a graphic's colour, all four channels, to the target colour.

#include "ui/core/tweens/UIGraphicTween.h"

namespace Vellgate::UI::Core::Tweens {

class UIColorTween : public UIGraphicTween {
public:
    void ApplyInitialValue(Engine::Graphic& target, const Engine::Color& value) const override;
    std::shared_ptr<Engine::Tween> DoAnimate(Engine::TweenManager& tweens, Engine::Graphic& target) const override;

    // The colour of target toward end along curve; also the shine's sweep.
    static std::shared_ptr<Engine::Tween> ColorTo(Engine::TweenManager& tweens, Engine::Graphic& target,
                                                  Engine::Color end, float duration,
                                                  const Engine::AnimationCurve& curve);

    static void Reflect(Engine::TypeBuilder<UIColorTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
