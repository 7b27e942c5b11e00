/*
 * Logs events and keeps a copy of them in memory for later reading. The list only grows here:
 * nothing in this class removes entries.
 */
#include "analytics/RecordingAnalyticsLogger.h"

#include <string>
#include <utility>

namespace Vellgate::Analytics {

void RecordingAnalyticsLogger::Send(std::string_view id, AnalyticsParameters parameters) {
    // LogEvent must come first, because the move below hands the parameters' contents over to the
    // record.
    LogEvent(id, parameters);
    Record(id, std::move(parameters));
}

void RecordingAnalyticsLogger::Record(std::string_view name, AnalyticsParameters parameters) {
    _recorded.push_back({std::string(name), std::move(parameters)});
}

} // namespace Vellgate::Analytics
