#pragma once
// Pulses a graphic's alpha while enabled: after 0.5 s it dims to _fadeTo
// over _duration, after another 0.5 s it brightens to 1 over _duration, and
// the whole plays on forward and backward for ever. Each enabling ends the
// previous pulse and builds a new one from the alpha the graphic has then.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Graphic;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class GraphicAlphaPulse : public Engine::Behaviour {
public:
    Engine::Graphic* _graphic = nullptr;
    float _duration = 1.0f;
    float _fadeTo = 0.0f;

    const std::shared_ptr<Engine::Tween>& sequence() const { return _sequence; }

    static void Reflect(Engine::TypeBuilder<GraphicAlphaPulse>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Tween> _sequence;
};

} // namespace Vellgate::UI::Core
