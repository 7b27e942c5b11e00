/*
 * Finds a chunk's description by path; the map's transparent std::less<> lets a string_view be
 * compared without building a string.
 */
#include "level/generation/LevelChunkCatalogue.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

const LevelChunkDescription* LevelChunkCatalogue::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const auto it = chunks.find(path);
    // Points into the map, so it holds until that entry is erased.
    return it == chunks.end() ? nullptr : &it->second;
}

void LevelChunkCatalogue::Reflect(Engine::TypeBuilder<LevelChunkCatalogue>& t) {
    t.Name("LevelChunkCatalogue").Field("chunks", &LevelChunkCatalogue::chunks);
}

} // namespace Vellgate::Level::Generation
