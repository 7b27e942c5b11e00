#pragma once
// The analytics of the workshop's purchases, declared beside the upgrades
// so the hideout needs nothing above it; Analytics::UpgradeAnalytics
// records them. LogItemUpgraded sends "UpgradePurchased" with "Item" (the
// upgrade's new current tier id), "Cost" and "Currency" (that tier's
// price, ";"-joined, "0" and "NoCurrency" for an empty price); a bought
// room level is the same event (IRoomUpgradeAnalytics).

#include "hideout/IRoomUpgradeAnalytics.h"

namespace Vellgate::Hideout::Upgrades {

class Upgrade;

class IUpgradeAnalytics : public IRoomUpgradeAnalytics {
public:
    virtual void LogItemUpgraded(const Upgrade& upgrade) = 0;
};

} // namespace Vellgate::Hideout::Upgrades
