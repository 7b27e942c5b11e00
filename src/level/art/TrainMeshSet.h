#pragma once
// One look of a train: the meshes its locomotive, carts and ramp take one
// of each at random. Content names each mesh as a flat mesh renderer does
// ("Cube", "Sphere", "Capsule", "Quad"); the mesh lists answer the shared
// meshes those names stand for, a name that stands for none as a null
// entry (which ValidateMeshList refuses). The answers are rebuilt from the
// names on each read into storage kept by the set, so a set read once
// reads again without allocating.

#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Vellgate::Level::Art {

struct TrainMeshSet {
    std::string _name;
    std::vector<std::string> _locomotiveMeshes;
    std::vector<std::string> _cartMeshes;
    std::vector<std::string> _rampMeshes;

    const std::vector<const Engine::Mesh*>& locomotiveMeshes() const {
        return Resolve(_locomotiveMeshes, _locomotives);
    }
    const std::vector<const Engine::Mesh*>& cartMeshes() const { return Resolve(_cartMeshes, _carts); }
    const std::vector<const Engine::Mesh*>& rampMeshes() const { return Resolve(_rampMeshes, _ramps); }
    bool hasRamp() const { return !_rampMeshes.empty(); }

    static void Reflect(Engine::TypeBuilder<TrainMeshSet>& t) {
        t.Name("TrainMeshSet")
            .Field("_name", &TrainMeshSet::_name)
            .Field("_locomotiveMeshes", &TrainMeshSet::_locomotiveMeshes)
            .Field("_cartMeshes", &TrainMeshSet::_cartMeshes)
            .Field("_rampMeshes", &TrainMeshSet::_rampMeshes);
    }

private:
    static const std::vector<const Engine::Mesh*>& Resolve(const std::vector<std::string>& names,
                                                           std::vector<const Engine::Mesh*>& meshes);

    mutable std::vector<const Engine::Mesh*> _locomotives;
    mutable std::vector<const Engine::Mesh*> _carts;
    mutable std::vector<const Engine::Mesh*> _ramps;
};

} // namespace Vellgate::Level::Art
