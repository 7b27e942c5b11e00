#pragma once
// A data asset that bounces one element and flashes an image together;
// Animate returns the playing tween and reports the assets' callback events.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "ui/core/tweens/UITween.h"

namespace Engine {
class Graphic;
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

protected:
    // The bounce and the flash joined in one sequence (either may be none).
    static std::shared_ptr<Engine::Tween> Together(const UITween<Engine::Transform, Engine::Vector3>* bounce,
                                                   Engine::Transform* bounceTransform,
                                                   const UITween<Engine::Graphic, Engine::Color>* flash,
                                                   Engine::Image* flashImage, const UITweenCallback& onCallback);
};

} // namespace Vellgate::UI::Core::Tweens
