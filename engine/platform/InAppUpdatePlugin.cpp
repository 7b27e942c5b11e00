/*
 * Records each request at once on the caller's thread, but leaves reading the script and calling
 * back to a job posted on the executor.
 */
#include "engine/platform/InAppUpdatePlugin.h"

#include "engine/platform/IExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <charconv>
#include <string>

namespace Engine {

InAppUpdatePlugin::InAppUpdatePlugin(PlatformJournal& journal, PlatformScript& script, IExecutor& executor,
                                     AvailabilityCallback onUpdateAvailabilityResult)
    : _journal(&journal), _script(&script), _executor(&executor), _callback(std::move(onUpdateAvailabilityResult)) {
    _journal->Record("InAppUpdate.Create");
}

void InAppUpdatePlugin::setDebugLogsEnabled(bool value) {
    _debugLogsEnabled = value;
    _journal->Record("InAppUpdate.debugLogsEnabled", {value ? "true" : "false"});
}

void InAppUpdatePlugin::CheckForUpdate() {
    _journal->Record("InAppUpdate.checkForUpdate");
    // The job copies the script pointer and the callback instead of capturing this, so the plug-in
    // may be destroyed before it runs. The answer is taken inside the job, not when the check is
    // requested.
    _executor->Post([script = _script, callback = _callback] {
        const PlatformAnswer answer = script->Take("InAppUpdate.checkForUpdate").value_or(PlatformAnswer::Value("1"));
        if (answer.kind != PlatformAnswer::Kind::Value) return;
        std::int32_t value = 0;
        const char* end = answer.text.data() + answer.text.size();
        const auto [ptr, ec] = std::from_chars(answer.text.data(), end, value);
        // The whole text must be a number that fits: "2x" leaves a character over and
        // "99999999999" is out of range, and both end without a callback.
        if (ec != std::errc() || ptr != end) return;
        if (callback) callback(value);
    });
}

} // namespace Engine
