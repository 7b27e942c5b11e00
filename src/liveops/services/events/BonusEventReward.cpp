/*
 * Ties a tier's three content keys to its members, so that tiers can be read as elements of an
 * event asset's "_rewards" list; the inner "_rewards" is the tier's loot.
 */
#include "liveops/services/events/BonusEventReward.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void BonusEventReward::Reflect(Engine::TypeBuilder<BonusEventReward>& t) {
    t.Name("BonusEventReward")
        .Field("_id", &BonusEventReward::_id)
        .Field("_progressRequired", &BonusEventReward::_progressRequired)
        .Field("_rewards", &BonusEventReward::_rewards);
}

} // namespace Vellgate::LiveOps::Events
