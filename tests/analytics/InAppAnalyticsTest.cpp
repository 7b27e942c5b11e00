// The purchase analytics' events as they are recorded: each call's event
// name and parameters, byte for byte, in call order; nothing of a receipt
// or signature is kept.

#include "analytics/InAppAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Analytics {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copying into a plain vector keeps the iteration order, so one equality check covers keys, values
// and their order together.
Pairs PairsOf(const AnalyticsParameters& parameters) {
    Pairs pairs;
    for (const auto& [key, value] : parameters)
        pairs.emplace_back(key, value);
    return pairs;
}

TEST(InAppAnalyticsTest, EachCallIsRecordedAsItsEventInCallOrder) {
    InAppAnalytics analytics;
    // Two banner items are expected in one parameter, joined by a semicolon and in the order given
    // here.
    analytics.PurchaseResult("vellgate.keys.small", InAppResult::Completed, "shop",
                             {"vellgate.keys.medium", "vellgate.welcomepack"});
    // An empty source stays an empty value, while an empty banner list is expected as the word
    // NotActive.
    analytics.PurchaseResult("vellgate.keys.small", InAppResult::Failed, "", {});
    analytics.PurchaseResult("vellgate.keys.small", InAppResult::Cancelled, "piggy", {"vellgate.keys.medium"});
    analytics.PurchaseRestored("vellgate.welcomepack");
    analytics.PurchaseError("vellgate.keys.small", "InvalidReceipt", "shop");
    // An empty message still has to produce its ErrorMessage key, with an empty value.
    analytics.PurchaseError("vellgate.keys.small", "", "shop");
    // The price is expected as 0.99 and the flag as True; the Quantity of 1 in the expected row is
    // not among these arguments.
    analytics.TrackStandardPurchase("vellgate.keys.small", 0.99, "EUR", true);
    // Receipt and signature both contain the word secret, which the search at the end of the test
    // relies on. Only HasReceipt and HasSignature may tell of them.
    analytics.GameMetricsTrackPurchase("EUR", 99, "Small key pack", "vellgate.keys.small", "shop", "secret-receipt",
                                       std::string("secret-signature"));
    // With no signature, HasSignature turns False while HasReceipt stays True.
    analytics.GameMetricsTrackPurchase("USD", 199, "Pack", "p", "", "secret-receipt", std::nullopt);
    // Three decimals show that this amount is not rounded to cents: 1.999 must not become 2.
    analytics.AttributionTrackPurchase("EUR", 1.999, "vellgate.keys.small", "Small key pack");

    // Rows stand in the order of the calls above, since row i is compared with recorded event i. A
    // call added above needs its row at the same place.
    const struct {
        const char* name;
        Pairs parameters;
    } expected[] = {
        {"IAPResult",
         {{"Item", "vellgate.keys.small"},
          {"Source", "shop"},
          {"Result", "Completed"},
          {"MostPopularBanner", "vellgate.keys.medium;vellgate.welcomepack"}}},
        {"IAPResult",
         {{"Item", "vellgate.keys.small"}, {"Source", ""}, {"Result", "Failed"}, {"MostPopularBanner", "NotActive"}}},
        {"IAPResult",
         {{"Item", "vellgate.keys.small"},
          {"Source", "piggy"},
          {"Result", "Cancelled"},
          {"MostPopularBanner", "vellgate.keys.medium"}}},
        {"IAPRestored", {{"Item", "vellgate.welcomepack"}}},
        {"IAPError", {{"Item", "vellgate.keys.small"}, {"Source", "shop"}, {"ErrorMessage", "InvalidReceipt"}}},
        {"IAPError", {{"Item", "vellgate.keys.small"}, {"Source", "shop"}, {"ErrorMessage", ""}}},
        {"TrackStandardPurchase",
         {{"ContentId", "vellgate.keys.small"},
          {"Revenue", "0.99"},
          {"Currency", "EUR"},
          {"Quantity", "1"},
          {"Flag", "True"}}},
        {"GameMetricsTrackPurchase",
         {{"Currency", "EUR"},
          {"Amount", "99"},
          {"ItemType", "Small key pack"},
          {"ItemId", "vellgate.keys.small"},
          {"Source", "shop"},
          {"HasReceipt", "True"},
          {"HasSignature", "True"}}},
        {"GameMetricsTrackPurchase",
         {{"Currency", "USD"},
          {"Amount", "199"},
          {"ItemType", "Pack"},
          {"ItemId", "p"},
          {"Source", ""},
          {"HasReceipt", "True"},
          {"HasSignature", "False"}}},
        {"AttributionTrackPurchase",
         {{"Currency", "EUR"}, {"Amount", "1.999"}, {"ProductSku", "vellgate.keys.small"}, {"Name", "Small key pack"}}},
    };
    // A differing count ends the test here, because the loop indexes the recorded events by the
    // table's positions.
    ASSERT_EQ(analytics.recorded().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Several rows share an event name, so the row index is what tells them apart in a failure
        // message.
        SCOPED_TRACE(i);
        EXPECT_EQ(analytics.recorded()[i].name, expected[i].name);
        EXPECT_EQ(PairsOf(analytics.recorded()[i].parameters), expected[i].parameters);
        // Besides the exact comparison, each recorded value is searched for the marker word, and a
        // hit names its key.
        for (const auto& [key, value] : analytics.recorded()[i].parameters)
            EXPECT_EQ(value.find("secret"), std::string::npos) << key;
    }
}

} // namespace
} // namespace Vellgate::Analytics
