#pragma once
// A coin (worth 1). SpawnWithChanceToUpgrade spawns a five-coin instead by
// chance, in the endless mode only: chance = the coin currency's base
// upgrade chance + the accumulated CoinUpgradeBonusEffect, drawn as a
// uniform value in [0, 1) from the shared generator.
//
// InitializeType hands the type its lazy providers at start-up; without
// them (or outside a run) coins never upgrade.

#include "interactables/CoinPickupBase.h"

#include <functional>

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Interactables {

class IPickupRunContext;

class CoinPickup : public CoinPickupBase<CoinPickup> {
public:
    CoinPickup() = default;
    CoinPickup(const CoinPickup& other) = default;

    static void InitializeType(std::function<Crew::IBonusEffectService*()> bonusEffects,
                               std::function<IPickupRunContext*()> runContext);
    static InteractableObjectBase* SpawnWithChanceToUpgrade(Engine::Transform* parent, Engine::Vector3 localPosition,
                                                            Engine::Quaternion rotation);
    // The coin currency of the coin template, for the upgrade chance.
    static void setCoinCurrency(Economy::CurrencyParameters* coinCurrency);
};

} // namespace Vellgate::Interactables
