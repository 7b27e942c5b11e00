#pragma once
// Tweens the "_OverlayColor" of the material a graphic is drawn with, all
// four channels, to the target colour. It writes the assigned material
// itself, not a copy, so every graphic sharing that material flashes with
// it. A graphic without a material (or one that is not an image) is left
// alone: the tween still runs its time, so callbacks and waits behave.

#include "ui/core/tweens/UIGraphicTween.h"

namespace Engine {
class Material;
}

namespace Vellgate::UI::Core::Tweens {

class UIOverlayColorTween : public UIGraphicTween {
public:
    static constexpr const char* OverlayColorProperty = "_OverlayColor";
    // The property's id, looked up once per process.
    static int OverlayColorId();

    void ApplyInitialValue(Engine::Graphic& target, const Engine::Color& value) const override;
    std::shared_ptr<Engine::Tween> DoAnimate(Engine::TweenManager& tweens, Engine::Graphic& target) const override;

    static void Reflect(Engine::TypeBuilder<UIOverlayColorTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
