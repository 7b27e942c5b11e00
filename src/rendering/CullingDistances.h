#pragma once
// Data asset: the render layers that the main camera culls nearer than its
// far clip, each with a distance per graphics quality; applied by
// CustomCullingLayers.

#include "rendering/CullingData.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

struct CullingDistances {
    explicit CullingDistances(std::string assetName = {}) : name(std::move(assetName)) {}

    std::string name;
    std::vector<CullingData> cullDistanceOverrides;

    static void Reflect(Engine::TypeBuilder<CullingDistances>& t);
};

} // namespace Vellgate::Rendering
