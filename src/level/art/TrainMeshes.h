#pragma once
// The train looks of a release (data asset of the release bundle).
// GetRandomTrainMeshSet draws uniformly among all sets, or among the sets
// with a ramp when one is required; an empty choice throws
// InvalidOperationError("Source sequence has no elements"), which
// ValidateMeshList exists to keep out of a release: it is false when a set
// has a missing mesh or lacks a locomotive or cart mesh, and otherwise true
// exactly when some set has a ramp.

#include "engine/reflect/TypeBuilder.h"
#include "level/art/TrainMeshSet.h"

#include <vector>

namespace Vellgate::Level::Art {

class TrainMeshes {
public:
    const TrainMeshSet& GetRandomTrainMeshSet(bool requireRamp);
    static bool ValidateMeshList(const std::vector<TrainMeshSet>& meshSets);

    std::vector<TrainMeshSet> _trainMeshSets;

    static void Reflect(Engine::TypeBuilder<TrainMeshes>& t) {
        t.Name("TrainMeshes").Field("_trainMeshSets", &TrainMeshes::_trainMeshSets);
    }

private:
    std::vector<const TrainMeshSet*> _candidates;
};

} // namespace Vellgate::Level::Art
