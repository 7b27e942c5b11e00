/*
 * Names a time bucket, formats its totals and computes the growth between two captures, using the
 * bucket constants of SingleRunAnalytics.
 */
#include "analytics/TimedAggregates.h"

#include "analytics/SingleRunAnalytics.h"
#include "engine/base/TextFormat.h"

#include <cstdlib>

namespace Vellgate::Analytics {

std::string TimedAggregates::paramID() const {
    // 600 itself is named as the bucket it would start, as the reports
    // have always named it.
    if (endTime > SingleRunAnalytics::DurationMaxBucket)
        return Engine::Format("{0}+", SingleRunAnalytics::DurationMaxBucket);
    // Integer division drops the remainder: 39 / 20 * 20 is 20, giving "20-39", and 40 gives
    // "40-59".
    const int start = endTime / SingleRunAnalytics::DurationBucketSize * SingleRunAnalytics::DurationBucketSize;
    return Engine::Format(SingleRunAnalytics::ValueDurationBucketFormat, start,
                          start + SingleRunAnalytics::DurationBucketSize - 1);
}

std::string TimedAggregates::ToAnalyticsValue() const {
    if (discardData) return Engine::Format("{0};{0};{0};{0}", ErrorMessage);
    return Engine::Format("{0};{1};{2};{3};{4}", coins, powerups, distance, coinBags, tokens);
}

TimedAggregates TimedAggregates::GetChangeFrom(const TimedAggregates& other) const {
    // The result keeps this capture's end time, not the other's. Differences are absolute:
    // distances 900 and 500 give 400 in either order.
    return TimedAggregates(endTime, std::abs(other.distance - distance), std::abs(other.coins - coins),
                           std::abs(other.coinBags - coinBags), std::abs(other.tokens - tokens),
                           std::abs(other.powerups - powerups));
}

} // namespace Vellgate::Analytics
