#pragma once
// The decks of one (world, zone, section, difficulty) key, one per
// transition type; a type asked for the first time gets an empty
// reshuffling deck.

#include "level/generation/LevelChunkDataSet.h"
#include "level/generation/LevelChunkTransitionType.h"

#include <map>

namespace Vellgate::Level::Generation {

class LevelChunkDataSetsByTransition {
public:
    LevelChunkDataSet& GetDataSet(LevelChunkTransitionType transitionType) {
        return _transitionChunkSets.try_emplace(transitionType).first->second;
    }
    const std::map<LevelChunkTransitionType, LevelChunkDataSet>& transitionChunkSets() const {
        return _transitionChunkSets;
    }

private:
    std::map<LevelChunkTransitionType, LevelChunkDataSet> _transitionChunkSets;
};

} // namespace Vellgate::Level::Generation
