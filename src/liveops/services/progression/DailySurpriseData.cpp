/*
 * Registers the designer fields of both the surprise series and its single rewards.
 * DailySurpriseDay needs nothing here, as its template in the header describes it.
 */
#include "liveops/services/progression/DailySurpriseData.h"

#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/services/progression/DailySurpriseReward.h"

namespace Vellgate::LiveOps::Progression {

// The names are given as strings apart from the members, so renaming a member does not by itself
// change the registered name.
void DailySurpriseData::Reflect(Engine::TypeBuilder<DailySurpriseData>& t) {
    t.Name("DailySurpriseData")
        .Field("dailySurpriseDays", &DailySurpriseData::dailySurpriseDays)
        .Field("runsForDailySurpriseUnlock", &DailySurpriseData::runsForDailySurpriseUnlock)
        .Field("unlock", &DailySurpriseData::unlock);
}

// Members are bound by pointer, so their order in the struct, where the notification keys come
// first, need not match the order here.
void DailySurpriseReward::Reflect(Engine::TypeBuilder<DailySurpriseReward>& t) {
    t.Name("DailySurpriseReward")
        .Field("id", &DailySurpriseReward::id)
        .Field("reward", &DailySurpriseReward::reward)
        .Field("titleIDKey", &DailySurpriseReward::titleIDKey)
        .Field("flavorTextIDKey", &DailySurpriseReward::flavorTextIDKey)
        .Field("icon", &DailySurpriseReward::icon)
        .Field("banner", &DailySurpriseReward::banner)
        .Field("claimable", &DailySurpriseReward::claimable)
        .Field("notificationHeaderKey", &DailySurpriseReward::notificationHeaderKey)
        .Field("notificationTextKey", &DailySurpriseReward::notificationTextKey)
        .Field("extraUnlockUI", &DailySurpriseReward::extraUnlockUI);
}

} // namespace Vellgate::LiveOps::Progression
