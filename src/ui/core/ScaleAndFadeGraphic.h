#pragma once
// Each time it is enabled, scales its graphics uniformly from the first to
// the second value of _scaleFromTo and fades their alpha along _fadeFromTo
// over _duration seconds of game time, then stops. A _duration of 0 (or
// less) shows the end scale and alpha at once and stops.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class Graphic;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class SetGraphicColor;

class ScaleAndFadeGraphic : public Engine::Behaviour {
public:
    std::vector<Engine::Graphic*> _graphics;
    std::vector<SetGraphicColor*> _setGraphics;
    float _duration = 0.0f;
    Engine::Vector2 _scaleFromTo{1.0f, 1.0f};
    Engine::Vector2 _fadeFromTo{1.0f, 1.0f};

    float scalingSpan() const { return _scaleFromTo.y - _scaleFromTo.x; }
    float fadingSpan() const { return _fadeFromTo.y - _fadeFromTo.x; }
    bool playing() const { return _playing; }

    static void Reflect(Engine::TypeBuilder<ScaleAndFadeGraphic>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(float scale, float alpha);
    bool _playing = false;
    float _durationTimer = 0.0f;
};

} // namespace Vellgate::UI::Core
