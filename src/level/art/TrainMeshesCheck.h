#pragma once
// What a release's train looks must hold before a train is dressed: every
// mesh a set names is one the flat mesh renderers know, every set has a
// locomotive and a cart mesh, and some set has a ramp (a ramped train draws
// among those only, and an empty draw fails mid-run). This is what
// TrainMeshes::ValidateMeshList answers, spelled out per set and mesh so the
// content check can say which file and name to mend.

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Level::Art {

class TrainMeshes;

class TrainMeshesCheck {
public:
    static constexpr const char* TypeName = "TrainMeshes";
    // {0} set, {1} list field, {2} mesh name.
    static constexpr const char* UnknownMeshMessage = "Train mesh set {0}: {1} names an unknown mesh \"{2}\"!";
    // {0} set, {1} list field.
    static constexpr const char* EmptyListMessage = "Train mesh set {0}: {1} is empty!";
    static constexpr const char* NoRampMessage = "No train mesh set has a ramp mesh!";

    // Every problem of one asset, set by set in order, then the missing ramp.
    static std::vector<std::string> Problems(const TrainMeshes& meshes);
    // One problem per problem of every TrainMeshes asset of the content,
    // naming its file.
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Level::Art
