#include "analytics/CrewAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void CrewAnalytics::LogCharacterUnlocked(std::string_view characterName) {
    LogEvent(EventIDCharacterUnlocked, AnalyticsParameters{{"CharacterName", std::string(characterName)}});
}

void CrewAnalytics::Reflect(Engine::TypeBuilder<CrewAnalytics>& t) { t.Name("CrewAnalytics").Implements<ICrewAnalytics>(); }

} // namespace Vellgate::Analytics
