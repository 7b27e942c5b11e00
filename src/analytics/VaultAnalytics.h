#pragma once
// The vault analytics, untimed, to the event analytics and attribution
// SDKs:
// - "VaultCollected": "VaultType" (the kind's name), "Source" (the source;
//   while a run is current, followed by its mode's analytics suffix;
//   otherwise the source "GameOver" is followed by the suffix of the run
//   that finished last).
// - "VaultOpened": "VaultType", "VaultRoomLevel", "HackingPower",
//   "LeftOverVaults" (the owned counts, ";"-joined) and "ActiveBonusEffects"
//   (their analytics names, ";"-joined).
// - "VaultPurchased": "VaultPurchased" (the kind's name), "OtherOptions"
//   (";"-joined names, or "None"), "Cost" ("N/A" for a rewarded video, else
//   the price's count) and "Currency" ("AdVideo", else the price currency's
//   id).
//
// The run comes through SetRuns (the composition root wires it once the
// run provider exists); without it no suffix is added.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IVaultAnalytics.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class IAnalyticsRun;

class VaultAnalytics final : public AnalyticsLogger, public IVaultAnalytics {
public:
    static constexpr const char* EventIDVaultCollected = "VaultCollected";
    static constexpr const char* EventIDVaultOpened = "VaultOpened";
    static constexpr const char* EventIDVaultPurchased = "VaultPurchased";
    static constexpr const char* SourceGameOver = "GameOver";
    static constexpr const char* ParamValueNone = "None";
    static constexpr const char* ParamValueNotAvailable = "N/A";
    static constexpr const char* ParamValueAdVideo = "AdVideo";

    VaultAnalytics();

    // current: the run being played, or null; last: the run that finished last, or null.
    void SetRuns(std::function<const IAnalyticsRun*()> current, std::function<const IAnalyticsRun*()> last);

    void LogVaultAdded(Hideout::Upgrades::VaultType vaultType, std::string_view source) override;
    void LogVaultOpened(const VaultOpenedReport& report) override;
    void LogVaultPurchased(Hideout::Upgrades::VaultType vaultType,
                           std::span<const Hideout::Upgrades::VaultType> otherOptions,
                           Hideout::Upgrades::VaultPriceType priceType, const CurrencyAnalyticsItem* price) override;

    static void Reflect(Engine::TypeBuilder<VaultAnalytics>& t);

private:
    std::function<const IAnalyticsRun*()> _currentRun;
    std::function<const IAnalyticsRun*()> _lastRun;
};

} // namespace Vellgate::Analytics
