/*
 * Keeps one shared bonus-effect provider and asks it anew on every query, so the chance follows
 * the service's current state.
 */
#include "interactables/TokenPickupHelper.h"

#include "crew/DoubleTokenChanceBonusEffect.h"
#include "crew/IBonusEffectService.h"

namespace Vellgate::Interactables {

namespace {
std::function<Crew::IBonusEffectService*()>& Provider() {
    static std::function<Crew::IBonusEffectService*()> instance;
    return instance;
}
} // namespace

void TokenPickupHelper::InitializeType(std::function<Crew::IBonusEffectService*()> bonusEffects) {
    Provider() = std::move(bonusEffects);
}

float TokenPickupHelper::chanceToDouble() {
    // An unset provider and one that returns null both give a chance of 0.
    Crew::IBonusEffectService* service = Provider() ? Provider()() : nullptr;
    return service ? service->GetAccumulativeEffect<Crew::DoubleTokenChanceBonusEffect, float>() : 0.0f;
}

} // namespace Vellgate::Interactables
