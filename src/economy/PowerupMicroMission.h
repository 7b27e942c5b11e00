#pragma once
// Pick up powerups: +1 each time a matching powerup of the handler starts
// from Inactive, or restarts, with the origin Pickup (the shield button, an
// infinite powerup or internal starts do not count). A powerup matches when
// its class's flag is in the mission's type (coin magnet, coin multiplier,
// double jump, score boost, drone ride, shield, power gloves, slow fall,
// speed suit; the micro-mission powerup never); its listeners are attached
// once, at creation. The mission raises its type's spawn weight while it
// runs.
//
// Objective: "MicroMissionPickUpPowerups" with the goal and the powerup's
// name text ("MicroMissionPowerupName<Kind>"; "MicroMissionPowerupNameDefault"
// for All, and after the console warning "No case found for powerup: <name>,
// defaulting to 'collect X powerups'" for any other value).
// Analytics id: "PowerupMissions_{type}_{goal}_{budget}".

#include "economy/AbstractMicroMission.h"
#include "interactables/PowerupType.h"

#include <vector>

namespace Vellgate::Interactables {
class Powerup;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Economy {

class PowerupMicroMission final : public AbstractMicroMission {
public:
    PowerupMicroMission(int count, int budget, const BudgetedLootTable* lootTable,
                        Interactables::PowerupType powerupType, float powerupSpawnWeightMultiplier);

    std::string GetAnalyticsId() const override;

    // The handler the missions listen to, asked at each creation.
    static void InitializeType(Engine::Provider<Interactables::PowerupHandler> powerUpHandlerProvider);
    static void ResetTypeForTests();
    // The flag's enumerator name ("CoinMagnet"; a combination as "CoinMagnet, Shield").
    static std::string PowerupTypeName(Interactables::PowerupType type);
    static std::string PowerupNameKey(Interactables::PowerupType type);
    static bool Matches(const Interactables::Powerup& powerup, Interactables::PowerupType type);

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;

private:
    Interactables::PowerupType _powerupType;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Economy
