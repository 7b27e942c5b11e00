#pragma once
// The designer records of the shop's offers, nested in the shop offer data
// asset: the rewarded-video offers (AdRewardData, and its key and coin
// kinds, whose count the online "shopOffers" record may override), the
// currency conversions, the free and video flash deals and the vault
// deals. They only name the loot and vault kinds (LootParameters,
// VaultItem's VaultParameters); their registration is instantiated where
// the kinds are known.
//
// A video offer's count: the online amount when it is 1 or more, else the
// default reward's count. An amount below 1 therefore means unset: a reward
// of 0 would be a loot the economy refuses, which would throw inside the
// video's payout.

#include "economy/records/CurrencyItem.h"
#include "hideout/VaultItem.h"

#include <string>

namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::Online {
struct ShopOffers;
}

namespace Vellgate::Shop {

class AdRewardData {
public:
    virtual ~AdRewardData() = default;

    int defaultUses = 1;
    Economy::CurrencyItem defaultReward;
    std::string icon;
    Economy::LootParameters* lootParameters = nullptr;

    // The count a watched video pays, with the online record (null: none).
    int RewardCount(const Online::ShopOffers* online) const;
    Economy::CurrencyItem GetCurrencyItem(const Online::ShopOffers* online) const {
        return Economy::CurrencyItem(defaultReward.type(), RewardCount(online));
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AdRewardData")
            .Field("defaultUses", &AdRewardData::defaultUses)
            .Field("defaultReward", &AdRewardData::defaultReward)
            .Field("icon", &AdRewardData::icon)
            .Field("lootParameters", &AdRewardData::lootParameters);
    }

protected:
    // The online amount of this offer; below 1 means unset.
    virtual int OnlineAmount(const Online::ShopOffers& online) const {
        (void)online;
        return -1;
    }
};

class KeyAdRewardData final : public AdRewardData {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("KeyAdRewardData").template Base<AdRewardData>();
    }

protected:
    int OnlineAmount(const Online::ShopOffers& online) const override;
};

class CoinAdRewardData final : public AdRewardData {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CoinAdRewardData").template Base<AdRewardData>();
    }

protected:
    int OnlineAmount(const Online::ShopOffers& online) const override;
};

// A price in one currency for a gain in another.
struct CurrencyConversion {
    Economy::CurrencyItem fromCurrencyItem;
    Economy::CurrencyItem toCurrencyItem;
    std::string itemIcon;
    Economy::LootParameters* lootParameters = nullptr;

    CurrencyConversion Clone() const { return *this; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CurrencyConversion")
            .Field("fromCurrencyItem", &CurrencyConversion::fromCurrencyItem)
            .Field("toCurrencyItem", &CurrencyConversion::toCurrencyItem)
            .Field("itemIcon", &CurrencyConversion::itemIcon)
            .Field("lootParameters", &CurrencyConversion::lootParameters);
    }
};

// A flash deal given for nothing (FreeDeal) or for a watched video
// (AdFlashDeal).
struct FreeDeal {
    Economy::CurrencyItem toCurrencyItem;
    Economy::LootParameters* lootParameters = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("FreeDeal")
            .Field("toCurrencyItem", &FreeDeal::toCurrencyItem)
            .Field("lootParameters", &FreeDeal::lootParameters);
    }
};

struct AdFlashDeal {
    Economy::CurrencyItem toCurrencyItem;
    Economy::LootParameters* lootParameters = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AdFlashDeal")
            .Field("toCurrencyItem", &AdFlashDeal::toCurrencyItem)
            .Field("lootParameters", &AdFlashDeal::lootParameters);
    }
};

// Vaults sold for soft currency: the price and the vaults it buys.
struct VaultDeal {
    Economy::CurrencyItem fromCurrencyItem;
    Hideout::VaultItem toVault;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("VaultDeal")
            .Field("fromCurrencyItem", &VaultDeal::fromCurrencyItem)
            .Field("toVault", &VaultDeal::toVault);
    }
};

} // namespace Vellgate::Shop
