/*
 * Registers the fields UIGraphicTween inherits from the UITween template, which has no Reflect of
 * its own. Derived tweens such as UIColorTween name this type as their Base instead of listing the
 * fields again.
 */
#include "ui/core/tweens/UIGraphicTween.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core::Tweens {

void UIGraphicTween::Reflect(Engine::TypeBuilder<UIGraphicTween>& t) {
    t.Name("UIGraphicTween")
        .Field("_useInitialValue", &UIGraphicTween::_useInitialValue)
        .Field("_initialValue", &UIGraphicTween::_initialValue)
        .Field("_targetValue", &UIGraphicTween::_targetValue)
        .Field("_duration", &UIGraphicTween::_duration)
        .Field("_animationCurve", &UIGraphicTween::_animationCurve)
        .Field("_callbackAtPercentageOfAnimation", &UIGraphicTween::_callbackAtPercentageOfAnimation);
}

} // namespace Vellgate::UI::Core::Tweens
