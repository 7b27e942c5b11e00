#pragma once
// The settings popup's analytics: "SettingsChanged" with "SoundEffects",
// "Music", "HDGraphics" and "FrameRate", in that order, each "NA" when the
// snapshot taken at showing and the one taken at hiding agree, else the
// new value ("True"/"False"). Sent at every hide that follows a show, also
// when nothing changed. The pairs handed in stay readable, in call order
// (loggedSettings).

#include "analytics/AnalyticsLogger.h"
#include "analytics/ISettingsAnalytics.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SettingsAnalytics final : public AnalyticsLogger, public ISettingsAnalytics {
public:
    static constexpr const char* EventIDSettingsChanged = "SettingsChanged";
    static constexpr const char* ValueNoChange = "NA";

    SettingsAnalytics() : AnalyticsLogger("SettingsAnalytics") {}

    void LogSettings(const SettingsSnapshot& shown, const SettingsSnapshot& hidden) override;
    const std::vector<std::pair<SettingsSnapshot, SettingsSnapshot>>& loggedSettings() const { return _logged; }

    static void Reflect(Engine::TypeBuilder<SettingsAnalytics>& t);

private:
    std::vector<std::pair<SettingsSnapshot, SettingsSnapshot>> _logged;
};

} // namespace Vellgate::Analytics
