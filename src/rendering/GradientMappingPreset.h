#pragma once
// One recolouring: the indices of three gradients of an atlas.

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class GradientMappingPreset {
public:
    std::string _name;
    int _gradientA = 0;
    int _gradientB = 0;
    int _gradientC = 0;

    const std::string& name() const { return _name; }
    int gradientA() const { return _gradientA; }
    int gradientB() const { return _gradientB; }
    int gradientC() const { return _gradientC; }

    static void Reflect(Engine::TypeBuilder<GradientMappingPreset>& t);
};

} // namespace Vellgate::Rendering
