#include "analytics/TimedAggregates.h"

#include "analytics/SingleRunAnalytics.h"
#include "engine/base/TextFormat.h"

#include <cstdlib>

namespace Vellgate::Analytics {

std::string TimedAggregates::paramID() const {
    // 600 itself is named as the bucket it would start, as the reports
    // have always named it.
    if (_endTime > SingleRunAnalytics::DurationMaxBucket) return Engine::Format("{0}+", SingleRunAnalytics::DurationMaxBucket);
    const int start = _endTime / SingleRunAnalytics::DurationBucketSize * SingleRunAnalytics::DurationBucketSize;
    return Engine::Format(SingleRunAnalytics::ValueDurationBucketFormat, start,
                          start + SingleRunAnalytics::DurationBucketSize - 1);
}

std::string TimedAggregates::ToAnalyticsValue() const {
    if (_discardData) return Engine::Format("{0};{0};{0};{0}", ErrorMessage);
    return Engine::Format("{0};{1};{2};{3};{4}", _coins, _powerups, _distance, _coinBags, _tokens);
}

TimedAggregates TimedAggregates::GetChangeFrom(const TimedAggregates& other) const {
    return TimedAggregates(_endTime, std::abs(other._distance - _distance), std::abs(other._coins - _coins),
                           std::abs(other._coinBags - _coinBags), std::abs(other._tokens - _tokens),
                           std::abs(other._powerups - _powerups));
}

} // namespace Vellgate::Analytics
