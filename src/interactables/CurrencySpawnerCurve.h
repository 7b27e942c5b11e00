#pragma once
// Pickups of the spawner's currency along the arc of the runner's normal
// jump, placed one a frame. Each spawn lays the arc out for the running
// speed; while filled, the spawner follows the running speed: a change of
// 0.75 or more (SpeedDifferenceRequiredForReposition) stretches the arc to
// the new speed, keeping its count and timing, and moves every placed
// pickup to its new point, so a jump at the new speed still passes through
// them. _curveCountMin and _curveCountMax are what the designer tools
// recorded and only describe the spawner.

#include "engine/base/Event.h"
#include "interactables/AbstractCurrencySpawner.h"
#include "interactables/PickupCurve.h"

#include <optional>

namespace Vellgate::Interactables {

class CurrencySpawnerCurve : public AbstractCurrencySpawner {
public:
    static constexpr float SpeedDifferenceRequiredForReposition = 0.75f;

    CurrencySpawnerCurve() = default;
    CurrencySpawnerCurve(const CurrencySpawnerCurve& other)
        : AbstractCurrencySpawner(other), _curveSettings(other._curveSettings), _curveCountMin(other._curveCountMin),
          _curveCountMax(other._curveCountMax) {}

    PickupCurve::Settings _curveSettings;
    int _curveCountMin = 0;
    int _curveCountMax = 0;

    void SpawnObjects(bool spawnActive) override;
    void DespawnObjects() override;
    std::string spawnerName() const { return ModeName("CurrencySpawnerCurve"); }
    int spawnCount() const { return _curveCountMax; }
    int spawnedCount() const { return _container.count(); }
    // Null without a spawner context.
    PickupCurve* curve();
    void OnRunningSpeedChanged(float speed);

    static void Reflect(Engine::TypeBuilder<CurrencySpawnerCurve>& t);

protected:
    void SpawnDelayedObject(int index) override;

private:
    std::optional<PickupCurve> _curve;
    Engine::Subscription _speedChanged;
};

} // namespace Vellgate::Interactables
