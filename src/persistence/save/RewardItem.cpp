/*
 * Registers the three reward fields with the reflection builder under names spelled like the
 * members, so generic code can reach them by string.
 */
#include "persistence/save/RewardItem.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void RewardItem::Reflect(Engine::TypeBuilder<RewardItem>& t) {
    t.Name("RewardItem")
        .Field("rewardID", &RewardItem::rewardID)
        .Field("rewardCount", &RewardItem::rewardCount)
        .Field("fallBackRewardAmount", &RewardItem::fallBackRewardAmount);
}

} // namespace Vellgate::Persistence::Save
