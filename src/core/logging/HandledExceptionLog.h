#pragma once
// Puts a caught exception on the console's record without ending the
// application. The application's exception policy ends the game on any
// exception that reaches the console; it asks TakeIsLogging() first and
// lets the one exception logged here pass. Lower layers (the save game)
// use this directly so that they need nothing of the application frame.
// Main thread only, like the policy's handler.

#include <exception>

namespace Vellgate::Core::Logging {

class HandledExceptionLog {
public:
    HandledExceptionLog() = delete;

    static void Log(const std::exception_ptr& exception);
    // True once after each Log: the exception the console reports next is
    // the handled one.
    static bool TakeIsLogging() {
        const bool was = _isLoggingHandledException;
        _isLoggingHandledException = false;
        return was;
    }
    // Tests only.
    static void ResetForTests() { _isLoggingHandledException = false; }

private:
    static inline bool _isLoggingHandledException = false;
};

} // namespace Vellgate::Core::Logging
