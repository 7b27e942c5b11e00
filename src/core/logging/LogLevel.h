#pragma once
// Severity of a game log message, ordered: a logger at level L prints
// messages of L and above. None is a logger setting only: it prints
// nothing, and no message is logged at None.

#include <optional>
#include <string_view>

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::Core::Logging {

enum class LogLevel : int { Verbose = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// "Verbose", "Info", "Warning", "Error", "None"; "" for a value outside the enum.
std::string_view LogLevelName(LogLevel level);
// The level of a name as LogLevelName spells it (case-sensitive).
std::optional<LogLevel> ParseLogLevel(std::string_view name);

// Registers the enum by name, for data assets and stored records.
void ReflectLogLevel(Engine::TypeRegistry& registry);

} // namespace Vellgate::Core::Logging
