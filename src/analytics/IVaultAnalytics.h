#pragma once
// The vault service's reports: a vault added, one bought (before it is
// added) and one opened.

#include "analytics/AnalyticsParameters.h"
#include "hideout/upgrades/VaultPriceType.h"
#include "hideout/upgrades/VaultType.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Crew {
class IBonusEffect;
}

namespace Vellgate::Analytics {

// What an opening reports: the kind, the room's level, the hacking power
// and the owned counts by kind from Tier1 up.
struct VaultOpenedReport {
    Hideout::Upgrades::VaultType vaultType = Hideout::Upgrades::VaultType::Tier1;
    int vaultRoomLevel = 0;
    int totalRoomHackingPower = 0;
    std::vector<int> vaultCount;
    std::vector<const Crew::IBonusEffect*> activeBonusEffects;
};

class IVaultAnalytics {
public:
    virtual ~IVaultAnalytics() = default;
    virtual void LogVaultAdded(Hideout::Upgrades::VaultType vaultType, std::string_view source) = 0;
    virtual void LogVaultOpened(const VaultOpenedReport& report) = 0;
    // price: null for a rewarded video; its currency named by its id.
    virtual void LogVaultPurchased(Hideout::Upgrades::VaultType vaultType,
                                   std::span<const Hideout::Upgrades::VaultType> otherOptions,
                                   Hideout::Upgrades::VaultPriceType priceType, const CurrencyAnalyticsItem* price) = 0;
};

} // namespace Vellgate::Analytics
