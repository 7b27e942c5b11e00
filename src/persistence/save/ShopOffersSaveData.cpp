/*
 * Describes the shop offer record to the reflection system by pairing each member with a name.
 */
#include "persistence/save/ShopOffersSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

// freeFlashDeals and adFlashDeals have the same type, as do the three times and the two counts, so
// the compiler won't notice if a name is paired with the wrong member.
void ShopOffersSaveData::Reflect(Engine::TypeBuilder<ShopOffersSaveData>& t) {
    t.Name("ShopOffersSaveData")
        .Field("videoForKeysCount", &ShopOffersSaveData::videoForKeysCount)
        .Field("videoForCoinsCount", &ShopOffersSaveData::videoForCoinsCount)
        .Field("coinOfferEndTime", &ShopOffersSaveData::coinOfferEndTime)
        .Field("keyOfferEndTime", &ShopOffersSaveData::keyOfferEndTime)
        .Field("flashDealPeriod", &ShopOffersSaveData::flashDealPeriod)
        .Field("freeFlashDeals", &ShopOffersSaveData::freeFlashDeals)
        .Field("adFlashDeals", &ShopOffersSaveData::adFlashDeals)
        .Field("conversionFlashDeals", &ShopOffersSaveData::conversionFlashDeals);
}

} // namespace Vellgate::Persistence::Save
