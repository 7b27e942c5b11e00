#pragma once
// The colour of the full-screen overlay an overlay transition shows over
// this element.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class OverlayTransitionColor : public Engine::Behaviour {
public:
    Engine::Color _overlayColor = Engine::Color::Black;

    const Engine::Color& overlayColor() const { return _overlayColor; }
    void SetColor(Engine::Color color) { _overlayColor = color; }

    static void Reflect(Engine::TypeBuilder<OverlayTransitionColor>& t);
};

} // namespace Vellgate::UI::Core
