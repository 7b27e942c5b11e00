#include "level/generation/LevelChunkData.h"

#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelChunkAnalyticsTag.h"

namespace Vellgate::Level::Generation {

LevelChunkData::LevelChunkData(const LevelChunk& chunkTemplate)
    : LevelChunkData(chunkTemplate.name(), chunkTemplate.world(), chunkTemplate.zones(),
                     chunkTemplate.allowedZoneSections(), chunkTemplate.difficulty(), chunkTemplate.transitionType(),
                     chunkTemplate.length(), chunkTemplate.requiredRunSpeed(),
                     chunkTemplate.analyticsTag() ? std::optional<std::string>(chunkTemplate.analyticsTag()->tag())
                                                  : std::nullopt) {}

LevelChunkData::LevelChunkData(std::string id, LevelWorld world, LevelZone zones,
                               LevelZoneSection allowedZoneSections, LevelChunkDifficulty difficulty,
                               LevelChunkTransitionType transitionType, float length,
                               Core::Util::Range requiredRunSpeed, std::optional<std::string> analyticsTag)
    : _difficulty(difficulty), _world(world), _zones(zones), _allowedZoneSections(allowedZoneSections),
      _transitionType(transitionType), _length(length), _requiredRunSpeed(requiredRunSpeed), _id(std::move(id)),
      _analyticsTag(std::move(analyticsTag)) {}

} // namespace Vellgate::Level::Generation
