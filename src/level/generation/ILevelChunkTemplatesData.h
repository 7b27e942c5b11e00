#pragma once
// The chunk templates of a game mode as the chunk data provider and the
// chunk spawner read them: built once from the designers' list
// (BuildEnabledChunkLists), then the templates made in code may be
// destroyed (DestroyChunkTemplates) while the built names and flags stay.
// The lists hold template references: a template from content is built
// only when a chunk of it is first placed, and Describe answers what the
// decks choose by without building it (from the chunk catalogue).

#include "engine/assets/TemplateRef.h"
#include "engine/base/OrderedMap.h"
#include "level/generation/LevelChunkDescription.h"

#include <string>
#include <vector>

namespace Vellgate::Level {
class LevelChunk;
class IntroLevelChunk;
} // namespace Vellgate::Level

namespace Vellgate::Level::Generation {

class ILevelChunkTemplatesData {
public:
    using EnabledChunks = Engine::OrderedMap<std::string, bool>;

    virtual ~ILevelChunkTemplatesData() = default;
    virtual int levelChunkPoolPreAllocationCount() const = 0;
    // Null while the lists are not available.
    virtual const std::vector<Engine::TemplateRef<IntroLevelChunk>>* introChunkTemplates() const = 0;
    virtual const std::vector<Engine::TemplateRef<LevelChunk>>* chunkTemplates() const = 0;
    // The catalogue's description of the referenced template, else the
    // built template's own (building it).
    virtual LevelChunkDescription Describe(const Engine::TemplateReference& chunkTemplate) const = 0;
    virtual const EnabledChunks& enabledChunks() const = 0;
    virtual const std::vector<std::string>& completeChunkList() const = 0;
    virtual void BuildEnabledChunkLists() = 0;
    virtual void DestroyChunkTemplates() = 0;
};

} // namespace Vellgate::Level::Generation
