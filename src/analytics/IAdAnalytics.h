#pragma once
// What the ad system and its ad network wrapper report (AdsTracker): show
// attempts and results by ad location, cache attempts by placement id, and
// the revenue of a shown ad. The play and click statuses are the ad
// system's; they live here because analytics sits below the shop.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vellgate::Analytics {

// A play: running while Started or Playing; the rest are its ends.
enum class VideoPlayStatus { NotStarted = 0, Started = 1, Playing = 2, Failed = 3, Dismissed = 4, Succeeded = 5 };
// No ad network here reports clicks, so plays carry NoClickInfo.
enum class VideoClickStatus { NoClickInfo = 0, NotClicked = 1, Clicked = 2 };

std::string_view ToString(VideoPlayStatus status);
std::string_view ToString(VideoClickStatus status);

// The value of one paid impression as the ad network reports it.
struct AdValueReport {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    // 0 unknown, 1 estimated, 2 publisher provided, 3 precise.
    int precisionType = 0;
};

class IAdAnalytics {
public:
    virtual ~IAdAnalytics() = default;
    virtual void LogShowAttempt(std::string_view adLocation, bool willShowAd, bool wasRetry) = 0;
    virtual void LogShowResult(std::string_view adLocation, VideoPlayStatus playStatus,
                               VideoClickStatus clickStatus) = 0;
    virtual void LogCacheAttemptSucceeded(std::string_view placementId) = 0;
    virtual void LogCacheAttemptFailed(std::string_view placementId, std::string_view error) = 0;
    virtual void LogAdRevenue(std::string_view adLocation, std::string_view precisionType, std::int64_t value,
                              std::string_view currencyCode, std::string_view mediationAdapterClassName) = 0;
    virtual void LogPaidAdImpression(const AdValueReport& adValue, std::string_view mediationAdapterClassName,
                                     std::string_view adLocation) = 0;
    virtual void LogAttributionAdRevenue(const AdValueReport& adValue, std::string_view mediationAdapterClassName,
                                         std::string_view adLocation) = 0;
    virtual void SubscribeAdImpressionForGameMetrics(std::string_view placementId, std::string_view rewardedAd) = 0;
};

} // namespace Vellgate::Analytics
