#pragma once
// The tweens the celebration pieces animate with: a transform's local
// scale, a canvas group's alpha and a graphic's colour, each from its value
// when the tween starts, targeted at the animated object (so
// TweenManager::Kill on it stops them). Without a tween manager (nothing
// drives frames) the end value is set at once and null is returned.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Graphic;
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class CelebrationTweens {
public:
    // The out-back overshoot of every celebration reveal.
    static constexpr float RevealOvershoot = 1.7f;

    static std::shared_ptr<Engine::Tween> Scale(Engine::Transform& transform, Engine::Vector3 to, float duration);
    // Scale with the reveal ease (out-back, overshoot 1.7).
    static std::shared_ptr<Engine::Tween> Reveal(Engine::Transform& transform, float duration);
    static std::shared_ptr<Engine::Tween> Fade(Engine::CanvasGroup& group, float to, float duration);
    static std::shared_ptr<Engine::Tween> Colour(Engine::Graphic& graphic, Engine::Color to, float duration);
};

} // namespace Vellgate::UI::Presentation
