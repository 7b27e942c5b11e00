/*
 * Records each call in the journal and mirrors user properties in a map under a mutex, so they can
 * be read back. The single-parameter LogEvent wraps its pair in a list, so it records the same
 * form as the list overload.
 */
#include "engine/platform/AppAnalytics.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void AppAnalytics::SetUserId(std::string userId) {
    _journal->RecordValues("AppAnalytics.setUserId", {std::move(userId)});
}

void AppAnalytics::SetUserProperty(std::string name, std::string value) {
    // Passes copies, since both strings are still needed for the map; the lock is taken only after
    // recording.
    _journal->RecordValues("AppAnalytics.setUserProperty", {name, value});
    std::lock_guard lock(_mutex);
    _userProperties[std::move(name)] = std::move(value);
}

std::optional<std::string> AppAnalytics::userProperty(std::string_view name) const {
    std::lock_guard lock(_mutex);
    auto it = _userProperties.find(name);
    if (it == _userProperties.end()) return std::nullopt;
    // Returned by copy, so the result stays valid once the lock is released.
    return it->second;
}

void AppAnalytics::LogEvent(std::string name) { _journal->RecordValues("AppAnalytics.logEvent", {std::move(name)}); }

void AppAnalytics::LogEvent(std::string name, std::string parameterName, PlatformScalar value) {
    LogEvent(std::move(name), PlatformValue::TypedPairs{{std::move(parameterName), std::move(value)}});
}

void AppAnalytics::LogEvent(std::string name, PlatformValue::TypedPairs parameters) {
    _journal->RecordValues("AppAnalytics.logEvent", {std::move(name), std::move(parameters)});
}

} // namespace Engine
