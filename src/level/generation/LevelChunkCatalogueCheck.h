#pragma once
// Keeps the chunk catalogue true to the templates, for the content check:
// each entry of every LevelChunkCatalogue asset must describe its template
// as the template describes itself (LevelChunkDescription::Of), and every
// chunk template the normal run's generation data or a tutorial lists must
// have an entry, or the run builds it only to describe it. One problem per
// entry that differs ("<catalogue>: entry 'Level/Chunks/X' says length 60,
// the template 90"), per template it lacks and per template that is no
// chunk.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Level::Generation {

class LevelChunkCatalogueCheck {
public:
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Level::Generation
