#pragma once
// Where a side widget sits when shown and when hidden (its anchored X),
// how long a slide takes unless the caller says otherwise, and the eases
// of the slide in and out. A data asset.

#include "engine/base/AnimationCurve.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Run {

class SideWidgetMoverSettings {
public:
    float _posIn = 0.0f;
    float _posOut = 150.0f;
    float _defaultDuration = 0.3f;
    Engine::AnimationCurve _animationIn = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve _animationOut = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    float posIn() const { return _posIn; }
    float posOut() const { return _posOut; }
    float defaultDuration() const { return _defaultDuration; }
    const Engine::AnimationCurve& animationIn() const { return _animationIn; }
    const Engine::AnimationCurve& animationOut() const { return _animationOut; }

    static void Reflect(Engine::TypeBuilder<SideWidgetMoverSettings>& t);
};

} // namespace Vellgate::UI::Run
