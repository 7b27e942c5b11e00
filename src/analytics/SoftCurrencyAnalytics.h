#pragma once
// The soft-currency analytics: the wallet's earns and spends.
//
// - "SoftCurrencyEarned": "Source" (while a run is current, followed by
//   its mode's suffix; otherwise "GameOverSequence" and "RunEndByPause" are
//   followed by the suffix of the run that just finished), "Currency" and
//   "Amount" (GenerateCurrencyString), to the event and attribution SDKs;
//   then one app analytics earn event per item.
// - "SoftCurrencySpent": "Source" (current run's suffix only), "Item",
//   "Currency", "Cost" to the event SDK, "std_spent_credits" with only
//   "std_content" to attribution; then one app analytics spend event per
//   item.
// - Coins and keys only also go to the game analytics SDK as resource
//   events (flow "Source"/"Sink", item type "Earned"/"Spend", item id the
//   extended source cut to 32 characters).
//
// The currency kinds live above this module: the composition root hands
// over how an item's kind is named and whether it is coins or keys, and
// the runs (SetRuns). One parameter map and one attribute map are reused.
#include "analytics/AnalyticsLogger.h"
#include "analytics/ISoftCurrencyAnalytics.h"

#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class IAnalyticsRun;

class SoftCurrencyAnalytics final : public AnalyticsLogger, public ISoftCurrencyAnalytics {
public:
    static constexpr const char* EventIDSoftCurrencyEarning = "SoftCurrencyEarned";
    static constexpr const char* EventIDSoftCurrencySpending = "SoftCurrencySpent";
    static constexpr const char* EventIDAttributionSoftCurrencySpent = "std_spent_credits";
    static constexpr std::size_t ResourceItemIdMaxLength = 32;

    using CurrencyName = std::function<std::string(const Economy::CurrencyItem&)>;
    using CurrencyTest = std::function<bool(const Economy::CurrencyItem&)>;

    SoftCurrencyAnalytics();
    // name: the kind's asset name; isCoinsOrKeys: whether it gets resource events.
    SoftCurrencyAnalytics(CurrencyName name, CurrencyTest isCoinsOrKeys);

    // current: the run being played, or null; finished: the run that just finished, or null.
    void SetRuns(std::function<const IAnalyticsRun*()> current, std::function<const IAnalyticsRun*()> finished);

    void SoftCurrencyEarned(std::string_view source, std::span<const Economy::CurrencyItem> currency) override;
    void SoftCurrencySpend(std::string_view source, std::string_view purchaseName,
                           std::span<const Economy::CurrencyItem> currency) override;

    static void Reflect(Engine::TypeBuilder<SoftCurrencyAnalytics>& t);

private:
    std::string Extended(std::string_view source, bool finishedRunCases) const;
    void CurrencyTexts(std::span<const Economy::CurrencyItem> currency, std::string& amounts, std::string& names) const;
    void LogCurrencyToGameMetrics(const std::string& source, const Economy::CurrencyItem& item, bool earned) const;

    CurrencyName _name;
    CurrencyTest _isCoinsOrKeys;
    std::function<const IAnalyticsRun*()> _currentRun;
    std::function<const IAnalyticsRun*()> _finishedRun;
    AnalyticsParameters _parameters;
    AnalyticsParameters _attributionAttributes;
};

} // namespace Vellgate::Analytics
