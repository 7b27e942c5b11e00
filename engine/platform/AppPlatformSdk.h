#pragma once
// The local stand-in for the app platform SDK: the dependency check that
// must succeed before anything else may be called, the default app
// instance, and the three products the game uses (analytics user
// properties, crash-report metadata, remote configuration). Every call is
// recorded in the journal and answered from the script.
//
// CheckAndFixDependenciesAsync is recorded as
// "AppPlatformSdk.CheckAndFixDependenciesAsync" and completes on the
// executor it was given (a TaskPool worker in the game, a ManualExecutor
// in tests), so continuations chained to it run on that thread. Its answer
// is a DependencyStatus name ("Available" by default), a scripted failure
// (the task faults with IOError of that text) or a cancellation; an
// unknown status name faults with InvalidDataError.
// defaultInstanceExists() is recorded as "AppPlatformSdk.DefaultInstance"
// and answers "true" (default) or "false"; a scripted failure is "false".
//
// The journal, script, executor and clock must outlive the SDK and the
// jobs it posted.

#include "engine/platform/AppAnalytics.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DependencyStatus.h"
#include "engine/platform/PlatformTask.h"
#include "engine/platform/RemoteConfig.h"

namespace Engine {

class IClock;
class IExecutor;
class PlatformJournal;
class PlatformScript;

class AppPlatformSdk {
public:
    AppPlatformSdk(PlatformJournal& journal, PlatformScript& script, IExecutor& executor, const IClock& clock);
    AppPlatformSdk(const AppPlatformSdk&) = delete;
    AppPlatformSdk& operator=(const AppPlatformSdk&) = delete;

    PlatformTask<DependencyStatus> CheckAndFixDependenciesAsync();
    bool defaultInstanceExists();

    AppAnalytics& analytics() { return _analytics; }
    CrashReporter& crashReporter() { return _crashReporter; }
    RemoteConfig& remoteConfig() { return _remoteConfig; }

private:
    PlatformJournal* _journal;
    PlatformScript* _script;
    IExecutor* _executor;
    AppAnalytics _analytics;
    CrashReporter _crashReporter;
    RemoteConfig _remoteConfig;
};

} // namespace Engine
