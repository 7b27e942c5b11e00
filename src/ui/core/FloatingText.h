#pragma once
// A text that floats by _floatDirection and fades to _endAlpha over
// _floatDuration, then goes back to (0, 0) and hides. A new float first
// completes the running one (it ends at once, back at (0, 0), hidden).

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class Label;
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;

class FloatingText : public Engine::Behaviour {
public:
    Engine::RectTransform* _root = nullptr;
    Engine::Label* _text = nullptr;
    ColorAsset* _textColor = nullptr;
    Engine::Vector2 _floatDirection{0.0f, 100.0f};
    float _floatDuration = 1.0f;
    float _endAlpha = 0.0f;
    Engine::AnimationCurve _floatAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _alphaAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    void SetText(std::string text);
    void DoFloat();
    bool isVisible() const;

    static void Reflect(Engine::TypeBuilder<FloatingText>& t);

private:
    std::shared_ptr<Engine::Tween> _move;
    std::shared_ptr<Engine::Tween> _fade;
};

} // namespace Vellgate::UI::Core
