#pragma once
// The purchase analytics: each call is kept as its event in call order
// (recorded()); the game analytics purchase goes to the game analytics SDK
// (receipt and signature with it, for the SDK's own check) and the revenue
// to the attribution SDK, each only once its SDK has started. The
// recording never holds a receipt or a signature, only whether there was
// one. The senders of the other events come with the analytics subsystem.

#include "analytics/IInAppAnalytics.h"
#include "analytics/RecordedAnalyticsEvent.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class InAppAnalytics final : public IInAppAnalytics {
public:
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

    const std::vector<RecordedAnalyticsEvent>& recorded() const { return _recorded; }

    static void Reflect(Engine::TypeBuilder<InAppAnalytics>& t);

private:
    std::vector<RecordedAnalyticsEvent> _recorded;
};

} // namespace Vellgate::Analytics
