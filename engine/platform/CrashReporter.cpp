/*
 * Writes every key change and non-fatal message to the journal, and keeps the keys in a map behind
 * one mutex.
 */
#include "engine/platform/CrashReporter.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void CrashReporter::SetCustomKey(std::string key, std::string value) {
    // The journal gets copies because both strings are moved into the map below. This call runs
    // before the lock is taken, so the mutex does not order journal entries.
    _journal->RecordValues("CrashReporter.setCustomKey", {key, value});
    std::lock_guard lock(_mutex);
    _keys[std::move(key)] = std::move(value);
}

std::optional<std::string> CrashReporter::customKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto it = _keys.find(key);
    if (it == _keys.end()) return std::nullopt;
    return it->second;
}

void CrashReporter::RecordNonFatal(std::string message) {
    _journal->RecordValues("CrashReporter.recordNonFatal", {std::move(message)});
}

} // namespace Engine
