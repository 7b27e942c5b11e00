#pragma once
// What a RewardedAdWrapper reports to its ad system, always on the main
// thread: the SDK placement id of each report, and the value of a paid
// impression with the ad location it was shown for.

#include "analytics/IAdAnalytics.h"

#include <cstdint>
#include <string>

namespace Vellgate::Shop {

class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnVideoAdShown(const std::string& placement) = 0;
    virtual void OnVideoAdShowFailure(const std::string& placement) = 0;
    virtual void OnVideoAdAvailable(const std::string& placement) = 0;
    virtual void OnVideoAdClosed(const std::string& placement, bool userRewarded) = 0;
    virtual void OnVideoAdPaid(const std::string& adLocation, int precisionType, std::int64_t value,
                               const std::string& currencyCode, const std::string& mediationAdapterClassName) = 0;
    virtual void LogPaidAdImpression(const Analytics::AdValueReport& adValue,
                                     const std::string& mediationAdapterClassName, const std::string& adLocation) = 0;
};

} // namespace Vellgate::Shop
