/*
 * Turns a template or a description into the flat record that decks point to. The constructors
 * form a chain, template to description to single values, so the members are set in one place. The
 * description's exitWorlds are not carried over, and requiredUnlocks starts empty for its owner to
 * fill in.
 */
#include "level/generation/LevelChunkData.h"

#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelChunkDescription.h"

namespace Vellgate::Level::Generation {

// The temporary description lives until the delegated constructor has copied what it needs.
LevelChunkData::LevelChunkData(const LevelChunk& chunkTemplate)
    : LevelChunkData(LevelChunkDescription::Of(chunkTemplate)) {}

LevelChunkData::LevelChunkData(const LevelChunkDescription& description)
    : LevelChunkData(description.name, description.world, description.zones, description.allowedZoneSections,
                     description.difficulty, description.transitionType, description.length,
                     description.requiredRunSpeed, description.analyticsTag) {}

// The id and tag are taken by value and moved into place, so the record shares no text with its
// source.
LevelChunkData::LevelChunkData(std::string id, LevelWorld world, LevelZone zones, LevelZoneSection allowedZoneSections,
                               LevelChunkDifficulty difficulty, LevelChunkTransitionType transitionType, float length,
                               Core::Util::Range requiredRunSpeed, std::optional<std::string> analyticsTag)
    : _difficulty(difficulty), _world(world), _zones(zones), _allowedZoneSections(allowedZoneSections),
      _transitionType(transitionType), _length(length), _requiredRunSpeed(requiredRunSpeed), _id(std::move(id)),
      _analyticsTag(std::move(analyticsTag)) {}

} // namespace Vellgate::Level::Generation
