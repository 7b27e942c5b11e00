#include "level/generation/SequentialRunRules.h"

#include "engine/base/Errors.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/IRuleCookie.h"

namespace Vellgate::Level::Generation {

std::unique_ptr<ChunkSelectionParameters> SequentialRunRules::GetNextChunkParameters(
    const LevelGenerationParameters&, std::shared_ptr<IRuleCookie>& ruleCookie) {
    if (_nextIndex >= static_cast<int>(_chunkNameList.size())) _nextIndex = 0;
    if (_chunkNameList.empty()) throw Engine::ArgumentOutOfRangeError("index");
    auto result = std::make_unique<ForcedChunkSelectionParameters>(
        _chunkNameList[static_cast<std::size_t>(_nextIndex)], LevelWorld::Main, LevelZone::Zone1,
        LevelZoneSection::Middle);
    ++_nextIndex;
    ruleCookie.reset();
    return result;
}

} // namespace Vellgate::Level::Generation
