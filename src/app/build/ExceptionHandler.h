#pragma once
// The exception policy: any exception that reaches the engine's log on the
// main thread ends the application with exit code 1, after the info log
// "Terminating app because of unhandled exception". Code that caught an
// exception and wants it on record without ending the application reports
// it through LogHandledException, which covers exactly that one log.
// Exceptions on other threads never reach it (the console raises its
// main-thread event only on the main thread).
//
// LogHandledException is inline so that lower layers (the save game) can
// announce a handled failure without linking the application frame; the
// flag it sets is read by the handler that Initialize subscribes.

#include <exception>
#include <memory>
#include <string>

#include "engine/loop/Console.h"
#include "engine/loop/LogType.h"
#include "engine/loop/Subscription.h"

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::App::Build {

class ExceptionHandler {
public:
    // Subscribes to the console's main-thread messages; idempotent.
    static void Initialize();
    static void LogHandledException(const std::exception_ptr& exception) {
        _isLoggingHandledException = true;
        Engine::Console::LogException(exception);
    }
    static void LogHandledException(const std::exception& exception) {
        LogHandledException(std::make_exception_ptr(exception));
    }
    // Tests only: unsubscribes and clears the flag.
    static void ResetForTests() {
        _subscription = Engine::Subscription();
        _isLoggingHandledException = false;
    }

private:
    static void OnLogMessageReceivedAndroidRelease(const std::string& message, const std::string& stackTrace,
                                                   Engine::LogType type);
    static const std::shared_ptr<Core::Logging::Log>& log();

    static inline bool _isLoggingHandledException = false;
    static inline Engine::Subscription _subscription;
};

} // namespace Vellgate::App::Build
