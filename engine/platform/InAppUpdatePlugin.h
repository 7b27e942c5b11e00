#pragma once
// The store's in-app update plug-in stand-in, as the Android bridge drives
// it: made with a callback, its "debugLogsEnabled" set, "checkForUpdate"
// starts a check whose result (an availability number) reaches the
// callback on the executor's thread, never the caller's.
//
// Recorded: "InAppUpdate.Create", "InAppUpdate.debugLogsEnabled" ("true" or
// "false"), "InAppUpdate.checkForUpdate". A check answers from the script
// entry "InAppUpdate.checkForUpdate": a value is the number handed to the
// callback ("1", not available, by default; any integer text, also one the
// store does not define), a failure or cancellation answers nothing. The
// journal, script and executor must outlive the jobs posted.

#include <cstdint>
#include <functional>

namespace Engine {

class IExecutor;
class PlatformJournal;
class PlatformScript;

class InAppUpdatePlugin {
public:
    using AvailabilityCallback = std::function<void(std::int32_t)>;

    InAppUpdatePlugin(PlatformJournal& journal, PlatformScript& script, IExecutor& executor,
                      AvailabilityCallback onUpdateAvailabilityResult);

    void setDebugLogsEnabled(bool value);
    bool debugLogsEnabled() const { return _debugLogsEnabled; }
    void CheckForUpdate();

private:
    PlatformJournal* _journal;
    PlatformScript* _script;
    IExecutor* _executor;
    AvailabilityCallback _callback;
    bool _debugLogsEnabled = true;
};

} // namespace Engine
