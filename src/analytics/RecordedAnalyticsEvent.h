#pragma once
// One analytics event as a recording analytics class keeps it: its name
// and its parameters in order.

#include "analytics/AnalyticsParameters.h"

#include <string>

namespace Vellgate::Analytics {

struct RecordedAnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

} // namespace Vellgate::Analytics
