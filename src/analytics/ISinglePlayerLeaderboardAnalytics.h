#pragma once
// The analytics events of SinglePlayerLeaderboardAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class ISinglePlayerLeaderboardAnalytics {
public:
    virtual ~ISinglePlayerLeaderboardAnalytics() = default;
};

} // namespace Vellgate::Analytics
