#pragma once
// The video-deal analytics: each report becomes the event "VideoDeal" with
// "DealName" ("AdForKeys" or "AdForCoins") and "DealCounter" (the videos
// used since the offer's refresh), kept in call order (recorded()); the
// senders come with the analytics subsystem.

#include "analytics/ICurrencyConversionAnalytics.h"
#include "analytics/RecordingAnalyticsLogger.h"

#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CurrencyConversionAnalytics final : public RecordingAnalyticsLogger, public ICurrencyConversionAnalytics {
public:
    CurrencyConversionAnalytics();
    void AdForKeysSuccess(int numberOfClaims) override { Record("AdForKeys", numberOfClaims); }
    void AdForCoinsSuccess(int numberOfClaims) override { Record("AdForCoins", numberOfClaims); }

    static void Reflect(Engine::TypeBuilder<CurrencyConversionAnalytics>& t);

private:
    void Record(std::string_view dealName, int numberOfClaims);
};

} // namespace Vellgate::Analytics
