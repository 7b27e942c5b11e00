/*
 * Reports currency earned and spent to several analytics services from one call. Each public
 * method first turns the item list into two texts, extends the source with a run suffix, and sends
 * one combined event. It then walks the items again for the per-item app events, and once more for
 * the resource events of the selected kinds. Naming, kind selection and run lookup come from
 * injected functions, which may be empty. The parameter maps are members reused between calls, so
 * each call clears them before filling.
 */
#include "analytics/SoftCurrencyAnalytics.h"

#include "analytics/GameMetrics.h"
#include "analytics/IAnalyticsRun.h"
#include "economy/records/CurrencyItem.h"
#include "engine/platform/AppAnalyticsStandard.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace Vellgate::Analytics {

namespace {

// Sources that can be reported when no run is current any more; Extended compares them exactly and
// case-sensitively.
constexpr std::string_view GameOverSequenceSource = "GameOverSequence";
constexpr std::string_view RunEndByPauseSource = "RunEndByPause";

std::string Role(Engine::AppAnalyticsParameter role) { return std::string(Engine::AppAnalyticsParameterName(role)); }

} // namespace

// With both functions empty, events still go out with their counts, but currency names are empty
// and no resource events are sent.
SoftCurrencyAnalytics::SoftCurrencyAnalytics() : SoftCurrencyAnalytics({}, {}) {}

SoftCurrencyAnalytics::SoftCurrencyAnalytics(CurrencyName name, CurrencyTest isCoinsOrKeys)
    : AnalyticsLogger("SoftCurrencyAnalytics"), _name(std::move(name)), _isCoinsOrKeys(std::move(isCoinsOrKeys)) {}

// The functions are called again for each event rather than their results being stored, so
// whatever they capture must stay valid as long as this object may log.
void SoftCurrencyAnalytics::SetRuns(std::function<const IAnalyticsRun*()> current,
                                    std::function<const IAnalyticsRun*()> finished) {
    _currentRun = std::move(current);
    _finishedRun = std::move(finished);
}

// Only earnings pass finishedRunCases as true. A current run takes precedence, and the finished
// run is not even asked for then. With neither run, the source is returned unchanged.
std::string SoftCurrencyAnalytics::Extended(std::string_view source, bool finishedRunCases) const {
    std::string extended(source);
    if (const IAnalyticsRun* current = _currentRun ? _currentRun() : nullptr)
        extended += current->analyticsAppendString();
    else if (finishedRunCases && (source == GameOverSequenceSource || source == RunEndByPauseSource))
        if (const IAnalyticsRun* finished = _finishedRun ? _finishedRun() : nullptr)
            extended += finished->analyticsAppendString();
    return extended;
}

void SoftCurrencyAnalytics::CurrencyTexts(std::span<const Economy::CurrencyItem> currency, std::string& amounts,
                                          std::string& names) const {
    std::vector<CurrencyAnalyticsItem> items;
    items.reserve(currency.size());
    // One entry is made per item, in order, even when its name stays empty, so an item without a
    // type still contributes its count.
    for (const Economy::CurrencyItem& item : currency) {
        CurrencyAnalyticsItem entry;
        if (item.type() && _name) entry.currencyName = _name(item);
        entry.count = item.count();
        items.push_back(std::move(entry));
    }
    GenerateCurrencyString(items, amounts, names);
}

