/*
 * Gives typed access to one ShopOffersSaveData record held by the ChangeableData base. Counts and
 * times are handed out as copies, so changing them takes a setter, while the three deal lists are
 * handed out by reference and can be edited in place. The setters only assign to the record: they
 * check no range and compare nothing with the old value.
 */
#pragma once
// The shop offer manager's view of coin and key offers and flash deals.

#include "persistence/ChangeableData.h"
#include "persistence/save/ShopOffersSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ShopOffers final : public ChangeableData<ShopOffersSaveData> {
public:
    int videoForKeysCount() const { return _data->videoForKeysCount; }
    void setVideoForKeysCount(int value) { _data->videoForKeysCount = std::move(value); }
    int videoForCoinsCount() const { return _data->videoForCoinsCount; }
    void setVideoForCoinsCount(int value) { _data->videoForCoinsCount = std::move(value); }
    // Null means no time is stored, so test the result before reading it.
    std::optional<Engine::DateTime> coinOfferEndTime() const { return _data->coinOfferEndTime; }
    void setCoinOfferEndTime(std::optional<Engine::DateTime> value) { _data->coinOfferEndTime = std::move(value); }
    std::optional<Engine::DateTime> keyOfferEndTime() const { return _data->keyOfferEndTime; }
    void setKeyOfferEndTime(std::optional<Engine::DateTime> value) { _data->keyOfferEndTime = std::move(value); }
    std::optional<Engine::DateTime> flashDealPeriod() const { return _data->flashDealPeriod; }
    void setFlashDealPeriod(std::optional<Engine::DateTime> value) { _data->flashDealPeriod = std::move(value); }
    // The list is null until it is first filled, which differs from an empty list. The reference
    // leads into the record itself, so a later setFreeFlashDeals changes what a caller still
    // holding it sees. Not const, so a const ShopOffers can't reach the lists.
    std::optional<std::vector<FreeFlashDealSaveData>>& freeFlashDeals() { return _data->freeFlashDeals; }
    void setFreeFlashDeals(std::optional<std::vector<FreeFlashDealSaveData>> value) {
        _data->freeFlashDeals = std::move(value);
    }
    std::optional<std::vector<FreeFlashDealSaveData>>& adFlashDeals() { return _data->adFlashDeals; }
    void setAdFlashDeals(std::optional<std::vector<FreeFlashDealSaveData>> value) {
        _data->adFlashDeals = std::move(value);
    }
    std::optional<std::vector<ConversionFlashDealSaveData>>& conversionFlashDeals() {
        return _data->conversionFlashDeals;
    }
    void setConversionFlashDeals(std::optional<std::vector<ConversionFlashDealSaveData>> value) {
        _data->conversionFlashDeals = std::move(value);
    }
};

} // namespace Vellgate::Persistence::Save
