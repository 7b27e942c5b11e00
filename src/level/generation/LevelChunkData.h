#pragma once
// The plain description of one chunk template that the decks hold: what the
// rules and the spawner choose by, copied once from the chunk catalogue (or
// from the template itself), so that choosing builds no template and the
// data outlives the templates. One object per template; it may sit in many
// decks.

#include "core/util/Range.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Level::Generation {

class IRequiredUnlock;
struct LevelChunkDescription;

class LevelChunkData {
public:
    using RequiredUnlocks = std::vector<std::shared_ptr<const IRequiredUnlock>>;

    explicit LevelChunkData(const LevelChunk& chunkTemplate);
    explicit LevelChunkData(const LevelChunkDescription& description);
    LevelChunkData(std::string id, LevelWorld world, LevelZone zones, LevelZoneSection allowedZoneSections,
                   LevelChunkDifficulty difficulty, LevelChunkTransitionType transitionType, float length,
                   Core::Util::Range requiredRunSpeed, std::optional<std::string> analyticsTag = std::nullopt);

    LevelChunkDifficulty difficulty() const { return _difficulty; }
    LevelWorld world() const { return _world; }
    LevelZone zones() const { return _zones; }
    LevelZoneSection allowedZoneSections() const { return _allowedZoneSections; }
    LevelChunkTransitionType transitionType() const { return _transitionType; }
    float length() const { return _length; }
    const Core::Util::Range& requiredRunSpeed() const { return _requiredRunSpeed; }
    // The template's scene-object name: the key of pools and lookups.
    const std::string& id() const { return _id; }
    const std::optional<std::string>& analyticsTag() const { return _analyticsTag; }
    // Every one must be unlocked before the chunk is placed; none: no condition.
    std::optional<RequiredUnlocks> requiredUnlocks;

private:
    LevelChunkDifficulty _difficulty;
    LevelWorld _world;
    LevelZone _zones;
    LevelZoneSection _allowedZoneSections;
    LevelChunkTransitionType _transitionType;
    float _length;
    Core::Util::Range _requiredRunSpeed;
    std::string _id;
    std::optional<std::string> _analyticsTag;
};

} // namespace Vellgate::Level::Generation
