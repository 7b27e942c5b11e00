/*
 * Reports what is wrong with the train looks, asset by asset. Run loads each asset and calls
 * Problems, which sends the three mesh lists of each set through CheckList and then looks for a
 * ramp across all sets.
 */
#include "level/art/TrainMeshesCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/TextFormat.h"
#include "level/art/TrainMeshes.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Vellgate::Level::Art {

namespace {

// Names and meshes run in parallel: Resolve adds one mesh per name, null for an unknown one, so
// index i finds the name to report. An empty list is a problem only when required.
void CheckList(const TrainMeshSet& set, const char* field, const std::vector<std::string>& names,
               const std::vector<const Engine::Mesh*>& meshes, bool required, std::vector<std::string>& problems) {
    if (required && names.empty())
        problems.push_back(Engine::Format(TrainMeshesCheck::EmptyListMessage, set._name, field));
    for (std::size_t i = 0; i < names.size() && i < meshes.size(); ++i)
        if (!meshes[i])
            problems.push_back(Engine::Format(TrainMeshesCheck::UnknownMeshMessage, set._name, field, names[i]));
}

} // namespace

std::vector<std::string> TrainMeshesCheck::Problems(const TrainMeshes& meshes) {
    std::vector<std::string> problems;
    for (const TrainMeshSet& set : meshes._trainMeshSets) {
        CheckList(set, "_locomotiveMeshes", set._locomotiveMeshes, set.locomotiveMeshes(), true, problems);
        CheckList(set, "_cartMeshes", set._cartMeshes, set.cartMeshes(), true, problems);
        // Ramps are optional for a single set; the test after the loop demands one somewhere.
        CheckList(set, "_rampMeshes", set._rampMeshes, set.rampMeshes(), false, problems);
    }
    const auto& sets = meshes._trainMeshSets;
    // Also true for an asset without sets, which therefore gets this message.
    if (std::none_of(sets.begin(), sets.end(), [](const TrainMeshSet& set) { return set.hasRamp(); }))
        problems.emplace_back(NoRampMessage);
    return problems;
}

std::vector<Engine::ContentProblem> TrainMeshesCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, TypeName)) {
        const std::string file = database.FileFor(path).generic_string();
        // Caught per asset, so one that fails to load is listed and the rest are still checked.
        try {
            for (std::string& problem : Problems(*database.Load<TrainMeshes>(path)))
                problems.push_back({file, file + ": " + problem});
        } catch (const std::exception& failure) {
            problems.push_back({file, failure.what()});
        }
    }
    return problems;
}

} // namespace Vellgate::Level::Art
