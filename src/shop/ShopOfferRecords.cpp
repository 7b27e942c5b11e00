/*
 * Picks the count a video offer pays, each kind reading its own field of the online record.
 */
#include "shop/ShopOfferRecords.h"

#include "online/ShopOffers.h"

namespace Vellgate::Shop {

// An online amount of 5 pays 5; 0, or no record, pays the default.
int AdRewardData::RewardCount(const Online::ShopOffers* online) const {
    const int amount = online ? OnlineAmount(*online) : -1;
    return amount >= 1 ? amount : defaultReward.count();
}

int KeyAdRewardData::OnlineAmount(const Online::ShopOffers& online) const { return online.keyAmount; }

int CoinAdRewardData::OnlineAmount(const Online::ShopOffers& online) const { return online.coinAmount; }

} // namespace Vellgate::Shop
