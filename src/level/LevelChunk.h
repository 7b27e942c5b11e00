#pragma once
// One piece of track in the scene. Least form: the designer data by which
// chunks are chosen (world, zones, sections, difficulty, run-speed window,
// analytics tag), its lane paths and exits, its entry, the despawn that the
// level tree calls and the hooks the level runtime calls as the runner
// passes; the level-chunk feature adds the geometry, spawners and the rest
// of the life cycle.
//
// Until the chunk measures itself from its paths, its length is the value
// the template carries (_lengthInternalDontUse).
//
// Events: onDespawn(chunk) at the end of Despawn.
// Fails: transitionType logs "Exit chunks null in <name>!" when the chunk
// has no exit list, and "Unrecognised World: <world>" for an exit of a chunk
// whose world has no transitions; both carry on.

#include "core/util/Range.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "level/ConnectionConfig.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Level::Generation {
class LevelChunkAnalyticsTag;
}

namespace Vellgate::Level {

class LevelChunk : public Engine::Behaviour {
public:
    LevelChunkDifficulty difficulty() const { return _difficulty; }
    const Core::Util::Range& requiredRunSpeed() const { return _requiredRunSpeed; }
    LevelWorld world() const { return _world; }
    LevelZone zones() const { return _zones; }
    LevelZoneSection allowedZoneSections() const { return _allowedZoneSections; }
    const Generation::LevelChunkAnalyticsTag* analyticsTag() const { return _analyticsTag; }
    // The chunk's own list: callers that keep it see paths added later.
    const std::vector<Paths::LevelPath*>& levelPaths() const { return _levelPaths; }
    const std::optional<std::vector<ConnectionConfig>>& exitConfigs() const { return _exitConfigs; }
    float length() const { return _lengthInternalDontUse; }
    LevelChunkTransitionType transitionType() const;

    LevelZone zone() const { return _zone; }
    void setZone(LevelZone value) { _zone = value; }

    // Deactivates the chunk and raises onDespawn, then the Despawned hook.
    virtual void Despawn();
    Engine::EventView<LevelChunk*> onDespawn() { return _onDespawn.view(); }

    // Where the track enters the chunk, in world space (the object's position).
    Engine::Vector3 entryPosition() const;

    virtual void OnChunkEntered() {}
    virtual void OnChunkCompleted() {}
    // Once a physics step while the chunk is live; asLevelProgress says
    // whether the run advances.
    virtual void DoUpdate(float dt, bool asLevelProgress) { (void)dt, (void)asLevelProgress; }

    // Designer data, set on the template.
    const Generation::LevelChunkAnalyticsTag* _analyticsTag = nullptr;
    LevelChunkDifficulty _difficulty = LevelChunkDifficulty::Easy;
    Core::Util::Range _requiredRunSpeed{0.0f, std::numeric_limits<float>::max()};
    LevelWorld _world = LevelWorld::Main;
    LevelZone _zones = LevelZone::Zone1;
    LevelZoneSection _allowedZoneSections = LevelZoneSection::Start | LevelZoneSection::Middle | LevelZoneSection::End;
    std::vector<Paths::LevelPath*> _levelPaths;
    std::optional<std::vector<ConnectionConfig>> _exitConfigs = std::vector<ConnectionConfig>{};
    float _lengthInternalDontUse = -1.0f;
    // Direction of the entry path at its start, in world space.
    Engine::Vector3 entryForward{0.0f, 0.0f, 1.0f};

protected:
    virtual void Despawned() {}

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
    LevelZone _zone = LevelZone::None;
    Engine::Event<LevelChunk*> _onDespawn;
};

} // namespace Vellgate::Level
