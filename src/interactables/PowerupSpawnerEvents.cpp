/*
 * Keeps a list of spawners without duplicates and passes each event on by walking it in order.
 * RegisterEvents ties this object to the powerups' state changes, and the other events arrive as
 * direct calls.
 */
#include "interactables/PowerupSpawnerEvents.h"

#include "interactables/PowerupHandler.h"
#include "interactables/WeightedPowerupSpawner.h"

#include <algorithm>

namespace Vellgate::Interactables {

// Registering twice has no effect, so a spawner is told once per event and keeps its first place
// in the order.
void PowerupSpawnerEvents::RegisterPowerupSpawner(WeightedPowerupSpawner* spawner) {
    if (std::find(_powerupSpawners.begin(), _powerupSpawners.end(), spawner) == _powerupSpawners.end())
        _powerupSpawners.push_back(spawner);
}

void PowerupSpawnerEvents::DeregisterPowerupSpawner(WeightedPowerupSpawner* spawner) {
    _powerupSpawners.erase(std::remove(_powerupSpawners.begin(), _powerupSpawners.end(), spawner),
                           _powerupSpawners.end());
}

// Dropping the old subscriptions first keeps a second call from delivering each start twice. The
// callbacks capture this, so the object must stay at its address while subscribed; its copy
// operations are deleted.
void PowerupSpawnerEvents::RegisterEvents(PowerupHandler& powerupHandler) {
    DeregisterEvents();
    for (Powerup* powerup : powerupHandler.powerups())
        _powerupSubscriptions.push_back(powerup->stateChanged().Subscribe(
            [this](Powerup& changed, Powerup::State newState, Powerup::State oldState, PowerupOrigin origin) {
                OnPowerupStarted(changed, newState, oldState, origin);
            }));
}

void PowerupSpawnerEvents::DeregisterEvents() { _powerupSubscriptions.clear(); }

void PowerupSpawnerEvents::OnPowerupStarted(Powerup&, Powerup::State newState, Powerup::State oldState, PowerupOrigin) {
    // Only a change from Inactive to Active counts as a start; a powerup restarted while Active
    // tells the spawners nothing.
    if (oldState != Powerup::State::Inactive || newState != Powerup::State::Active) return;
    // By index: a re-roll may place a pickup whose spawner registers anew.
    for (std::size_t i = 0; i < _powerupSpawners.size(); ++i)
        _powerupSpawners[i]->OnPowerupStarted();
}

// The modifier goes on as received, including an empty one. Size and element are read afresh on
// each pass, so a spawner added during the walk is reached as well.
void PowerupSpawnerEvents::OnMicroMissionStarted(const std::optional<PowerupWeightModifier>& modifier) {
    for (std::size_t i = 0; i < _powerupSpawners.size(); ++i)
        _powerupSpawners[i]->MicroMissionStarted(modifier);
}

// Reaches the spawners as MicroMissionSucceded and carries no modifier.
void PowerupSpawnerEvents::OnMicroMissionModified() {
    for (std::size_t i = 0; i < _powerupSpawners.size(); ++i)
        _powerupSpawners[i]->MicroMissionSucceded();
}

void PowerupSpawnerEvents::OnSettingDownloaded() {
    for (std::size_t i = 0; i < _powerupSpawners.size(); ++i)
        _powerupSpawners[i]->OnSettingsDownloaded();
}

} // namespace Vellgate::Interactables
