#pragma once
// Shop offers and flash deals (user-data key "shopOffersData"); the offer
// manager fills it, the deal lists stay null until then.

#include "engine/base/DateTime.h"
#include "persistence/save/ConversionFlashDealSaveData.h"
#include "persistence/save/FreeFlashDealSaveData.h"

#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct ShopOffersSaveData {
    int videoForKeysCount = 0;
    int videoForCoinsCount = 0;
    std::optional<Engine::DateTime> coinOfferEndTime;
    std::optional<Engine::DateTime> keyOfferEndTime;
    std::optional<Engine::DateTime> flashDealPeriod;
    std::optional<std::vector<FreeFlashDealSaveData>> freeFlashDeals;
    std::optional<std::vector<FreeFlashDealSaveData>> adFlashDeals;
    std::optional<std::vector<ConversionFlashDealSaveData>> conversionFlashDeals;

    static void Reflect(Engine::TypeBuilder<ShopOffersSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
