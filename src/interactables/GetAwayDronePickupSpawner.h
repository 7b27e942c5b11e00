/*
 * Holds the settings for one getaway drone pickup and a handle to the one it has out. SpawnObjects
 * hands the settings over, and DespawnObjects clears the handle.
 */
#pragma once
// Places one getaway drone pickup at its own place and gives it the
// spawner's arrows, width and id.

#include "core/pools/PoolHandle.h"
#include "interactables/GetawayDronePickup.h"
#include "interactables/InteractableObjectSpawner.h"

#include <string>

namespace Vellgate::Interactables {

class GetAwayDronePickupSpawner : public InteractableObjectSpawner {
public:
    GetAwayDronePickupSpawner() = default;
    // _currentPickup is left out, so a copy starts with no pickup and its DespawnObjects can't
    // take away the one the source spawned.
    GetAwayDronePickupSpawner(const GetAwayDronePickupSpawner& other)
        : InteractableObjectSpawner(other), _withVisibleArrows(other._withVisibleArrows),
          _threeLanesWide(other._threeLanesWide), _getAwayDroneID(other._getAwayDroneID) {}

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    GetawayDronePickup* currentPickup() const { return _currentPickup.get(); }

    // These are read at each SpawnObjects; changing them does not alter a pickup already out.
    bool _withVisibleArrows = true;
    bool _threeLanesWide = true;
    std::string _getAwayDroneID;

    static void Reflect(Engine::TypeBuilder<GetAwayDronePickupSpawner>& t);

private:
    Core::Pools::PoolHandle<GetawayDronePickup> _currentPickup;
};

} // namespace Vellgate::Interactables
