#pragma once
// The shop's offers as designers set them: the permanent keys-to-coins
// conversions, the two rewarded-video offers, the pools the flash deals of
// each period are drawn from (free deals, video deals, conversions), the
// vault deals and the progression packs in the order they are offered.

#include "shop/ProgressionPackBundle.h"
#include "shop/ShopOfferRecords.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop::Services {

class ShopOfferData {
public:
    std::vector<CurrencyConversion> keysToCoinConversions;
    KeyAdRewardData adForKeysData;
    CoinAdRewardData adForCoinsData;
    std::vector<FreeDeal> freeDeals;
    std::vector<AdFlashDeal> adFlashDeals;
    std::vector<CurrencyConversion> flashDeals;
    std::vector<VaultDeal> vaultDeals;
    // Run-time only here: the packs are not designer data yet.
    std::vector<ProgressionPackBundle> progressionPacks;

    static void Reflect(Engine::TypeBuilder<ShopOfferData>& t);
};

} // namespace Vellgate::Shop::Services
