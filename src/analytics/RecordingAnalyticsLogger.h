#pragma once
// An analytics class whose events are also kept, in call order, as the
// feature services' tests read them (recorded()). Send hands the event to
// LogEvent (untimed, to the event analytics and attribution SDKs) and then
// keeps it; Record keeps without sending.

#include "analytics/AnalyticsLogger.h"
#include "analytics/RecordedAnalyticsEvent.h"

#include <string_view>
#include <vector>

namespace Vellgate::Analytics {

class RecordingAnalyticsLogger : public AnalyticsLogger {
public:
    const std::vector<RecordedAnalyticsEvent>& recorded() const { return _recorded; }

protected:
    explicit RecordingAnalyticsLogger(std::string_view className) : AnalyticsLogger(className) {}

    void Send(std::string_view id, AnalyticsParameters parameters);
    // Kept only: a call whose sending goes another way.
    void Record(std::string_view name, AnalyticsParameters parameters);

private:
    std::vector<RecordedAnalyticsEvent> _recorded;
};

} // namespace Vellgate::Analytics
