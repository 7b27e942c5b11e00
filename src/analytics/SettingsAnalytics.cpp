/*
 * Compares the two snapshots switch by switch and logs the result as one event, so music going
 * from off to on reads "True" and an untouched switch "NA". The pair is stored before the event
 * goes out, which puts it in the list whatever LogEvent does.
 */
#include "analytics/SettingsAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

namespace {
const char* Change(bool before, bool after) {
    if (before == after) return SettingsAnalytics::ValueNoChange;
    return after ? "True" : "False";
}
} // namespace

void SettingsAnalytics::LogSettings(const SettingsSnapshot& shown, const SettingsSnapshot& hidden) {
    _logged.emplace_back(shown, hidden);
    const AnalyticsParameters parameters{
        {"SoundEffects", Change(shown.soundEffects, hidden.soundEffects)},
        {"Music", Change(shown.music, hidden.music)},
        {"HDGraphics", Change(shown.highQualityGraphics, hidden.highQualityGraphics)},
        {"FrameRate", Change(shown.highFrameRate, hidden.highFrameRate)},
    };
    LogEvent(EventIDSettingsChanged, parameters);
}

void SettingsAnalytics::Reflect(Engine::TypeBuilder<SettingsAnalytics>& t) {
    t.Name("SettingsAnalytics").Implements<ISettingsAnalytics>();
}

} // namespace Vellgate::Analytics
