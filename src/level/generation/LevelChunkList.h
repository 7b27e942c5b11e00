#pragma once
// The designers' list of chunk templates with a parallel flag per entry
// saying whether it is used. The flags grow to the list's length when read
// (new entries unused).

#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

struct LevelChunkList {
    const std::vector<LevelChunk*>& levelChunks() const { return _levelChunks; }
    const std::vector<bool>& chunksSelectedForUse() {
        if (_chunksSelectedForUse.size() < _levelChunks.size()) _chunksSelectedForUse.resize(_levelChunks.size(), false);
        return _chunksSelectedForUse;
    }

    std::vector<LevelChunk*> _levelChunks;
    std::vector<bool> _chunksSelectedForUse;
};

} // namespace Vellgate::Level::Generation
