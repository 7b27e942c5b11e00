#pragma once

namespace Engine {

// Severity of a console message.
enum class LogType { Log, Warning, Error, Exception, Assert };

// "Log", "Warning", "Error", "Exception", "Assert".
const char* LogTypeName(LogType type);

} // namespace Engine
