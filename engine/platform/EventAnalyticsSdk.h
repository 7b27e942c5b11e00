#pragma once
// The event analytics SDK's stand-in (provider "EventSdk"): configured
// (crash reporting, own logging), built with its API key, told the user id
// and user properties, then named events with text parameters, optionally
// timed, and the end of timed events; a user property can be removed.
// Every call is recorded in the journal; the key is recorded only as
// "<key:N>" (its length), so the journal never holds it.
//
// logEvent answers the status the script queued under "EventSdk.logEvent"
// (a status name; a scripted failure is Failed), Recorded by default; an
// unknown name throws InvalidDataError. The stand-in checks nothing else:
// shortening, queueing and consent belong to the game's analytics.
// Safe from any thread.

#include "engine/platform/PlatformValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PlatformJournal;
class PlatformScript;

enum class EventSdkStatus {
    Failed,
    Recorded,
    UniqueCountExceeded,
    ParamsCountExceeded,
    LogCountExceeded,
    LoggingDelayed,
    AnalyticsDisabled,
};

std::string_view EventSdkStatusName(EventSdkStatus status);
std::optional<EventSdkStatus> ParseEventSdkStatus(std::string_view name);

class EventAnalyticsSdk {
public:
    static constexpr const char* LogEventCall = "EventSdk.logEvent";

    EventAnalyticsSdk(PlatformJournal& journal, PlatformScript& script) : _journal(&journal), _script(&script) {}

    void Configure(bool crashReporting, bool logging);
    void Build(std::string_view apiKey);
    void SetUserId(std::string userId);
    void SetUserProperty(std::string name, std::string value);
    void RemoveUserProperty(std::string name);
    EventSdkStatus LogEvent(std::string name, bool timed);
    EventSdkStatus LogEvent(std::string name, PlatformValue::TextPairs parameters, bool timed);
    void EndTimedEvent(std::string name);
    void EndTimedEvent(std::string name, PlatformValue::TextPairs parameters);

private:
    EventSdkStatus Answer();

    PlatformJournal* _journal;
    PlatformScript* _script;
};

} // namespace Engine
