/*
 * Maps log levels to their names and back, and registers the same names for reflection.
 */
#include "core/logging/LogLevel.h"

#include "engine/reflect/TypeBuilder.h"

#include <array>

namespace Vellgate::Core::Logging {

namespace {
// The position is the level's numeric value, so the order must match the enum; both functions
// below index by it.
constexpr std::array<std::string_view, 5> Names = {"Verbose", "Info", "Warning", "Error", "None"};
}

std::string_view LogLevelName(LogLevel level) {
    const auto i = static_cast<int>(level);
    // A number outside the table, such as 5, gives an empty view instead of reading past the end.
    return i >= 0 && i < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(i)] : std::string_view();
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // Exact match, case included: "Info" is found, "info" gives nullopt.
        if (Names[i] == name) return static_cast<LogLevel>(i);
    }
    return std::nullopt;
}

void ReflectLogLevel(Engine::TypeRegistry& registry) {
    registry.Register<LogLevel>([](Engine::TypeBuilder<LogLevel>& t) {
        t.Name("LogLevel")
            .Value("Verbose", LogLevel::Verbose)
            .Value("Info", LogLevel::Info)
            .Value("Warning", LogLevel::Warning)
            .Value("Error", LogLevel::Error)
            .Value("None", LogLevel::None);
    });
}

} // namespace Vellgate::Core::Logging
