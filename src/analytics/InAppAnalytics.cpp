/*
 * Turns the steps of a purchase into analytics calls by two routes. Results, restores and errors
 * go through Send alone, as an event name with text parameters. The three methods for a paid
 * purchase first hand Record their values as text, then make the matching SDK-side call. The
 * methods do not call one another or check for repeats, so calling one twice reports twice, and
 * the order is the caller's.
 */
#include "analytics/InAppAnalytics.h"

#include "analytics/AttributionAnalytics.h"
#include "analytics/GameMetrics.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace Vellgate::Analytics {

const char* InAppResultName(InAppResult result) {
    switch (result) {
    case InAppResult::Completed:
        return "Completed";
    case InAppResult::Failed:
        return "Failed";
    case InAppResult::Cancelled:
        return "Cancelled";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer;
    // without it such a value would run off the end of the function.
    return "Unknown";
}

InAppAnalytics::InAppAnalytics() : RecordingAnalyticsLogger("InAppAnalytics") {}

namespace {
// Doubles as the invariant culture writes them, shortest form.
std::string Number(double value) { return fmt::format("{}", value); }
} // namespace

void InAppAnalytics::PurchaseResult(const std::string& productId, InAppResult result, const std::string& source,
                                    const std::vector<std::string>& mostPopularProductIds) {
    std::string banner;
    // The separator depends on the text built so far, not on the position: "a" and "b" give "a;b",
    // with no ";" at either end.
    for (const std::string& id : mostPopularProductIds)
        banner += (banner.empty() ? "" : ";") + id;
    if (banner.empty()) banner = ParamValueNotActive;
    Send("IAPResult",
         {{"Item", productId}, {"Source", source}, {"Result", InAppResultName(result)}, {"MostPopularBanner", banner}});
}

void InAppAnalytics::PurchaseRestored(const std::string& productId) { Send("IAPRestored", {{"Item", productId}}); }

void InAppAnalytics::PurchaseError(const std::string& productId, const std::string& error, const std::string& source) {
    Send("IAPError", {{"Item", productId}, {"Source", source}, {"ErrorMessage", error}});
}

void InAppAnalytics::TrackStandardPurchase(const std::string& productId, double price, const std::string& currency,
                                           bool flag) {
    // Number keeps the price unrounded here, while the attributes below carry two decimals: 4.5 is
    // recorded as "4.5" and sent as "4.50". The flag's spelling differs too, "True" here and
    // "true" there.
    Record("TrackStandardPurchase", AnalyticsParameters{{"ContentId", productId},
                                                        {"Revenue", Number(price)},
                                                        {"Currency", currency},
                                                        {"Quantity", "1"},
                                                        {"Flag", flag ? "True" : "False"}});
    AnalyticsParameters attributes;
    attributes.insert_or_assign("std_content_id", productId);
    attributes.insert_or_assign("std_revenue", Engine::Format("{0:F2}", price));
    attributes.insert_or_assign("std_currency", currency);
    attributes.insert_or_assign("std_quantity", "1");
    attributes.insert_or_assign("std_validated", flag ? "true" : "false");
    // The event is picked by its id, with an empty name. The attributes are a local passed by
    // address, so the pointer is valid only until this method returns.
    LogAttributionEvent("", nullptr, EventIDStandardPurchase, &attributes);
}

void InAppAnalytics::GameMetricsTrackPurchase(const std::string& currencyCode, std::int64_t amountInHundredths,
                                              const std::string& itemType, const std::string& itemId,
                                              const std::string& source, const std::string& receipt,
                                              const std::optional<std::string>& signature) {
    // Receipt and signature are recorded only as present or not; their full text goes to
    // AddBusinessEvent alone.
    Record("GameMetricsTrackPurchase", AnalyticsParameters{{"Currency", currencyCode},
                                                           {"Amount", std::to_string(amountInHundredths)},
                                                           {"ItemType", itemType},
                                                           {"ItemId", itemId},
                                                           {"Source", source},
                                                           {"HasReceipt", receipt.empty() ? "False" : "True"},
                                                           {"HasSignature", signature ? "True" : "False"}});
    // A missing signature becomes an empty string, so this call cannot tell it from a present but
    // empty one; HasSignature above can ("False" against "True").
    GameMetrics::AddBusinessEvent(currencyCode, amountInHundredths, itemType, itemId, source, receipt,
                                  signature.value_or(std::string()));
}

void InAppAnalytics::AttributionTrackPurchase(const std::string& currency, double amount, const std::string& productSku,
                                              const std::string& name) {
    Record("AttributionTrackPurchase",
           AnalyticsParameters{
               {"Currency", currency}, {"Amount", Number(amount)}, {"ProductSku", productSku}, {"Name", name}});
    // Takes the amount as the original double, not the text made for the record.
    AttributionAnalytics::TrackPurchase(currency, amount, productSku, name);
}

void InAppAnalytics::Reflect(Engine::TypeBuilder<InAppAnalytics>& t) {
    t.Name("InAppAnalytics").Implements<IInAppAnalytics>();
}

} // namespace Vellgate::Analytics
