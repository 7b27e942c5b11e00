/*
 * Fills one or more rings with coins, spread over several frames. SpawnObjects fixes the total and
 * starts the delayed spawn, which comes back through SpawnDelayedObject with an index; GetPosition
 * turns that index into a place on a ring. The coins gather in the container, from which
 * DespawnObjects returns them.
 */
#include "interactables/CoinSpawnerCircle.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interactables/ICurrencyPickup.h"

#include <cmath>
#include <numbers>

namespace Vellgate::Interactables {

const Core::Logging::Log& CoinSpawnerCircle::ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CoinSpawnerCircle");
    return *log;
}

int CoinSpawnerCircle::spawnCount() const {
    int total = 0;
    for (const auto& ring : _rings)
        total += ring._count;
    return total;
}

void CoinSpawnerCircle::SpawnObjects(bool) {
    if (!CoinPickup::pool()) return;
    _totalCount = spawnCount();
    SpawnDelayed(_totalCount);
}

void CoinSpawnerCircle::SpawnDelayedObject(int index) {
    InteractableObjectBase* coin =
        CoinPickup::SpawnWithChanceToUpgrade(transform(), GetPosition(index), Engine::QuaternionIdentity);
    // The spawn may have returned a five-coin, so the level is set through the interface both
    // kinds share.
    if (auto* pickup = dynamic_cast<ICurrencyPickup*>(coin)) pickup->SetBaseMultiplicationLevel(1.0f);
    _container.Add(coin, index);
}

void CoinSpawnerCircle::DespawnObjects() {
    // The delayed spawn has to stop first, or coins still to come would enter the container after
    // it was emptied.
    StopDelayedSpawn();
    _container.DespawnAll();
}

Engine::Vector3 CoinSpawnerCircle::GetPosition(int i) const {
    int sum = 0;
    for (const auto& ring : _rings) {
        sum += ring._count;
        // For rings of 5 and 8, index 6 fails 5 > 6 but passes 13 > 6, so it lies on the second
        // ring at 2 pi x 6 / 8, or 270 degrees. A ring with a count of 0 leaves the sum unchanged
        // and is passed over, so it never becomes the divisor.
        if (sum > i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(ring._count);
            return {std::cos(angle) * ring._size, std::sin(angle) * ring._size, 0.0f};
        }
    }
    ClassLog().Error("Invalid ring data, returning zero vector for index " + std::to_string(i), sceneObject());
    return Engine::Vector3(0.0f);
}

void CoinSpawnerCircle::RingData::Reflect(Engine::TypeBuilder<RingData>& t) {
    t.Name("CoinSpawnerCircle.RingData").Field("_count", &RingData::_count).Field("_size", &RingData::_size);
}

void CoinSpawnerCircle::Reflect(Engine::TypeBuilder<CoinSpawnerCircle>& t) {
    t.Name("CoinSpawnerCircle")
        .Base<InteractableObjectSpawner>()
        .Field("_rings", &CoinSpawnerCircle::_rings)
        .Field("spawnerName", &CoinSpawnerCircle::spawnerName);
}

} // namespace Vellgate::Interactables
