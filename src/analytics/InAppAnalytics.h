#pragma once
// The purchase analytics: "IAPResult" ("Item", "Source", "Result",
// "MostPopularBanner": the ids ";"-joined or "NotActive"), "IAPError"
// ("Item", "Source", "ErrorMessage") and "IAPRestored" ("Item"), untimed
// to the event and attribution SDKs; "std_purchase" to attribution only
// ("std_content_id", "std_revenue" with two decimals, "std_currency",
// "std_quantity" "1", "std_validated" "true"/"false"). The game analytics
// purchase goes to the game analytics SDK (receipt and signature with it,
// for the SDK's own check) and the revenue to the attribution SDK, each
// only once its SDK has started and for an adult.
//
// Each call is also kept in call order (recorded()); the recording never
// holds a receipt or a signature, only whether there was one.

#include "analytics/IInAppAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class InAppAnalytics final : public RecordingAnalyticsLogger, public IInAppAnalytics {
public:
    static constexpr const char* ParamValueNotActive = "NotActive";
    static constexpr const char* EventIDStandardPurchase = "std_purchase";

    InAppAnalytics();

    void PurchaseResult(const std::string& productId, InAppResult result, const std::string& source,
                        const std::vector<std::string>& mostPopularProductIds) override;
    void PurchaseRestored(const std::string& productId) override;
    void PurchaseError(const std::string& productId, const std::string& error, const std::string& source) override;
    void TrackStandardPurchase(const std::string& productId, double price, const std::string& currency,
                               bool flag) override;
    void GameMetricsTrackPurchase(const std::string& currencyCode, std::int64_t amountInHundredths,
                                  const std::string& itemType, const std::string& itemId, const std::string& source,
                                  const std::string& receipt, const std::optional<std::string>& signature) override;
    void AttributionTrackPurchase(const std::string& currency, double amount, const std::string& productSku,
                                  const std::string& name) override;

    static void Reflect(Engine::TypeBuilder<InAppAnalytics>& t);
};

} // namespace Vellgate::Analytics
