#pragma once
// Hands the run's powerup starts, micro-mission changes and settings
// downloads to every enabled weighted powerup spawner. The powerups'
// events are followed only between a run's start (RegisterEvents) and its
// end (DeregisterEvents); the run side forwards the rest while a run is on.
// Spawners are told in the order they were enabled.

#include "engine/base/Event.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupWeightModifier.h"

#include <optional>
#include <vector>

namespace Vellgate::Interactables {

class PowerupHandler;
class WeightedPowerupSpawner;

class PowerupSpawnerEvents {
public:
    PowerupSpawnerEvents() = default;
    PowerupSpawnerEvents(const PowerupSpawnerEvents&) = delete;
    PowerupSpawnerEvents& operator=(const PowerupSpawnerEvents&) = delete;

    void RegisterPowerupSpawner(WeightedPowerupSpawner* spawner);
    void DeregisterPowerupSpawner(WeightedPowerupSpawner* spawner);
    const std::vector<WeightedPowerupSpawner*>& powerupSpawners() const { return _powerupSpawners; }

    void RegisterEvents(PowerupHandler& powerupHandler);
    void DeregisterEvents();

    void OnPowerupStarted(Powerup& powerup, Powerup::State newState, Powerup::State oldState, PowerupOrigin origin);
    void OnMicroMissionStarted(const std::optional<PowerupWeightModifier>& modifier);
    void OnMicroMissionModified();
    void OnSettingDownloaded();

private:
    std::vector<WeightedPowerupSpawner*> _powerupSpawners;
    std::vector<Engine::Subscription> _powerupSubscriptions;
};

} // namespace Vellgate::Interactables
