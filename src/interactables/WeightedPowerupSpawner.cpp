/*
 * Filters the data's weights down to the kinds that may spawn now, picks one in proportion to its
 * weight and draws again when events make the visible pickup unsuitable. GetSpawnDelegate runs the
 * draw: GetAvailableWeights fills a list shared by all these spawners, and the winner becomes both
 * the spawn result and the spawn method. The event handlers compare the running game with that
 * spawn result and call ReRoll on a conflict. The context and what it offers may be null, so each
 * use checks first.
 */
#include "interactables/WeightedPowerupSpawner.h"

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/IPowerupSpawnerContext.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"
#include "interactables/PowerupSpawnerConnection.h"
#include "interactables/PowerupSpawnerEvents.h"

#include <algorithm>

namespace Vellgate::Interactables {

// Runtime state is not copied: a copied _registered would make the new spawner deregister without
// ever having registered. Awake, OnEnable and Initialize fill that state in for the copy.
WeightedPowerupSpawner::WeightedPowerupSpawner(const WeightedPowerupSpawner& other)
    : AbstractPowerupSpawner(other), _alwaysSpawn(other._alwaysSpawn), _spawnerData(other._spawnerData) {
    // Made with the chunk instance, so drawing in a running game allocates nothing.
    if (_spawnerData && Available().capacity() < _spawnerData->weights.size())
        Available().reserve(_spawnerData->weights.size());
}

// Candidates point into the spawner data that filled the list, so they hold good only during that
// draw; the next one clears them.
std::vector<WeightedPowerupSpawner::Candidate>& WeightedPowerupSpawner::Available() {
    static std::vector<Candidate> available;
    return available;
}

void WeightedPowerupSpawner::Awake() {
    AbstractPowerupSpawner::Awake();
    _connection = sceneObject()->GetComponent<PowerupSpawnerConnection>();
    RefreshWeightsFromOnlineSettings();
}

void WeightedPowerupSpawner::OnEnable() {
    AbstractPowerupSpawner::OnEnable();
    IPowerupSpawnerContext* services = context();
    if (PowerupSpawnerEvents* events = services ? services->powerupSpawnerEvents() : nullptr) {
        events->RegisterPowerupSpawner(this);
        // Remembers that registration really happened, so OnDisable deregisters only what was
        // registered, even if the context appeared or went away in between.
        _registered = true;
    }
}

void WeightedPowerupSpawner::OnDisable() {
    if (_registered) {
        IPowerupSpawnerContext* services = context();
        if (PowerupSpawnerEvents* events = services ? services->powerupSpawnerEvents() : nullptr)
            events->DeregisterPowerupSpawner(this);
        _registered = false;
    }
    AbstractPowerupSpawner::OnDisable();
}

void WeightedPowerupSpawner::Update() {
    AbstractPowerupSpawner::Update();
    // A developer key: a player build must not let anyone re-roll.
    if (Engine::Input::GetKey(Engine::KeyCode::LeftControl) && Engine::Input::GetKeyDown(Engine::KeyCode::R)) {
        IPowerupSpawnerContext* services = context();
        if (services && services->developerKeysEnabled()) ReRoll();
    }
}

void WeightedPowerupSpawner::Initialize(Level::LevelWorld world) {
    // Stored before the base call so that any draw made from there already tests against the new
    // world.
    _currentWorld = static_cast<std::int32_t>(world);
    AbstractPowerupSpawner::Initialize(world);
}

void WeightedPowerupSpawner::RefreshWeightsFromOnlineSettings() {
    IPowerupSpawnerContext* services = context();
    std::shared_ptr<const WeightedSpawnerOverrideList> records =
        services ? services->weightedSpawnerOverrideData() : nullptr;
    // Without records the last override stays.
    if (!records) return;
    // _superOverrideData points into the list that _overrideRecords keeps alive, so the two must
    // change together. If the new list lacks the record, the pointer becomes null and the
    // designer's weights apply again.
    _overrideRecords = std::move(records);
    _superOverrideData = FindOverrideRecord(*_overrideRecords, SuperWeightedSpawnerOverrideKey);
}

float WeightedPowerupSpawner::EffectiveWeight(const PowerUpWeight& weight) const {
    // Tests for an entry and not for its value, because an override of 0 is valid and takes the
    // kind out of the draw.
    if (_superOverrideData)
        if (const SpawnOverride* entry = _superOverrideData->Find(weight.name())) return entry->weight;
    return weight.weight();
}

float WeightedPowerupSpawner::GetSpawnWeightMultiplier(PowerupType type) const {
    if (!_currentWeightMultiplier || _currentWeightMultiplier->powerupType != type) return 1.0f;
    // A modifier of 3 triples the weight, while 0.5 is raised to 1 and changes nothing.
    return std::max(1.0f, _currentWeightMultiplier->powerupWeightModifier);
}

bool WeightedPowerupSpawner::ValidateWeight(const PowerUpWeight& weight) const {
    const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupType(weight.powerupType);
    // Worlds are bits: an allowedWorlds of 5 admits worlds valued 1 and 4 and refuses 2, since 5 &
    // 2 is 0. A kind without a reference row passes this test.
    if (row && (row->allowedWorlds & _currentWorld) == 0) return false;
    if (_powerupTypesAvailable && std::find(_powerupTypesAvailable->begin(), _powerupTypesAvailable->end(),
                                            weight.powerupType) == _powerupTypesAvailable->end())
        return false;
    if (weight.powerupType == PowerupType::MicroMission) {
        IPowerupSpawnerContext* services = context();
        if (!services || !services->microMissionsUnlocked() || services->microMissionRunning()) return false;
    }
    if (_connection && _connection->HasBeenSpawnedByOthers(weight.powerupType)) return false;
    return true;
}

void WeightedPowerupSpawner::GetAvailableWeights() {
    std::vector<Candidate>& available = Available();
    available.clear();
    IPowerupSpawnerContext* services = context();
    const PowerupHandler* handler = services ? services->powerupHandler() : nullptr;
    for (const PowerUpWeight& weight : _spawnerData->weights) {
        const float effective = EffectiveWeight(weight);
        // Written as a negated comparison so that NaN is refused along with 0 and negative
        // weights; one NaN would spoil the sum of the draw.
        if (!(effective > 0.0f) || !ValidateWeight(weight)) continue;
        const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupType(weight.powerupType);
        // Once both the row and the handler exist, a powerup the handler does not know is refused.
        // If either is missing, the kind stays a candidate without these checks.
        if (row && handler) {
            const Powerup* powerup = handler->GetPowerup(row->powerupName);
            if (!powerup || !powerup->allowSpawn() || IsBlocked(*powerup)) continue;
        }
        available.push_back({&weight, effective * GetSpawnWeightMultiplier(weight.powerupType)});
    }
}

AbstractPowerupSpawner::SpawnMethod WeightedPowerupSpawner::GetSpawnDelegate() {
    // Cleared first, so every exit without a winner leaves None and the event handlers do not act
    // on an earlier draw.
    setSpawnResult(PowerupType::None);
    if (!_spawnerData) return nullptr;
    GetAvailableWeights();
    const std::vector<Candidate>& available = Available();
    if (available.empty()) return nullptr;
    float sum = 0.0f;
    for (const Candidate& candidate : available)
        sum += candidate.effectiveWeight;
    float r = Engine::Random::shared().Range(0.0f, sum);
    // Walks the weights until r is used up. With weights 1, 3 and 6 the sum is 10; an r of 3.5
    // drops to 2.5, then to -0.5, and picks the second.
    for (const Candidate& candidate : available) {
        r -= candidate.effectiveWeight;
        if (r <= 0.0f) {
            setSpawnResult(candidate.weight->powerupType);
            return SpawnMethodFor(candidate.weight->powerupType);
        }
    }
    return nullptr;
}

void WeightedPowerupSpawner::ReRoll() {
    if (!SpawnedObjectsActive()) return;
    // The old kind must be reported before the new spawn, because a draw overwrites spawnResult.
    if (const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupType(spawnResult()))
        if (IPowerupSpawnerContext* services = context()) services->PowerupRerolled(row->powerupName);
    DespawnObjects();
    SpawnObjects(true);
    // The despawn let go of the infinite periods; a re-rolled pickup must
    // still give way to one that starts later.
    FollowInfinitePeriods();
}

void WeightedPowerupSpawner::OnPowerupStarted() {
    if (spawnResult() == PowerupType::None) return;
    const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupType(spawnResult());
    IPowerupSpawnerContext* services = context();
    const PowerupHandler* handler = services ? services->powerupHandler() : nullptr;
    // Stays null when the row, the handler or the powerup is missing, and the pickup is then kept.
    const Powerup* powerup = row && handler ? handler->GetPowerup(row->powerupName) : nullptr;
    if (powerup && IsBlocked(*powerup)) ReRoll();
}

void WeightedPowerupSpawner::InfiniteDurationActivation(const std::string& powerupName) {
    const PowerupReferenceCollection* row = references().GetPowerupReferenceFromPowerupName(powerupName);
    if (row && row->powerupType == spawnResult()) ReRoll();
}

void WeightedPowerupSpawner::MicroMissionStarted(const std::optional<PowerupWeightModifier>& modifier) {
    if (spawnResult() == PowerupType::MicroMission) ReRoll();
    // A start without a modifier leaves an earlier one in force; MicroMissionSucceded clears it.
    if (modifier) _currentWeightMultiplier = modifier;
}

void WeightedPowerupSpawner::Reflect(Engine::TypeBuilder<WeightedPowerupSpawner>& t) {
    t.Name("WeightedPowerupSpawner")
        .Base<AbstractPowerupSpawner>()
        .Field("_alwaysSpawn", &WeightedPowerupSpawner::_alwaysSpawn)
        .Field("_spawnerData", &WeightedPowerupSpawner::_spawnerData);
}

} // namespace Vellgate::Interactables
