#pragma once
// The game analytics SDK's wrapper (class-wide), the one way to it: its
// operations reach the SDK only once it has started (Start, called by
// GameMetricsInitializer for adults only). A call made before, or ever for
// a minor, is dropped, not held. Main thread only; nothing throws.

#include "analytics/AnalyticsParameters.h"

#include <cstdint>
#include <string>

namespace Vellgate::Analytics {

class GameMetrics {
public:
    GameMetrics() = delete;

    static bool started();
    // Custom id, start-up, then started.
    static void Start(const std::string& userId);

    // mergeFields: whether the SDK adds its global custom fields.
    static void AddDesignEvent(const std::string& name, const AnalyticsParameters& fields, bool mergeFields);
    // flow: "Source" (earned) or "Sink" (spent).
    static void AddResourceEvent(const std::string& flow, const std::string& currency, double amount,
                                 const std::string& itemType, const std::string& itemId);
    static void AddBusinessEvent(const std::string& currency, std::int64_t amountInCents, const std::string& itemType,
                                 const std::string& itemId, const std::string& cartType, const std::string& receipt,
                                 const std::string& signature);
    static void AddProgressionEvent(const std::string& status, const std::string& level1, const std::string& level2,
                                    std::int64_t score);
    static void SubscribeAdImpressions(const std::string& placementId, const std::string& adObject);
};

} // namespace Vellgate::Analytics
