/*
 * Turns vault events into flat text parameters for the shared logger: enum values become names,
 * and lists become ";"-joined text. Only the collected event looks beyond its arguments, asking
 * the two run providers for a suffix at the moment it is logged. Those providers are kept as
 * functions and not as run pointers, so each call sees the run of that moment.
 */
#include "analytics/VaultAnalytics.h"

#include "analytics/IAnalyticsRun.h"
#include "crew/IBonusEffect.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

using Hideout::Upgrades::VaultPriceType;
using Hideout::Upgrades::VaultType;

VaultAnalytics::VaultAnalytics() : AnalyticsLogger("VaultAnalytics") {}

void VaultAnalytics::SetRuns(std::function<const IAnalyticsRun*()> current,
                             std::function<const IAnalyticsRun*()> last) {
    // Either function may be empty; LogVaultAdded tests each before calling it and then treats
    // that run as absent.
    _currentRun = std::move(current);
    _lastRun = std::move(last);
}

void VaultAnalytics::LogVaultAdded(VaultType vaultType, std::string_view source) {
    std::string extended(source);
    const IAnalyticsRun* current = _currentRun ? _currentRun() : nullptr;
    // A current run takes precedence, even when the source is "GameOver". The last run is asked
    // for only when there is no current run and the source is exactly "GameOver"; other sources
    // then go out unchanged.
    if (current) extended += current->analyticsAppendString();
    else if (source == SourceGameOver)
        if (const IAnalyticsRun* last = _lastRun ? _lastRun() : nullptr) extended += last->analyticsAppendString();
    AnalyticsParameters parameters;
    parameters.insert_or_assign("VaultType", Hideout::Upgrades::ToString(vaultType));
    parameters.insert_or_assign("Source", std::move(extended));
    LogEvent(EventIDVaultCollected, parameters);
}

void VaultAnalytics::LogVaultOpened(const VaultOpenedReport& report) {
    std::string counts;
    // The separator depends on the index, and zero counts are kept, so a count's place in the text
    // matches its place in vaultCount: 2, 0, 1 gives "2;0;1".
    for (std::size_t i = 0; i < report.vaultCount.size(); ++i)
        counts += (i ? ";" : "") + std::to_string(report.vaultCount[i]);
    std::string effects;
    for (const Crew::IBonusEffect* effect : report.activeBonusEffects) {
        // Null effects are skipped without leaving an empty place between separators.
        if (!effect) continue;
        if (!effects.empty()) effects += ";";
        effects += effect->analyticsName();
    }
    AnalyticsParameters parameters;
    parameters.insert_or_assign("VaultType", Hideout::Upgrades::ToString(report.vaultType));
    parameters.insert_or_assign("VaultRoomLevel", std::to_string(report.vaultRoomLevel));
    parameters.insert_or_assign("HackingPower", std::to_string(report.totalRoomHackingPower));
    parameters.insert_or_assign("LeftOverVaults", std::move(counts));
    parameters.insert_or_assign("ActiveBonusEffects", std::move(effects));
    LogEvent(EventIDVaultOpened, parameters);
}

void VaultAnalytics::LogVaultPurchased(VaultType vaultType, std::span<const VaultType> otherOptions,
                                       VaultPriceType priceType, const CurrencyAnalyticsItem* price) {
    std::string options;
    for (VaultType option : otherOptions)
        options += (options.empty() ? "" : ";") + Hideout::Upgrades::ToString(option);
    const bool video = priceType == VaultPriceType::AdVideo;
    std::string currency = ParamValueAdVideo;
    // The price is not read for a video purchase. Otherwise a null price gives cost "0" and an
    // empty currency, and a price without a currency name also gives an empty currency.
    if (!video) currency = price ? price->currencyName.value_or(std::string()) : std::string();
    AnalyticsParameters parameters;
    parameters.insert_or_assign("VaultPurchased", Hideout::Upgrades::ToString(vaultType));
    // Both branches must be std::string, since "None" is a plain character constant and options is
    // a string.
    parameters.insert_or_assign("OtherOptions", options.empty() ? std::string(ParamValueNone) : options);
    parameters.insert_or_assign("Cost",
                                video ? std::string(ParamValueNotAvailable) : std::to_string(price ? price->count : 0));
    parameters.insert_or_assign("Currency", std::move(currency));
    LogEvent(EventIDVaultPurchased, parameters);
}

void VaultAnalytics::Reflect(Engine::TypeBuilder<VaultAnalytics>& t) {
    t.Name("VaultAnalytics").Implements<IVaultAnalytics>();
}

} // namespace Vellgate::Analytics
