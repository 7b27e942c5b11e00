#pragma once
// A powerup spawner that draws its powerup by the weights of its data.
// A kind is a candidate when its weight (after the online override) is
// above 0, its reference row allows the chunk's world (the drone ride only
// in Main), powerupTypesAvailable lists it while set (the chunk sets it
// from the distances of earlier spawns), the micro-mission pickup only
// while micro missions are unlocked and none runs, no connected spawner
// holds it, its powerup allows spawning and no running powerup blocks it.
// A running micro mission's modifier raises its kind's weight (a factor
// below 1 counts as 1). alwaysSpawn makes the chunk ignore the distances.
// A spawner without data spawns nothing; so does one with no candidate.
// Without the game's services (tools, designer previews) the powerups'
// own checks are left out and micro missions are never drawn.
//
// While its pickup is still visible it draws again (ReRoll, the re-roll
// taken back from the run's spawn count) when a running powerup comes to
// block it, when its kind's infinite period starts, when a micro mission
// starts while it holds the micro-mission pickup, and in developer builds
// on Left Control + R.
//
// The online override ("superPowerupSpawnData", ignoring case, entries by
// type name ignoring case) lays weights over the designer data without
// writing it, so removing an entry restores the designer's weight.

#include "interactables/AbstractPowerupSpawner.h"
#include "interactables/PowerupSpawnerWeightData.h"
#include "interactables/PowerupWeightModifier.h"
#include "interactables/WeightedSpawnerOverrideData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vellgate::Interactables {

class PowerupSpawnerConnection;

class WeightedPowerupSpawner : public AbstractPowerupSpawner {
public:
    static constexpr const char* SuperWeightedSpawnerOverrideKey = "superPowerupSpawnData";

    WeightedPowerupSpawner() = default;
    WeightedPowerupSpawner(const WeightedPowerupSpawner& other);

    bool alwaysSpawn() const { return _alwaysSpawn; }
    PowerupSpawnerWeightData* spawnerData() const { return _spawnerData; }
    const std::vector<PowerupType>* powerupTypesAvailable() const { return _powerupTypesAvailable; }
    // Not owned; the list must outlive the next spawn (the chunk keeps it).
    void setPowerupTypesAvailable(const std::vector<PowerupType>* value) { _powerupTypesAvailable = value; }

    void Initialize(Level::LevelWorld world) override;
    std::string spawnerName() const override { return "WeightedPowerupSpawner"; }
    void InfiniteDurationActivation(const std::string& powerupName) override;

    void ReRoll();
    void RefreshWeightsFromOnlineSettings();
    void OnSettingsDownloaded() { RefreshWeightsFromOnlineSettings(); }
    void OnPowerupStarted();
    void MicroMissionStarted(const std::optional<PowerupWeightModifier>& modifier);
    void MicroMissionSucceded() { _currentWeightMultiplier.reset(); }
    float GetSpawnWeightMultiplier(PowerupType type) const;
    // The weight a draw uses before the mission modifier.
    float EffectiveWeight(const PowerUpWeight& weight) const;

    bool _alwaysSpawn = false;
    PowerupSpawnerWeightData* _spawnerData = nullptr;

    static void Reflect(Engine::TypeBuilder<WeightedPowerupSpawner>& t);

    // Finds the connection beside it and reads the overrides.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    SpawnMethod GetSpawnDelegate() override;

private:
    struct Candidate {
        const PowerUpWeight* weight;
        float effectiveWeight;
    };
    bool ValidateWeight(const PowerUpWeight& weight) const;
    void GetAvailableWeights();

    // Shared by every weighted spawner's draw: one draw at a time.
    static std::vector<Candidate>& Available();

    std::int32_t _currentWorld = 1;
    const std::vector<PowerupType>* _powerupTypesAvailable = nullptr;
    std::shared_ptr<const WeightedSpawnerOverrideList> _overrideRecords;
    const WeightedSpawnerOverrideData* _superOverrideData = nullptr;
    std::optional<PowerupWeightModifier> _currentWeightMultiplier;
    PowerupSpawnerConnection* _connection = nullptr;
    bool _registered = false;
};

} // namespace Vellgate::Interactables
