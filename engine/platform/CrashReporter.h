#pragma once
// The crash-report SDK's stand-in (provider "CrashReporter"): metadata keys
// attached to every later report, each call recorded as
// "CrashReporter.setCustomKey" (key, value), the last value per key kept;
// and non-fatal reports, recorded as "CrashReporter.recordNonFatal"
// (message). Safe from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PlatformJournal;

class CrashReporter {
public:
    explicit CrashReporter(PlatformJournal& journal) : _journal(&journal) {}

    void SetCustomKey(std::string key, std::string value);
    std::optional<std::string> customKey(std::string_view key) const;
    void RecordNonFatal(std::string message);

private:
    PlatformJournal* _journal;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _keys;
};

} // namespace Engine
