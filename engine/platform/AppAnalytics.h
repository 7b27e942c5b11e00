#pragma once
// The app platform SDK's analytics stand-in: user properties, each call
// recorded as "Analytics.SetUserProperty" (name, value). The last value per
// name is kept so tests can read what the analytics back end would hold.
// Safe from any thread (the SDK's start-up continuation sets properties on
// a worker).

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

    void SetUserProperty(std::string name, std::string value);
    std::optional<std::string> userProperty(std::string_view name) const;

private:
    PlatformJournal* _journal;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _userProperties;
};

} // namespace Engine
