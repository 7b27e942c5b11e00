#pragma once
// The analytics events of TimeTrialChallengeEventAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ITimeTrialChallengeEventAnalytics {
public:
    virtual ~ITimeTrialChallengeEventAnalytics() = default;
};

} // namespace Vellgate::Analytics
