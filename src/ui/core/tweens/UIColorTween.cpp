/*
 * Animates a graphic's colour by reading and writing it through a handle. UITween::Animate calls
 * ApplyInitialValue first when the asset asks for it, then DoAnimate, which hands the asset's
 * settings to ColorTo. ColorTo is static and needs no asset.
 */
#include "ui/core/tweens/UIColorTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/core/tweens/CurveTween.h"

namespace Vellgate::UI::Core::Tweens {

void UIColorTween::ApplyInitialValue(Engine::Graphic& target, const Engine::Color& value) const {
    target.setColor(value);
}

std::shared_ptr<Engine::Tween> UIColorTween::DoAnimate(Engine::TweenManager& tweens, Engine::Graphic& target) const {
    return ColorTo(tweens, target, _targetValue, Duration(), _animationCurve);
}

std::shared_ptr<Engine::Tween> UIColorTween::ColorTo(Engine::TweenManager& tweens, Engine::Graphic& target,
                                                     Engine::Color end, float duration,
                                                     const Engine::AnimationCurve& curve) {
    // The lambdas outlive this call, so they hold a handle, not the reference.
    Engine::Handle<Engine::Graphic> graphic = &target;
    // The blend is not clamped: from 0 to 0.5 in a channel, t = 1.2 gives 0.6, past the end
    // colour.
    return CurveTween<Engine::Color>(
        tweens,
        [graphic] {
            Engine::Graphic* g = graphic.get();
            return g ? g->color() : Engine::Color::Clear;
        },
        [graphic](Engine::Color c) {
            if (Engine::Graphic* g = graphic.get()) g->setColor(c);
        },
        end, duration, curve, [](Engine::Color a, Engine::Color b, float t) { return Engine::LerpUnclamped(a, b, t); });
}

void UIColorTween::Reflect(Engine::TypeBuilder<UIColorTween>& t) { t.Name("UIColorTween").Base<UIGraphicTween>(); }

} // namespace Vellgate::UI::Core::Tweens
