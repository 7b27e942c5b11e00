#include "level/art/TrainMeshSet.h"

#include "engine/render/Mesh.h"
#include "level/art/FlatMeshRenderer.h"

namespace Vellgate::Level::Art {

const std::vector<const Engine::Mesh*>& TrainMeshSet::Resolve(const std::vector<std::string>& names,
                                                              std::vector<const Engine::Mesh*>& meshes) {
    meshes.clear();
    // The named meshes are the engine's shared primitives, alive for the
    // whole program, so plain pointers to them stay valid.
    for (const std::string& name : names)
        meshes.push_back(FlatMeshRenderer::NamedMesh(name).get());
    return meshes;
}

} // namespace Vellgate::Level::Art
