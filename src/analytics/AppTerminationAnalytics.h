#pragma once
// Detects that the previous launch ended while the app was in the
// foreground (a crash, a kill, a power loss) by the marker file
// "app-started" in the persistent data folder: the marker exists while the
// app has focus and is deleted when focus is lost or the app quits.
// Initialize (the loading state, once) sends "AbnormalTermination" without
// parameters, untimed, to the event analytics and attribution SDKs when
// the marker is found, then makes the marker and follows the
// application's focus and quit events. A launch that ended in the
// background is not reported.
//
// Fails: never into a caller. A file-system error while making or deleting
// the marker is logged at error level and the handler goes on (a full or
// read-only disk must not end the app); losing focus without a marker logs
// "File not present".

#include "analytics/AnalyticsLogger.h"
#include "engine/base/Event.h"

#include <filesystem>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AppTerminationAnalytics final : public AnalyticsLogger {
public:
    static constexpr const char* FileName = "app-started";
    static constexpr const char* EventIdAppTermination = "AbnormalTermination";

    explicit AppTerminationAnalytics(const std::filesystem::path& persistentDataFolder);

    void Initialize();
    void GainedFocus();
    void LostFocus();
    bool FileExists() const;

    bool initialized() const { return _initialized; }
    const std::filesystem::path& filePath() const { return _filePath; }

    static void Reflect(Engine::TypeBuilder<AppTerminationAnalytics>& t);

private:
    std::filesystem::path _filePath;
    bool _initialized = false;
    Engine::Subscription _focused;
    Engine::Subscription _unfocused;
    Engine::Subscription _quit;
};

} // namespace Vellgate::Analytics
