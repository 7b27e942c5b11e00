#pragma once
// Names the chunks of a fixed list in turn, over and over, always in Main,
// Zone1, Middle (challenge modes and debug runs).
//
// Fails: GetNextChunkParameters over an empty list throws
// ArgumentOutOfRangeError("index").

#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/ILevelGenerationRules.h"

#include <string>
#include <vector>

namespace Vellgate::Level::Generation {

class SequentialRunRules final : public ILevelGenerationRules {
public:
    explicit SequentialRunRules(std::vector<std::string> chunkList);

    bool allowMilestoneChunks() const override { return false; }
    bool allowTutorialChunks() const override { return false; }
    ChunkSelectionParameters* GetNextChunkParameters(const LevelGenerationParameters& input,
                                                     std::shared_ptr<IRuleCookie>& ruleCookie) override;

private:
    int _nextIndex = 0;
    const std::vector<std::string> _chunkNameList;
    ForcedChunkSelectionParameters _record;
};

} // namespace Vellgate::Level::Generation
