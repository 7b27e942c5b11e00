/*
 * Keeps a marker file in step with the app's focus, so that a marker left from an earlier launch
 * reveals an abrupt end. Only the file's existence carries meaning; it is created empty.
 */
#include "analytics/AppTerminationAnalytics.h"

#include "core/app/ApplicationState.h"
#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Vellgate::Analytics {

AppTerminationAnalytics::AppTerminationAnalytics(const std::filesystem::path& persistentDataFolder)
    : AnalyticsLogger("AppTerminationAnalytics"), _filePath(persistentDataFolder / FileName) {}

void AppTerminationAnalytics::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // Must come before GainedFocus, which makes the marker; in the other order every launch would
    // report a termination.
    if (FileExists()) LogEvent(EventIdAppTermination);
    GainedFocus();
    _focused = Core::App::ApplicationState::focused().Subscribe([this] { GainedFocus(); });
    _unfocused = Core::App::ApplicationState::unfocused().Subscribe([this] { LostFocus(); });
    // Whichever of the unfocused and quit events comes second finds no marker and only logs.
    _quit = Core::App::ApplicationState::quit().Subscribe([this] { LostFocus(); });
}

void AppTerminationAnalytics::GainedFocus() {
    if (FileExists()) return;
    std::FILE* file = std::fopen(_filePath.string().c_str(), "wb");
    if (!file) {
        log().Error("Could not create " + _filePath.string() + ": " +
                    std::error_code(errno, std::generic_category()).message());
        return;
    }
    std::fclose(file);
}

void AppTerminationAnalytics::LostFocus() {
    if (!FileExists()) {
        log().Error("File not present");
        return;
    }
    std::error_code error;
    // The error_code overload does not throw; it returns false without an error when the file has
    // already gone.
    if (!std::filesystem::remove(_filePath, error) || error)
        log().Error("Could not delete " + _filePath.string() + ": " + error.message());
}

bool AppTerminationAnalytics::FileExists() const {
    std::error_code error;
    // A failed query counts as absent, as does a directory of that name.
    return std::filesystem::is_regular_file(_filePath, error);
}

void AppTerminationAnalytics::Reflect(Engine::TypeBuilder<AppTerminationAnalytics>& t) {
    t.Name("AppTerminationAnalytics").Method("Initialize", &AppTerminationAnalytics::Initialize);
}

} // namespace Vellgate::Analytics
