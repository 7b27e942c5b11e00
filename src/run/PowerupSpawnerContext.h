#pragma once
// What the powerup spawners and the drone, getaway and micro-mission
// pickups see of the game (Interactables::IPowerupSpawnerContext and
// IPowerupPickupContext): the powerups, their data and infinite periods,
// the current run's counters and getaway id, the micro missions, the
// online weight overrides and whether this build reads developer keys.
//
// It owns the spawners' PowerupSpawnerEvents and drives it: the powerups'
// starts and the micro missions' starts, successes and stops reach the
// spawners between a run's start and end; every settings download does.
// A missing service answers as if there were nothing: no handler, no run,
// micro missions locked, no overrides.

#include "interactables/IPowerupPickupContext.h"
#include "interactables/IPowerupSpawnerContext.h"
#include "interactables/PowerupSpawnerEvents.h"

#include <memory>
#include <vector>

namespace Vellgate::Economy {
class IMicroMissions;
}
namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Run {

class IGameController;

class PowerupSpawnerContext final : public Interactables::IPowerupSpawnerContext,
                                    public Interactables::IPowerupPickupContext {
public:
    struct Services {
        std::shared_ptr<Interactables::PowerupHandler> powerupHandler;
        std::shared_ptr<const Interactables::PowerupData> powerupData;
        std::shared_ptr<Interactables::IInfinitePowerupService> infinitePowerups;
        std::shared_ptr<IGameController> game;
        std::shared_ptr<Economy::IMicroMissions> microMissions;
        std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings;
        bool developerKeysEnabled = false;
    };

    explicit PowerupSpawnerContext(Services services);
    ~PowerupSpawnerContext() override;
    PowerupSpawnerContext(const PowerupSpawnerContext&) = delete;
    PowerupSpawnerContext& operator=(const PowerupSpawnerContext&) = delete;

    Interactables::PowerupHandler* powerupHandler() const override { return _services.powerupHandler.get(); }
    const Interactables::PowerupData* powerupData() const override { return _services.powerupData.get(); }
    Interactables::IInfinitePowerupService* infinitePowerupService() const override {
        return _services.infinitePowerups.get();
    }
    Interactables::PowerupSpawnerEvents* powerupSpawnerEvents() const override { return &_events; }
    void PowerupSpawned(const std::string& powerupName) override;
    void PowerupRerolled(const std::string& powerupName) override;
    bool microMissionsUnlocked() const override;
    bool microMissionRunning() const override;
    std::shared_ptr<const Interactables::WeightedSpawnerOverrideList> weightedSpawnerOverrideData() const override {
        return _overrides;
    }
    bool developerKeysEnabled() const override { return _services.developerKeysEnabled; }

    Engine::Transform* PrepareDroneRide(Engine::Transform* player, Interactables::DroneType type) override;
    void StartGetawayDrone() override;
    void SetGetawayDroneId(const std::string& id) override;
    void StartMicroMission() override;

    // "dev" and "qa" builds read developer keys; release builds never do.
    static bool IsDeveloperBuild(const std::string& buildType);

    // The run events arrive once the application state machine has started.
    void HookRunEvents();
    void OnRunStarted();
    void OnRunEnded();

private:
    void ReadOverrides();

    Services _services;
    mutable Interactables::PowerupSpawnerEvents _events;
    std::shared_ptr<const Interactables::WeightedSpawnerOverrideList> _overrides;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _runSubscriptions;
    bool _hooked = false;
};

} // namespace Vellgate::Run
