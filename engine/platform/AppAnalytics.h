#pragma once
// The app platform SDK's analytics stand-in (provider "AppAnalytics"): the
// user id, user properties and named events with typed parameters (text,
// 64-bit whole number, double), sent without, with one or with several
// parameters. Each call is recorded as "AppAnalytics.setUserId" (id),
// "AppAnalytics.setUserProperty" (name, value) or "AppAnalytics.logEvent"
// (name[, [[key, typed value], ...]]). The last value per user property is
// kept so tests can read what the analytics back end would hold. The
// standard events and parameters are named by AppAnalyticsStandard. Safe
// from any thread (the SDK's start-up continuation calls it on a worker).

#include "engine/platform/PlatformValue.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PlatformJournal;

class AppAnalytics {
public:
    explicit AppAnalytics(PlatformJournal& journal) : _journal(&journal) {}

    void SetUserId(std::string userId);
    void SetUserProperty(std::string name, std::string value);
    std::optional<std::string> userProperty(std::string_view name) const;

    void LogEvent(std::string name);
    void LogEvent(std::string name, std::string parameterName, PlatformScalar value);
    void LogEvent(std::string name, PlatformValue::TypedPairs parameters);

private:
    PlatformJournal* _journal;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _userProperties;
};

} // namespace Engine
