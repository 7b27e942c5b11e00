#pragma once
// A plain catalogue item (the workshop unlock, the extra vault slot).

#include "economy/records/Purchaseable.h"

namespace Vellgate::Economy {

class StandardPurchase final : public Purchaseable {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("StandardPurchase").template Base<Purchaseable>();
    }
};

} // namespace Vellgate::Economy
