#pragma once
// The analytics events of PlayersJourneyAnalytics. Least form: no events yet; the
// analytics issue adds them.

namespace Vellgate::Analytics {

class IPlayersJourneyAnalytics {
public:
    virtual ~IPlayersJourneyAnalytics() = default;
};

} // namespace Vellgate::Analytics
