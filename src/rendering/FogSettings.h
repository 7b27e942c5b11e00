#pragma once
// One fog look: colour, distance fog from fogStart to fogEnd and height fog
// from heightFogStart to heightFogEnd. A value record.

#include "engine/base/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

struct FogSettings {
    Engine::Color fogColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fogStart = 25.0f;
    float fogEnd = 150.0f;
    float heightFogStart = -10.0f;
    float heightFogEnd = -5.0f;

    bool operator==(const FogSettings&) const = default;
    static void Reflect(Engine::TypeBuilder<FogSettings>& t);
};

} // namespace Vellgate::Rendering
