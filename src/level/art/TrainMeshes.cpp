/*
 * Draws a random train look and judges whether a list of looks is complete.
 */
#include "level/art/TrainMeshes.h"

#include "core/util/CollectionExtensions.h"

#include <algorithm>

namespace Vellgate::Level::Art {

const TrainMeshSet& TrainMeshes::GetRandomTrainMeshSet(bool requireRamp) {
    // Reused between calls to keep its storage. The pointers refer into _trainMeshSets, so they
    // are gathered afresh on each call.
    _candidates.clear();
    for (const TrainMeshSet& set : _trainMeshSets)
        if (!requireRamp || set.hasRamp()) _candidates.push_back(&set);
    return *Core::Util::CollectionExtensions::GetRandomElement(_candidates);
}

bool TrainMeshes::ValidateMeshList(const std::vector<TrainMeshSet>& meshSets) {
    auto missing = [](const std::vector<const Engine::Mesh*>& meshes) {
        return std::find(meshes.begin(), meshes.end(), nullptr) != meshes.end();
    };
    for (const TrainMeshSet& set : meshSets)
        if (missing(set.locomotiveMeshes()) || missing(set.cartMeshes()) || missing(set.rampMeshes())) return false;
    for (const TrainMeshSet& set : meshSets)
        if (set._locomotiveMeshes.empty() || set._cartMeshes.empty()) return false;
    // An empty list of sets passes both loops and ends up false here, because any_of finds
    // nothing.
    return std::any_of(meshSets.begin(), meshSets.end(), [](const TrainMeshSet& set) { return set.hasRamp(); });
}

} // namespace Vellgate::Level::Art
