/*
 * Gives access to the three promo code sets inside the record behind _data. The getters return
 * references into that record, so a caller's insert or erase changes the stored set directly.
 */
#pragma once
// Redeemed promo codes and payload ids, and the payouts not yet confirmed.

#include "persistence/ChangeableData.h"
#include "persistence/save/PromoCodeData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class PromoCodeSaveData final : public ChangeableData<PromoCodeData> {
public:
    Engine::OrderedSet<std::string>& savedPromoCodes() { return _data->savedPromoCodes; }
    // Replaces the whole set rather than merging into it; codes missing from value are gone.
    void setSavedPromoCodes(Engine::OrderedSet<std::string> value) { _data->savedPromoCodes = std::move(value); }
    Engine::OrderedSet<std::string>& savedPromoCodeIds() { return _data->savedPromoCodeIds; }
    void setSavedPromoCodeIds(Engine::OrderedSet<std::string> value) { _data->savedPromoCodeIds = std::move(value); }
    Engine::OrderedSet<std::string>& unconfirmedPromoCodes() { return _data->unconfirmedPromoCodes; }
};

} // namespace Vellgate::Persistence::Save
