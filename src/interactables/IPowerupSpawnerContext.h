#pragma once
// What the powerup spawners need of the game, seen from below the run: the
// powerups and their data, the infinite periods, the current run's spawn
// counters, the micro missions' state, the online weight overrides and
// whether this build reads developer keys. The run answers it
// (run/PowerupSpawnerContext).

#include "interactables/WeightedSpawnerOverrideData.h"

#include <memory>
#include <string>

namespace Vellgate::Interactables {

class IInfinitePowerupService;
class PowerupData;
class PowerupHandler;
class PowerupSpawnerEvents;

class IPowerupSpawnerContext {
public:
    virtual ~IPowerupSpawnerContext() = default;
    // Null while the services are not bound (tools, designer previews).
    virtual PowerupHandler* powerupHandler() const = 0;
    virtual const PowerupData* powerupData() const = 0;
    virtual IInfinitePowerupService* infinitePowerupService() const = 0;
    virtual PowerupSpawnerEvents* powerupSpawnerEvents() const = 0;
    // The current run's data counts these; without a run nothing counts.
    virtual void PowerupSpawned(const std::string& powerupName) = 0;
    virtual void PowerupRerolled(const std::string& powerupName) = 0;
    virtual bool microMissionsUnlocked() const = 0;
    virtual bool microMissionRunning() const = 0;
    // The records of the last download; null when the settings hold none.
    virtual std::shared_ptr<const WeightedSpawnerOverrideList> weightedSpawnerOverrideData() const = 0;
    // Only developer and QA builds answer true.
    virtual bool developerKeysEnabled() const = 0;
};

} // namespace Vellgate::Interactables
