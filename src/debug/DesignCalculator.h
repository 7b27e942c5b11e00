#pragma once
// A designer's easing calculator (a data asset of the development build):
// Calculate sets result = start + (end - start) * e, where e is the chosen
// easing at t, clamped to [0, 1] first, so an overshooting ease (back,
// elastic) never leaves the range between start and end.

#include "core/util/Easings.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class DesignCalculator final {
public:
    Core::Util::Easings::Functions _easingType = Core::Util::Easings::Functions::Linear;
    float start = 0.0f;
    float end = 1.0f;
    float t = 0.5f;
    float result = 0.0f;

    void Calculate();

    static void Reflect(Engine::TypeBuilder<DesignCalculator>& t);
};

} // namespace Vellgate::Debug
