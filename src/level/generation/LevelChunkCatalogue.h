#pragma once
// The chunk catalogue: every chunk template's description by its content
// path ("Level/Chunks/Main_Straight_60"), written by the chunk tool beside
// the templates. The generation reads its decks from here and builds a
// template only when a chunk of it is placed; a template the catalogue
// lacks is built to be described (LevelChunkTemplatesData::Describe).
// LevelChunkCatalogueCheck keeps it equal to the templates.

#include "level/generation/LevelChunkDescription.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class LevelChunkCatalogue {
public:
    // Null when the catalogue has no entry for the path.
    const LevelChunkDescription* Find(std::string_view path) const;

    std::map<std::string, LevelChunkDescription, std::less<>> chunks;

    static void Reflect(Engine::TypeBuilder<LevelChunkCatalogue>& t);
};

} // namespace Vellgate::Level::Generation
