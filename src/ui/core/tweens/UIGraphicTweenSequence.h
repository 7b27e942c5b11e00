#pragma once
// Colour tween assets played one after another on one graphic.

#include "engine/base/Color.h"
#include "ui/core/tweens/UIGraphicTween.h"
#include "ui/core/tweens/UITweenSequence.h"

namespace Vellgate::UI::Core::Tweens {

class UIGraphicTweenSequence : public UITweenSequence<UIGraphicTween, Engine::Graphic, Engine::Color> {
public:
    static void Reflect(Engine::TypeBuilder<UIGraphicTweenSequence>& t);
};

} // namespace Vellgate::UI::Core::Tweens
