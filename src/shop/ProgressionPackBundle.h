#pragma once
// One progression pack of the shop: its price (none for a free pack) and
// the unlock that buying it grants. Both are designer assets the shop only
// names.

namespace Vellgate::Economy {
class CurrencyItem;
class UnlockAsset;
} // namespace Vellgate::Economy

namespace Vellgate::Shop {

struct ProgressionPackBundle {
    const Economy::CurrencyItem* price = nullptr;
    Economy::UnlockAsset* unlock = nullptr;
};

} // namespace Vellgate::Shop
