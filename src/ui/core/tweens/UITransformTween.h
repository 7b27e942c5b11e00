#pragma once
// The tween assets that animate a transform's three-vector value (scale).

#include "engine/base/Math.h"
#include "ui/core/tweens/UITween.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core::Tweens {

class UITransformTween : public UITween<Engine::Transform, Engine::Vector3> {
public:
    static void Reflect(Engine::TypeBuilder<UITransformTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
