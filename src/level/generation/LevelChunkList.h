#pragma once
// The designers' list of chunk templates with a parallel flag per entry
// saying whether it is used. The flags grow to the list's length when read
// (new entries unused). A flag is a byte, not a bool, so the content reader
// can address each one (content writes them as 0 and 1).

#include "engine/assets/TemplateRef.h"

#include <cstdint>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

struct LevelChunkList {
    const std::vector<Engine::TemplateRef<LevelChunk>>& levelChunks() const { return _levelChunks; }
    const std::vector<std::uint8_t>& chunksSelectedForUse() {
        if (_chunksSelectedForUse.size() < _levelChunks.size()) _chunksSelectedForUse.resize(_levelChunks.size(), 0);
        return _chunksSelectedForUse;
    }

    std::vector<Engine::TemplateRef<LevelChunk>> _levelChunks;
    std::vector<std::uint8_t> _chunksSelectedForUse;

    static void Reflect(Engine::TypeBuilder<LevelChunkList>& t);
};

} // namespace Vellgate::Level::Generation
