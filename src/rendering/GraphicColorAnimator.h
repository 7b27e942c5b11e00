#pragma once
// Animates the colour of its UI graphics between source and target
// (clamped along the curve); Continuous sets source x speed x time scale x
// frame time. Unset graphics are skipped.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "rendering/TimedAnimator.h"

#include <vector>

namespace Engine {
class Graphic;
}

namespace Vellgate::Rendering {

class GraphicColorAnimator : public TimedAnimator {
public:
    // One cycle of the colour; none at speed 0.
    float duration() const override { return _speed != 0.0f ? 1.0f / _speed : 0.0f; }

    static void Reflect(Engine::TypeBuilder<GraphicColorAnimator>& t);

    std::vector<Engine::Graphic*> _targets;
    AnimationMode _animationMode = AnimationMode::None;
    Engine::Color _colorSource = Engine::Color::Black;
    Engine::Color _colorTarget = Engine::Color::White;
    float _speed = 1.0f;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void DoUpdate() override;
};

} // namespace Vellgate::Rendering
