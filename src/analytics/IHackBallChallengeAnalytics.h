#pragma once
// The analytics events of HackBallChallengeAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IHackBallChallengeAnalytics {
public:
    virtual ~IHackBallChallengeAnalytics() = default;
};

} // namespace Vellgate::Analytics
