#pragma once
// One backdrop gradient: the two colours and the heights where the
// gradient starts and ends. A value record.

#include "engine/base/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

struct SkylineSettings {
    Engine::Color topColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color bottomColor{0.0f, 0.0f, 0.0f, 1.0f};
    float gradientTop = 20.0f;
    float gradientBottom = 40.0f;

    bool operator==(const SkylineSettings&) const = default;
    static void Reflect(Engine::TypeBuilder<SkylineSettings>& t);
};

} // namespace Vellgate::Rendering
