/*
 * Connects the spawners to run, mission and settings events at two levels of lifetime. The
 * constructor sets up the lasting subscriptions, for settings downloads and run starts and ends;
 * OnRunStarted adds those for the powerups and missions, and OnRunEnded takes them away again. The
 * pickup calls look up the run or its data when they are made and do nothing if it is absent.
 */
#include "run/PowerupSpawnerContext.h"

#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/MissionStartedEventArgs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupSpawnerWeightData.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/WeightedSpawnerOverrideReader.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "run/character/Character.h"
#include "run/guard/InGameDrone.h"

namespace Vellgate::Run {

namespace {

// The mission names its kind by the type's enumerator name.
std::optional<Interactables::PowerupWeightModifier> ModifierOf(const Economy::IMicroMission* mission) {
    if (!mission) return std::nullopt;
    const std::optional<Economy::PowerupWeightModifier> modifier = mission->powerupWeightMultiplier();
    if (!modifier) return std::nullopt;
    // The powerup types are single bits, so the probe takes the values 1, 2, 4 and so on, up to
    // and including MicroMission. A type with a higher value would not be found unless this bound
    // moves with it.
    for (std::int32_t bit = 1; bit <= static_cast<std::int32_t>(Interactables::PowerupType::MicroMission); bit <<= 1) {
        Interactables::PowerUpWeight probe;
        probe.powerupType = static_cast<Interactables::PowerupType>(bit);
        if (probe.name() == modifier->powerupType)
            return Interactables::PowerupWeightModifier{probe.powerupType, modifier->weightFactor};
    }
    // An unknown name is treated like a mission without a modifier.
    return std::nullopt;
}

} // namespace

PowerupSpawnerContext::PowerupSpawnerContext(Services services) : _services(std::move(services)) {
    if (_services.onlineSettings) {
        // Read once up front, so overrides already present in the settings apply without waiting
        // for the next download.
        ReadOverrides();
        _subscriptions.push_back(_services.onlineSettings->downloaded().Subscribe([this] {
            // The records must be replaced before the event goes out, or a listener that asks for
            // the overrides in its handler would get the old ones.
            ReadOverrides();
            _events.OnSettingDownloaded();
        }));
    }
    if (_services.game) {
        if (_services.game->runEvents()) HookRunEvents();
        else _subscriptions.push_back(_services.game->eventsHooked().Subscribe([this] { HookRunEvents(); }));
    }
}

PowerupSpawnerContext::~PowerupSpawnerContext() = default;

bool PowerupSpawnerContext::IsDeveloperBuild(const std::string& buildType) {
    // The match is exact and case-sensitive: "qa" passes, "QA" does not.
    return buildType == "dev" || buildType == "qa";
}

void PowerupSpawnerContext::ReadOverrides() {
    // Records stay from the last download that held the array.
    if (auto records = Online::WeightedSpawnerOverrideReader::Read(_services.onlineSettings->data()))
        _overrides = std::move(records);
}

void PowerupSpawnerContext::HookRunEvents() {
    // Keeps a repeated signal from subscribing twice; the flag stays false until the events really
    // exist.
    if (_hooked || !_services.game || !_services.game->runEvents()) return;
    _hooked = true;
    IRunEvents& events = *_services.game->runEvents();
    _subscriptions.push_back(events.runStarted().Subscribe([this](IRun&) { OnRunStarted(); }));
    _subscriptions.push_back(events.runEnded().Subscribe([this](IRun&) { OnRunEnded(); }));
}

void PowerupSpawnerContext::OnRunStarted() {
    // Clears what an earlier run left if its end was not reported, otherwise each mission event
    // would reach the spawners twice. It also runs before the first run, when nothing is
    // registered yet.
    OnRunEnded();
    if (_services.powerupHandler) _events.RegisterEvents(*_services.powerupHandler);
    if (Economy::IMicroMissions* missions = _services.microMissions.get()) {
        _runSubscriptions.push_back(
            missions->missionStarted().Subscribe([this](const Economy::MissionStartedEventArgs& args) {
                _events.OnMicroMissionStarted(ModifierOf(args.started));
            }));
        // Success and stop are passed on alike, without telling the spawners which of the two
        // occurred.
        _runSubscriptions.push_back(missions->missionSucceded().Subscribe(
            [this](const Economy::MissionUpdatedEventArgs&) { _events.OnMicroMissionModified(); }));
        _runSubscriptions.push_back(missions->missionStopped().Subscribe(
            [this](const Economy::MissionUpdatedEventArgs&) { _events.OnMicroMissionModified(); }));
    }
}

void PowerupSpawnerContext::OnRunEnded() {
    _events.DeregisterEvents();
    // Only the per-run subscriptions go; those in _subscriptions must stay, or the next run's
    // start would go unnoticed.
    _runSubscriptions.clear();
}

void PowerupSpawnerContext::PowerupSpawned(const std::string& powerupName) {
    if (IRunData* data = _services.game ? _services.game->runData() : nullptr) data->PowerupSpawned(powerupName);
}

void PowerupSpawnerContext::PowerupRerolled(const std::string& powerupName) {
    if (IRunData* data = _services.game ? _services.game->runData() : nullptr) data->PowerupRerolled(powerupName);
}

bool PowerupSpawnerContext::microMissionsUnlocked() const {
    return _services.microMissions && _services.microMissions->areMicroMissionsUnlocked();
}

bool PowerupSpawnerContext::microMissionRunning() const {
    return _services.microMissions && _services.microMissions->current() != nullptr;
}

Engine::Transform* PowerupSpawnerContext::PrepareDroneRide(Engine::Transform* player, Interactables::DroneType type) {
    auto* runner = player ? player->sceneObject()->GetComponentInParent<Character::Character>(true) : nullptr;
    if (!runner) return nullptr;
    // The two DroneType enums are converted by number, so their values must be kept in step.
    runner->PrepareDroneRide(static_cast<Character::DroneType>(type));
    // Read after the preparation, so the target belongs to the drone the runner has at that point;
    // it is null if there is none.
    Guard::InGameDrone* drone = runner->currentDrone();
    return drone ? drone->dronePickupTarget() : nullptr;
}

void PowerupSpawnerContext::StartGetawayDrone() {
    if (_services.game) _services.game->StartGetawayDrone();
}

void PowerupSpawnerContext::SetGetawayDroneId(const std::string& id) {
    if (IRunData* data = _services.game ? _services.game->runData() : nullptr) data->setGetawayDroneId(id);
}

void PowerupSpawnerContext::StartMicroMission() {
    IRun* run = _services.game ? _services.game->currentRun() : nullptr;
    // The mission is started on a given run, so without a current run the request is dropped.
    if (run && _services.microMissions) _services.microMissions->Start(*run);
}

} // namespace Vellgate::Run
