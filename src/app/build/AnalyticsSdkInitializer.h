#pragma once
// Starts the app platform SDK (analytics, crash reporter, remote
// configuration) once per process and tells its users when they may call
// it: initDone() once the start-up has finished either way, canUse() when
// the SDK's default app instance exists. Users that need the SDK wait for
// the task InitAsync returns and then read canUse(); with canUse() false
// they skip their SDK calls.
//
// The start-up runs on the thread that completes the SDK's dependency
// check (a worker in the game); there it sets the flags, the user property
// "build_type" and, when the package has a signature (read through
// Service), "game_signature" cut to its first 36 characters. A canceled
// check leaves initDone() false so the next InitAsync starts again; a
// failed or unavailable one logs an error and leaves canUse() false for
// the rest of the process (no retry). A failure while setting the user
// properties is logged and does not keep initDone() from being set.
//
// Fails: InitAsync before an SDK is installed throws InvalidOperationError.

#include "engine/platform/DependencyStatus.h"
#include "engine/platform/PlatformTask.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>

namespace Engine {
class AppPlatformSdk;
}

namespace Vellgate::Analytics {
class IAnalyticsSdkInitializer;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::App::Build {

class AnalyticsSdkInitializer {
public:
    AnalyticsSdkInitializer() = delete;

    static constexpr std::size_t MaxSignatureLength = 36;

    // The SDK the start-up talks to; the composition root installs it.
    static void SetSdk(std::shared_ptr<Engine::AppPlatformSdk> sdk);
    static std::shared_ptr<Engine::AppPlatformSdk> sdk();

    // The pending start-up, shared by every caller until it finishes; a
    // completed task once it has.
    static Engine::PlatformAction InitAsync();
    static bool initDone() { return _initDone.load(); }
    static bool canUse() { return _canUse.load(); }
    // This start-up as the analytics wait for it (one object that asks the
    // members above).
    static std::shared_ptr<Analytics::IAnalyticsSdkInitializer> analyticsView();

    // Tests only: forgets the SDK, the flags and a pending start-up.
    static void ResetForTests();

private:
    static void OnDependenciesChecked(const Engine::PlatformTask<Engine::DependencyStatus>& check);
    static void SetUserProperties(Engine::AppPlatformSdk& sdk);
    static const std::shared_ptr<Core::Logging::Log>& log();

    // Recursive: an SDK that completes its check inline runs the
    // continuation inside InitAsync, on the same thread.
    static inline std::recursive_mutex _mutex;
    static inline std::optional<Engine::PlatformAction> _initTask;
    static inline std::shared_ptr<Engine::AppPlatformSdk> _sdk;
    static inline std::atomic<bool> _initDone{false};
    static inline std::atomic<bool> _canUse{false};
};

} // namespace Vellgate::App::Build
