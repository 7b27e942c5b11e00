#pragma once
// The shop's offers as the conditions read them: whether a free flash deal
// is on offer, and the progression packs in shop order. Least form: the
// offers themselves come with the shop feature.

#include "shop/ProgressionPackBundle.h"

#include <vector>

namespace Vellgate::Shop {

class IShopOffersManager {
public:
    virtual ~IShopOffersManager() = default;
    virtual bool HasFreeFlashDeal() const = 0;
    virtual std::vector<ProgressionPackBundle> GetProgressionPacks() const = 0;
};

} // namespace Vellgate::Shop
