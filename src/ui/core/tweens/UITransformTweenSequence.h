#pragma once
// Transform tween assets played one after another on one transform.

#include "engine/base/Math.h"
#include "ui/core/tweens/UITransformTween.h"
#include "ui/core/tweens/UITweenSequence.h"

namespace Vellgate::UI::Core::Tweens {

class UITransformTweenSequence : public UITweenSequence<UITransformTween, Engine::Transform, Engine::Vector3> {
public:
    static void Reflect(Engine::TypeBuilder<UITransformTweenSequence>& t);
};

} // namespace Vellgate::UI::Core::Tweens
