#include "engine/platform/CrashReporter.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void CrashReporter::SetCustomKey(std::string key, std::string value) {
    _journal->Record("CrashReporter.SetCustomKey", {key, value});
    std::lock_guard lock(_mutex);
    _keys[std::move(key)] = std::move(value);
}

std::optional<std::string> CrashReporter::customKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto it = _keys.find(key);
    if (it == _keys.end()) return std::nullopt;
    return it->second;
}

} // namespace Engine
