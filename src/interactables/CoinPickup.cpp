/*
 * Decides at each call whether a coin or a five-coin is spawned. The providers and the coin
 * currency sit in one function-local static shared by all coins, filled by InitializeType and
 * setCoinCurrency. SpawnWithChanceToUpgrade calls the providers again on every spawn, so what they
 * return at that moment counts, and each null on the way falls back to a smaller chance or a plain
 * coin.
 */
#include "interactables/CoinPickup.h"

#include "core/util/HRandom.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/IPickupRunContext.h"

namespace Vellgate::Interactables {

namespace {

struct CoinType {
    std::function<Crew::IBonusEffectService*()> bonusEffects;
    std::function<IPickupRunContext*()> runContext;
    Economy::CurrencyParameters* coinCurrency = nullptr;
};

CoinType& CoinTypeData() {
    static CoinType instance;
    return instance;
}

} // namespace

void CoinPickup::InitializeType(std::function<Crew::IBonusEffectService*()> bonusEffects,
                                std::function<IPickupRunContext*()> runContext) {
    CoinTypeData().bonusEffects = std::move(bonusEffects);
    CoinTypeData().runContext = std::move(runContext);
}

void CoinPickup::setCoinCurrency(Economy::CurrencyParameters* coinCurrency) {
    CoinTypeData().coinCurrency = coinCurrency;
}

InteractableObjectBase* CoinPickup::SpawnWithChanceToUpgrade(Engine::Transform* parent, Engine::Vector3 localPosition,
                                                             Engine::Quaternion rotation) {
    const CoinType& type = CoinTypeData();
    IPickupRunContext* context = type.runContext ? type.runContext() : nullptr;
    if (context && context->isNormalRunMode()) {
        Crew::IBonusEffectService* bonus = type.bonusEffects ? type.bonusEffects() : nullptr;
        // The two parts add up rather than multiply: a base of 0.05 and a bonus of 0.10 give 0.15,
        // so a draw of 0.12 yields a five-coin and 0.40 a plain one.
        const float chance = context->baseChanceToUpgradeCoins(type.coinCurrency) +
                             (bonus ? bonus->GetAccumulativeEffect<Crew::CoinUpgradeBonusEffect, float>() : 0.0f);
        // The strict comparison keeps a chance of 0 from upgrading, even on a draw of exactly 0.
        if (static_cast<float>(Core::Util::HRandom::NextDouble()) < chance)
            return FiveCoinPickup::Spawn(parent, localPosition, rotation);
    }
    return CoinPickup::Spawn(parent, localPosition, rotation);
}

} // namespace Vellgate::Interactables
