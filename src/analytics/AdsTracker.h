#pragma once
// The ad analytics. Events, each through the analytics logger:
// - "{location}AttemptToShowAd" ("...Retry" for the no-videos popup's
//   retries) with "Outcome" "ShowedAd" / "FailedShowingAd", also to the
//   attribution SDK;
// - "{location}ResultOfAdShown" with "Outcome" = play status + click status
//   names, the attribution SDK's "std_ad_view" for a Succeeded play and
//   "std_ad_click" for a click (both with "std_adrev_ad_type" "video"),
//   then "AdShown" with "Outcome" and "Source" (also to attribution);
// - "AttemptToCache" with "Placement" and "Outcome" "Success" or
//   "Fail: {error}" ("Unknown" for an empty error), to both SDKs;
// - "AdRevenue" with "Source", "Revenue" (micros / 1,000,000 as
//   "0.######"), "Currency", "PrecisionType", "SubNetwork", to both SDKs;
// - the app analytics SDK's "paid_ad_impression" once it is ready, and the
//   attribution SDK's ad revenue;
// - the game analytics SDK listens to each rewarded ad's impressions.
// While a run is going on (SetRun), locations and placement ids carry the
// run's game-mode suffix.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IAdAnalytics.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class IAnalyticsRun;

class AdsTracker final : public AnalyticsLogger, public IAdAnalytics {
public:
    AdsTracker();

    void SetRun(std::function<const IAnalyticsRun*()> current) { _currentRun = std::move(current); }

    void LogShowAttempt(std::string_view adLocation, bool willShowAd, bool wasRetry) override;
    void LogShowResult(std::string_view adLocation, VideoPlayStatus playStatus, VideoClickStatus clickStatus) override;
    void LogCacheAttemptSucceeded(std::string_view placementId) override;
    void LogCacheAttemptFailed(std::string_view placementId, std::string_view error) override;
    void LogAdRevenue(std::string_view adLocation, std::string_view precisionType, std::int64_t value,
                      std::string_view currencyCode, std::string_view mediationAdapterClassName) override;
    void LogPaidAdImpression(const AdValueReport& adValue, std::string_view mediationAdapterClassName,
                             std::string_view adLocation) override;
    void LogAttributionAdRevenue(const AdValueReport& adValue, std::string_view mediationAdapterClassName,
                                 std::string_view adLocation) override;
    void SubscribeAdImpressionForGameMetrics(std::string_view placementId, std::string_view rewardedAd) override;

    // micros / 1,000,000 with at most six decimals, no trailing zeros.
    static std::string FormatRevenue(std::int64_t micros);
    // The name of a paid impression's precision ("Unknown" for a value outside the list).
    static const char* PrecisionName(int precisionType);
    // The ad network as the app analytics and attribution SDKs are told it.
    static constexpr const char* AdPlatformName = "AdNetwork";

    static void Reflect(Engine::TypeBuilder<AdsTracker>& t);

private:
    AnalyticsParameters _attributionAdTypeAttributes{{"std_adrev_ad_type", "video"}};
    // Made with its two keys, in this order; each attempt overwrites the values.
    AnalyticsParameters _cacheAttemptDict{{"Placement", ""}, {"Outcome", ""}};
    std::string WithRunSuffix(std::string_view text) const;
    void LogCacheAttempt(std::string_view placementId, std::string outcome);

    std::function<const IAnalyticsRun*()> _currentRun;
};

} // namespace Vellgate::Analytics
