#pragma once
// One pickup of the spawner's currency at _positionOffset. A currency
// whose payout rule forbids it now (a locked runner's token, a hammer
// before its onboarding step or at the cap) is skipped with "Skipping {0}"
// on the console. While it holds its pickup the spawner follows the runner
// selection: a new runner re-places the pickup, resolving the currency
// anew (a CurrentToken spawner takes the new runner's colour), without the
// payout test.

#include "engine/base/Event.h"
#include "interactables/AbstractCurrencySpawner.h"

namespace Vellgate::Interactables {

class CurrencySpawnerSingle : public AbstractCurrencySpawner {
public:
    CurrencySpawnerSingle() = default;
    CurrencySpawnerSingle(const CurrencySpawnerSingle& other)
        : AbstractCurrencySpawner(other), _positionOffset(other._positionOffset) {}

    Engine::Vector3 _positionOffset{0.0f, 0.5f, 0.0f};

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    std::string spawnerName() const { return ModeName("CurrencySpawnerSingle"); }
    int spawnCount() const { return 1; }
    int spawnedCount() const { return _container.count(); }

    static void Reflect(Engine::TypeBuilder<CurrencySpawnerSingle>& t);

private:
    void RefreshSpawn();
    bool PlacesRunnersToken() const;

    Engine::Subscription _selectionChanged;
};

} // namespace Vellgate::Interactables
