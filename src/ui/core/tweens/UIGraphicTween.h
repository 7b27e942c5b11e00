#pragma once
// The tween assets that animate a UI graphic's colour.

#include "engine/base/Color.h"
#include "ui/core/tweens/UITween.h"

namespace Engine {
class Graphic;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core::Tweens {

class UIGraphicTween : public UITween<Engine::Graphic, Engine::Color> {
public:
    static void Reflect(Engine::TypeBuilder<UIGraphicTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
