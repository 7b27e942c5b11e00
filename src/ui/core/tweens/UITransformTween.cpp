/*
 * Registers the settings UITransformTween inherits from UITween. The template registers nothing
 * itself, so a field added there must be listed both here and in UIGraphicTween to be registered
 * for all assets.
 */
#include "ui/core/tweens/UITransformTween.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core::Tweens {

void UITransformTween::Reflect(Engine::TypeBuilder<UITransformTween>& t) {
    t.Name("UITransformTween")
        .Field("_useInitialValue", &UITransformTween::_useInitialValue)
        .Field("_initialValue", &UITransformTween::_initialValue)
        .Field("_targetValue", &UITransformTween::_targetValue)
        .Field("_duration", &UITransformTween::_duration)
        .Field("_animationCurve", &UITransformTween::_animationCurve)
        .Field("_callbackAtPercentageOfAnimation", &UITransformTween::_callbackAtPercentageOfAnimation);
}

} // namespace Vellgate::UI::Core::Tweens
