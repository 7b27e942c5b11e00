/*
 * Answers platform calls from the script after recording them in the journal. The dependency check
 * finishes in a posted job, while the default instance check answers at once on the caller's
 * thread.
 */
#include "engine/platform/AppPlatformSdk.h"

#include "engine/base/Errors.h"
#include "engine/platform/IExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

namespace Engine {

AppPlatformSdk::AppPlatformSdk(PlatformJournal& journal, PlatformScript& script, IExecutor& executor,
                               const IClock& clock)
    : _journal(&journal), _script(&script), _executor(&executor), _analytics(journal), _crashReporter(journal),
      _remoteConfig(journal, script, executor, clock) {}

PlatformTask<DependencyStatus> AppPlatformSdk::CheckAndFixDependenciesAsync() {
    static constexpr const char* Call = "AppPlatformSdk.CheckAndFixDependenciesAsync";
    _journal->Record(Call);
    PlatformTask<DependencyStatus> task;
    // The job completes its own copy of the task handle, which shares its result with the one
    // returned. It captures the script pointer rather than this object.
    _executor->Post([task, script = _script]() mutable {
        // The answer is taken when the job runs, not when the check is called, so a script entry
        // added in between still counts.
        const PlatformAnswer answer = script->Take(Call).value_or(PlatformAnswer::Value("Available"));
        switch (answer.kind) {
        case PlatformAnswer::Kind::Canceled:
            task.SetCanceled();
            return;
        case PlatformAnswer::Kind::Failure:
            task.SetException(std::make_exception_ptr(IOError(answer.text)));
            return;
        case PlatformAnswer::Kind::Value:
            break;
        }
        if (const auto status = ParseDependencyStatus(answer.text)) task.SetResult(*status);
        else
            task.SetException(std::make_exception_ptr(
                InvalidDataError("Unknown dependency status in the platform script: " + answer.text)));
    });
    return task;
}

bool AppPlatformSdk::defaultInstanceExists() {
    _journal->Record("AppPlatformSdk.DefaultInstance");
    const auto answer = _script->Take("AppPlatformSdk.DefaultInstance");
    // No answer means true. Only the exact text "false" denies among values, so "no" gives true; a
    // failure or cancellation gives false.
    return !answer || (answer->kind == PlatformAnswer::Kind::Value && answer->text != "false");
}

} // namespace Engine
