#pragma once
// A data asset that bounces one element and flashes an image together;
// Animate returns the playing tween and reports the assets' callback events.

#include "ui/core/tweens/UITween.h"

namespace Engine {
class Image;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core::Tweens {

class UIBounceAndFlashTween {
public:
    virtual ~UIBounceAndFlashTween() = default;
    virtual std::shared_ptr<Engine::Tween> Animate(Engine::Transform* bounceTransform, Engine::Image* flashImage,
                                                   UITweenCallback onCallback = nullptr) const = 0;

    static void Reflect(Engine::TypeBuilder<UIBounceAndFlashTween>& t);
};

} // namespace Vellgate::UI::Core::Tweens
