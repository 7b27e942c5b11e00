#include "engine/platform/AppAnalytics.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void AppAnalytics::SetUserProperty(std::string name, std::string value) {
    _journal->Record("Analytics.SetUserProperty", {name, value});
    std::lock_guard lock(_mutex);
    _userProperties[std::move(name)] = std::move(value);
}

std::optional<std::string> AppAnalytics::userProperty(std::string_view name) const {
    std::lock_guard lock(_mutex);
    auto it = _userProperties.find(name);
    if (it == _userProperties.end()) return std::nullopt;
    return it->second;
}

} // namespace Engine
