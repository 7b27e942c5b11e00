#pragma once
// A catalogue item bought once and then owned: its id (also the owned-item
// key and the purchase name reported to analytics; "notset" means not
// set), its price and the ids that must be owned first. Header-only with a
// template Reflect, so owners of derived records need no link to economy.

#include "economy/records/CurrencyItem.h"
#include "economy/records/IOwnedItem.h"

#include <string>
#include <vector>

namespace Vellgate::Economy {

class Purchaseable : public IOwnedItem {
public:
    static constexpr const char* NotSetId = "notset";

    std::string _id = NotSetId;
    std::vector<CurrencyItem> _price;
    std::vector<std::string> _requiredIds;

    std::string id() const override { return _id; }
    const std::vector<CurrencyItem>& price() const { return _price; }
    const std::vector<std::string>& requiredIds() const { return _requiredIds; }

    void Editor_SetId(std::string id) { _id = std::move(id); }
    void Editor_SetPrices(std::vector<CurrencyItem> price) { _price = std::move(price); }
    void Editor_SetRequiredIds(std::vector<std::string> ids) { _requiredIds = std::move(ids); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("Purchaseable")
            .Field("_id", &Purchaseable::_id)
            .Field("_price", &Purchaseable::_price)
            .Field("_requiredIds", &Purchaseable::_requiredIds);
    }
};

} // namespace Vellgate::Economy
