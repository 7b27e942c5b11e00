#pragma once
// The analytics events of GoldRushChallengeAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IGoldRushChallengeAnalytics {
public:
    virtual ~IGoldRushChallengeAnalytics() = default;
};

} // namespace Vellgate::Analytics
