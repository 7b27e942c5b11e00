#pragma once
// The exception policy: any exception that reaches the engine's log on the
// main thread ends the application with exit code 1, after the info log
// "Terminating app because of unhandled exception". Code that caught an
// exception and wants it on record without ending the application reports
// it through LogHandledException, which covers exactly that one log.
// Exceptions on other threads never reach it (the console raises its
// main-thread event only on the main thread).
//
// The handled-exception flag lives in core/logging (HandledExceptionLog) so
// that lower layers (the save game) can announce a handled failure without
// the application frame; the handler that Initialize subscribes reads it.

#include "core/logging/HandledExceptionLog.h"
#include "engine/base/Subscription.h"
#include "engine/loop/LogType.h"

#include <exception>
#include <memory>
#include <string>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::App::Build {

class ExceptionHandler {
public:
    // Subscribes to the console's main-thread messages; idempotent.
    static void Initialize();
    static void LogHandledException(const std::exception_ptr& exception) {
        Core::Logging::HandledExceptionLog::Log(exception);
    }
    static void LogHandledException(const std::exception& exception) {
        LogHandledException(std::make_exception_ptr(exception));
    }
    // Tests only: unsubscribes and clears the flag.
    static void ResetForTests() {
        _subscription = Engine::Subscription();
        Core::Logging::HandledExceptionLog::ResetForTests();
    }

private:
    static void OnLogMessageReceivedAndroidRelease(const std::string& message, const std::string& stackTrace,
                                                   Engine::LogType type);
    static const std::shared_ptr<Core::Logging::Log>& log();

    static inline Engine::Subscription _subscription;
};

} // namespace Vellgate::App::Build
