#pragma once
// The shop's offers paid with soft currency or watched videos: the two
// video offers (keys and coins, each a number of uses until its next
// refresh), the flash deals of the current four-hour period, the
// vault deals, the keys-to-coins conversions and the progression packs in
// shop order.
//
// Events: refreshed after every refresh of the coin or the key offer.

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "shop/ProgressionPackBundle.h"
#include "shop/ShopFlashDeals.h"

#include <optional>
#include <vector>

namespace Vellgate::Shop {

class IShopOffersManager {
public:
    virtual ~IShopOffersManager() = default;
    virtual int GetRemainingAdForKeys() const = 0;
    virtual int GetRemainingAdForCoins() const = 0;
    // One video of the offer was watched to the end.
    virtual void ConsumeAdForKeys() = 0;
    virtual void ConsumeAdForCoins() = 0;
    // The deals of the current period; none without one.
    virtual std::optional<ShopFlashDeals> GetFlashDeals() = 0;
    virtual bool HasFreeFlashDeal() const = 0;
    virtual const std::vector<VaultDeal>& GetVaultDeals() const = 0;
    virtual const std::vector<CurrencyConversion>& GetKeysToCoinsConversions() const = 0;
    virtual const AdRewardData& GetAdForCoinsData() const = 0;
    virtual const AdRewardData& GetAdForKeysData() const = 0;
    // What one watched video of the offer pays now: the offer's currency,
    // with the online amount when one is set (see AdRewardData).
    virtual Economy::CurrencyItem GetAdForCoinsReward() const = 0;
    virtual Economy::CurrencyItem GetAdForKeysReward() const = 0;
    virtual std::vector<ProgressionPackBundle> GetProgressionPacks() const = 0;
    // The saved refresh times; the minimum date-time when none is saved.
    virtual Engine::DateTime coinEndTime() const = 0;
    virtual Engine::DateTime keyEndTime() const = 0;
    virtual Engine::EventView<> refreshed() = 0;
};

} // namespace Vellgate::Shop
