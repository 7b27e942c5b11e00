#pragma once
// The analytics of real-money purchases, called by the purchase service in
// the order a purchase goes: the result or the restore, its error, and for
// a paid active purchase the standard purchase, the game analytics
// purchase (Android store: with the receipt's signature) and the
// attribution revenue.
//
// The catalogue lives above this module, so PurchaseResult is handed the
// product ids the catalogue marks most popular.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Analytics {

enum class InAppResult { Completed = 0, Failed = 1, Cancelled = 2 };

const char* InAppResultName(InAppResult result);

class IInAppAnalytics {
public:
    virtual ~IInAppAnalytics() = default;

    // "IAPResult": "Item", "Source", "Result", "MostPopularBanner" (the ids
    // joined by ";", or "NotActive" without any).
    virtual void PurchaseResult(const std::string& productId, InAppResult result, const std::string& source,
                                const std::vector<std::string>& mostPopularProductIds) = 0;
    // "IAPRestored": "Item".
    virtual void PurchaseRestored(const std::string& productId) = 0;
    // "IAPError": "Item", "Source", "ErrorMessage".
    virtual void PurchaseError(const std::string& productId, const std::string& error, const std::string& source) = 0;
    // The attribution SDK's standard purchase: content id, revenue,
    // currency, quantity 1, the flag.
    virtual void TrackStandardPurchase(const std::string& productId, double price, const std::string& currency,
                                       bool flag) = 0;
    // The game analytics SDK's purchase event; amount in hundredths.
    virtual void GameMetricsTrackPurchase(const std::string& currencyCode, std::int64_t amountInHundredths,
                                          const std::string& itemType, const std::string& itemId,
                                          const std::string& source, const std::string& receipt,
                                          const std::optional<std::string>& signature) = 0;
    // The purchase's revenue to the attribution SDK.
    virtual void AttributionTrackPurchase(const std::string& currency, double amount, const std::string& productSku,
                                          const std::string& name) = 0;
};

} // namespace Vellgate::Analytics
