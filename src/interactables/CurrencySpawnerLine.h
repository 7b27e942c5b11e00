#pragma once
// Pickups of the spawner's currency along a pickup line (lane changes the
// runner can follow), placed one a frame; the currency is resolved for
// each pickup. The line is laid out on first use for the game's lowest
// speed and kept for the spawner's life. _lineCount is what the designer
// tools recorded and only describes the spawner.

#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/PickupLine.h"

#include <optional>

namespace Vellgate::Interactables {

class CurrencySpawnerLine : public AbstractCurrencySpawner {
public:
    CurrencySpawnerLine() = default;
    CurrencySpawnerLine(const CurrencySpawnerLine& other)
        : AbstractCurrencySpawner(other), _lineSettings(other._lineSettings), _lineCount(other._lineCount) {}

    PickupLine::Settings _lineSettings;
    int _lineCount = 0;

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    // Designer action: fits the waypoints to the spacing.
    void AdjustLine();
    std::string spawnerName() const { return ModeName("CurrencySpawnerLine"); }
    int spawnCount() const { return _lineCount; }
    int spawnedCount() const { return _container.count(); }
    // Null without a spawner context.
    PickupLine* pickupLine();

    static void Reflect(Engine::TypeBuilder<CurrencySpawnerLine>& t);

protected:
    void SpawnDelayedObject(int index) override;

private:
    std::optional<PickupLine> _pickupLine;
};

} // namespace Vellgate::Interactables
