/*
 * Turns two update flags into one text parameter and sends it when the pair differs from the one
 * the object remembers.
 */
#include "analytics/InAppUpdatesAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void InAppUpdatesAnalytics::LogUpdateAvailableState(bool onlineSettingsVersionUpdated,
                                                    bool inAppUpdateUpdateAvailable) {
    const std::pair<bool, bool> state{onlineSettingsVersionUpdated, inAppUpdateUpdateAvailable};
    if (state == _lastLoggedUpdateState) return;
    // Kept before the send, so going from (true, false) back to (false, false) counts as a change
    // and sends "False;False".
    _lastLoggedUpdateState = state;
    const auto text = [](bool value) { return value ? "True" : "False"; };
    LogEvent(EventIDOnlineSettingsMessage,
             AnalyticsParameters{{"UpdateAvailableState", std::string(text(state.first)) + ";" + text(state.second)}});
}

void InAppUpdatesAnalytics::Reflect(Engine::TypeBuilder<InAppUpdatesAnalytics>& t) {
    t.Name("InAppUpdatesAnalytics").Implements<IInAppUpdatesAnalytics>();
}

} // namespace Vellgate::Analytics
