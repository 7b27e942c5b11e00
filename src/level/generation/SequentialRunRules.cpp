/*
 * Serves a fixed list of chunk names through one reused record. An index kept between calls marks
 * the next name, and the returned pointer shows the new name after the next call.
 */
#include "level/generation/SequentialRunRules.h"

#include "engine/base/Errors.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/IRuleCookie.h"

#include <algorithm>

namespace Vellgate::Level::Generation {

SequentialRunRules::SequentialRunRules(std::vector<std::string> chunkList)
    : _chunkNameList(std::move(chunkList)),
      _record(std::string(), LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle) {
    // Room for the longest name, so naming the next chunk allocates nothing.
    std::size_t longest = 0;
    for (const std::string& name : _chunkNameList)
        longest = std::max(longest, name.size());
    _record.chunkName.reserve(longest);
}

ChunkSelectionParameters* SequentialRunRules::GetNextChunkParameters(const LevelGenerationParameters&,
                                                                     std::shared_ptr<IRuleCookie>& ruleCookie) {
    // The wrap comes before the read: with three names the index is 3 after the third call, and
    // the fourth starts again at 0.
    if (_nextIndex >= static_cast<int>(_chunkNameList.size())) _nextIndex = 0;
    if (_chunkNameList.empty()) throw Engine::ArgumentOutOfRangeError("index");
    _record.chunkName = _chunkNameList[static_cast<std::size_t>(_nextIndex)];
    // Callers get a mutable pointer to the record, so the fixed fields are written anew each time.
    _record.world = LevelWorld::Main;
    _record.zone = LevelZone::Zone1;
    _record.zoneSection = LevelZoneSection::Middle;
    ++_nextIndex;
    ruleCookie.reset();
    return &_record;
}

} // namespace Vellgate::Level::Generation
