/*
 * Sets the one-shot flag before reporting, so that a handler run by LogException already finds it
 * raised.
 */
#include "core/logging/HandledExceptionLog.h"

#include "engine/loop/Console.h"

namespace Vellgate::Core::Logging {

void HandledExceptionLog::Log(const std::exception_ptr& exception) {
    _isLoggingHandledException = true;
    Engine::Console::LogException(exception);
}

} // namespace Vellgate::Core::Logging
