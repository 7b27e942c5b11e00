#pragma once
// The content check's pass over the chunk templates under Level/Chunks:
// every template must leave the runner a way through on its own, and so
// must every ordered pair of ordinary chunks of one world (any of them can
// follow another in a run). Each refusal names the chunk(s) and the z, as
// ChunkPassability words it, under the first chunk's file. Templates that
// do not load are the template check's to report and are passed over here.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Level {

class ChunkPassabilityCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Level
