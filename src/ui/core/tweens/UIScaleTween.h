#pragma once
// Tweens a transform's local scale to the target scale. Not the pulsing
// UIScaleTween component of ui/core, which shares its name: this one is a
// data asset views run on a target (registered as "Tweens.UIScaleTween").

#include "ui/core/tweens/UITransformTween.h"

namespace Vellgate::UI::Core::Tweens {

class UIScaleTween : public UITransformTween {
public:
    void ApplyInitialValue(Engine::Transform& target, const Engine::Vector3& value) const override;
    std::shared_ptr<Engine::Tween> DoAnimate(Engine::TweenManager& tweens, Engine::Transform& target) const override;

    static void Reflect(Engine::TypeBuilder<UIScaleTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
