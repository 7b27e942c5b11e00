#pragma once
// One running micro mission, as the controller, the HUD and the run read
// it. Events (sender the mission): succeeded once its goal is reached,
// failed when it fails, updated when its progress or status changed.

#include "economy/MissionState.h"
#include "engine/base/Event.h"

#include <optional>
#include <string>

namespace Vellgate::Economy {

class BudgetedLootTable;
class Loot;

// A powerup kind whose spawn weight a running mission scales.
struct PowerupWeightModifier {
    std::string powerupType;
    float weightFactor = 1.0f;
};

class IMicroMission {
public:
    virtual ~IMicroMission() = default;
    virtual Engine::EventView<IMicroMission&> succeeded() = 0;
    virtual Engine::EventView<IMicroMission&> failed() = 0;
    virtual Engine::EventView<IMicroMission&> updated() = 0;

    virtual const std::string& objective() const = 0;
    virtual float goal() const = 0;
    virtual const BudgetedLootTable* lootTable() const = 0;
    virtual int budget() const = 0;
    // Fixed when the mission is created.
    virtual const Loot& reward() const = 0;
    // Above 0 when a bonus raised the reward.
    virtual float appliedBonus() const = 0;
    virtual float progress() const = 0;
    // Empty when there is nothing to add.
    virtual const std::string& status() const = 0;
    virtual MissionState state() const = 0;

    // Ends a running mission as failed.
    virtual void Fail() = 0;
    virtual std::string GetAnalyticsId() const = 0;
    virtual std::optional<PowerupWeightModifier> powerupWeightMultiplier() const = 0;
};

} // namespace Vellgate::Economy