void SoftCurrencyAnalytics::SoftCurrencyEarned(std::string_view source,
                                               std::span<const Economy::CurrencyItem> currency) {
    std::string amounts, names;
    CurrencyTexts(currency, amounts, names);
    // The map is shared with spending; without the clear, an earn after a spend would still carry
    // Item and Cost.
    _parameters.clear();
    const std::string extended = Extended(source, true);
    // The source is copied, not moved, because the resource events at the end need it again.
    _parameters.insert_or_assign("Source", extended);
    _parameters.insert_or_assign("Currency", std::move(names));
    _parameters.insert_or_assign("Amount", std::move(amounts));
    LogEvent(EventIDSoftCurrencyEarning, _parameters);
    const std::string event(Engine::AppAnalyticsEventName(Engine::AppAnalyticsEvent::EarnVirtualCurrency));
    for (const Economy::CurrencyItem& item : currency) {
        AppAnalyticsParameters app;
        // The name is looked up anew, since the combined texts were moved into the parameter map
        // above. An item without a type is still sent, under an empty name.
        app.insert_or_assign(Role(Engine::AppAnalyticsParameter::VirtualCurrencyName),
                             item.type() && _name ? _name(item) : std::string());
        app.insert_or_assign(Role(Engine::AppAnalyticsParameter::Value), std::int64_t{item.count()});
        LogAppAnalyticsEventWhenReady(event, &app);
    }
    // An untyped item is skipped here, and so is everything when no test was supplied; calling an
    // empty std::function would throw.
    for (const Economy::CurrencyItem& item : currency)
        if (item.type() && _isCoinsOrKeys && _isCoinsOrKeys(item)) LogCurrencyToGameMetrics(extended, item, true);
}

void SoftCurrencyAnalytics::SoftCurrencySpend(std::string_view source, std::string_view purchaseName,
                                              std::span<const Economy::CurrencyItem> currency) {
    std::string amounts, names;
    CurrencyTexts(currency, amounts, names);
    _parameters.clear();
    // Passing false leaves a spend made after the run without a suffix, whatever its source.
    const std::string extended = Extended(source, false);
    _parameters.insert_or_assign("Source", extended);
    _parameters.insert_or_assign("Item", std::string(purchaseName));
    _parameters.insert_or_assign("Currency", std::move(names));
    _parameters.insert_or_assign("Cost", std::move(amounts));
    // Attribution gets its own map, holding just the purchase name, so source, currency and cost
    // stay out of that event.
    _attributionAttributes.clear();
    _attributionAttributes.insert_or_assign("std_content", std::string(purchaseName));
    LogEvent(EventIDSoftCurrencySpending, &_parameters, false, EventIDAttributionSoftCurrencySpent,
             &_attributionAttributes);
    const std::string event(Engine::AppAnalyticsEventName(Engine::AppAnalyticsEvent::SpendVirtualCurrency));
    for (const Economy::CurrencyItem& item : currency) {
        AppAnalyticsParameters app;
        app.insert_or_assign(Role(Engine::AppAnalyticsParameter::ItemName), std::string(purchaseName));
        app.insert_or_assign(Role(Engine::AppAnalyticsParameter::VirtualCurrencyName),
                             item.type() && _name ? _name(item) : std::string());
        app.insert_or_assign(Role(Engine::AppAnalyticsParameter::Value), std::int64_t{item.count()});
        LogAppAnalyticsEventWhenReady(event, &app);
    }
    for (const Economy::CurrencyItem& item : currency)
        if (item.type() && _isCoinsOrKeys && _isCoinsOrKeys(item)) LogCurrencyToGameMetrics(extended, item, false);
}

void SoftCurrencyAnalytics::LogCurrencyToGameMetrics(const std::string& source, const Economy::CurrencyItem& item,
                                                     bool earned) const {
    // The cut applies to the already extended source, so a 30-character source with a 5-character
    // suffix keeps only 2 characters of the suffix. Shorter text passes whole.
    GameMetrics::AddResourceEvent(earned ? "Source" : "Sink", _name ? _name(item) : std::string(), item.count(),
                                  earned ? "Earned" : "Spend", source.substr(0, ResourceItemIdMaxLength));
}

void SoftCurrencyAnalytics::Reflect(Engine::TypeBuilder<SoftCurrencyAnalytics>& t) {
    t.Name("SoftCurrencyAnalytics").Implements<ISoftCurrencyAnalytics>();
}

} // namespace Vellgate::Analytics
