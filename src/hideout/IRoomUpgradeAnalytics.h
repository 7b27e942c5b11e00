#pragma once
// The analytics of a bought room level, declared beside the rooms so the
// hideout needs nothing above it; analytics records it
// (Analytics::UpgradeAnalytics):
//   LogHideoutRoomUpgraded  "UpgradePurchased"  "Item" (room class name and
//   level, e.g. "VaultRoom3"), "Cost", "Currency" (from the price list)

#include "economy/records/CurrencyItem.h"

#include <span>
#include <string_view>

namespace Vellgate::Hideout {

class IRoomUpgradeAnalytics {
public:
    virtual ~IRoomUpgradeAnalytics() = default;
    virtual void LogHideoutRoomUpgraded(std::string_view room, int level,
                                        std::span<const Economy::CurrencyItem> price) = 0;
};

} // namespace Vellgate::Hideout
