#pragma once
// One look of a train: the meshes its locomotive, carts and ramp take one
// of each at random. Meshes are held, not owned.

#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Vellgate::Level::Art {

struct TrainMeshSet {
    std::string _name;
    std::vector<const Engine::Mesh*> _locomotiveMeshes;
    std::vector<const Engine::Mesh*> _cartMeshes;
    std::vector<const Engine::Mesh*> _rampMeshes;

    const std::vector<const Engine::Mesh*>& locomotiveMeshes() const { return _locomotiveMeshes; }
    const std::vector<const Engine::Mesh*>& cartMeshes() const { return _cartMeshes; }
    const std::vector<const Engine::Mesh*>& rampMeshes() const { return _rampMeshes; }
    bool hasRamp() const { return !_rampMeshes.empty(); }

    // Only the label is stored until meshes are content of their own.
    static void Reflect(Engine::TypeBuilder<TrainMeshSet>& t) { t.Name("TrainMeshSet").Field("_name", &TrainMeshSet::_name); }
};

} // namespace Vellgate::Level::Art
