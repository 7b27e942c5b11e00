#pragma once
// A catalogue item that gives an amount of a consumable. Kept for the
// designer data that holds it; no operation reads the two fields.

#include "economy/ConsumableType.h"
#include "economy/records/Purchaseable.h"

namespace Vellgate::Economy {

class ConsumablePurchase final : public Purchaseable {
public:
    int _amount = 1;
    ConsumableType _type = ConsumableType::Shield;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ConsumablePurchase")
            .template Base<Purchaseable>()
            .Field("_amount", &ConsumablePurchase::_amount)
            .Field("_type", &ConsumablePurchase::_type);
    }
};

} // namespace Vellgate::Economy
