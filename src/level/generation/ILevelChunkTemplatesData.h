#pragma once
// The chunk templates of a game mode as the chunk data provider and the
// chunk spawner read them: built once from the designers' list
// (BuildEnabledChunkLists), then the templates are destroyed
// (DestroyChunkTemplates) while the built names and flags stay.

#include "engine/base/OrderedMap.h"

#include <string>
#include <vector>

namespace Vellgate::Level {
class LevelChunk;
class IntroLevelChunk;
}

namespace Vellgate::Level::Generation {

class ILevelChunkTemplatesData {
public:
    using EnabledChunks = Engine::OrderedMap<std::string, bool>;

    virtual ~ILevelChunkTemplatesData() = default;
    virtual int levelChunkPoolPreAllocationCount() const = 0;
    // Null while the lists are not available.
    virtual const std::vector<IntroLevelChunk*>* introChunkTemplates() const = 0;
    virtual const std::vector<LevelChunk*>* chunkTemplates() const = 0;
    virtual const EnabledChunks& enabledChunks() const = 0;
    virtual const std::vector<std::string>& completeChunkList() const = 0;
    virtual void BuildEnabledChunkLists() = 0;
    virtual void DestroyChunkTemplates() = 0;
};

} // namespace Vellgate::Level::Generation
