#pragma once
// A palette colour by name, set by the designer; converts to its colour.

#include "engine/base/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorAsset {
public:
    Engine::Color _value = Engine::Color::White;

    const Engine::Color& value() const { return _value; }
    operator Engine::Color() const { return _value; }

    static void Reflect(Engine::TypeBuilder<ColorAsset>& t);
};

} // namespace Vellgate::UI::Core
