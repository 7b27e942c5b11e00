#pragma once
// A pulsing hint arrow: it moves to _moveTowards along x (Horizontal) or y
// (Vertical) while its scale goes from _startScale to _endScale, back and
// forth without end. Starting again (or stopping) rewinds the running hint
// first; stopping hides the arrow at local (0, 0, 0).

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class AnimatedArrow : public Engine::Behaviour {
public:
    enum class AnimationMode { Horizontal = 0, Vertical = 1 };

    Engine::RectTransform* _arrow = nullptr;
    AnimationMode _animationMode = AnimationMode::Horizontal;
    float _animationDuration = 0.6f;
    float _moveTowards = -5.0f;
    Engine::Vector2 _startScale{1.1f, 0.9f};
    Engine::Vector2 _endScale{0.8f, 1.2f};

    void StartAnimate(bool animate);

    static void Reflect(Engine::TypeBuilder<AnimatedArrow>& t);

private:
    // One tween drives the move and both scales (they share time and ease);
    // it loops back and forth.
    std::shared_ptr<Engine::Tween> _sequence;
};

} // namespace Vellgate::UI::Core
