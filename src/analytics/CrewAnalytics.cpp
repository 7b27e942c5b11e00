#include "analytics/CrewAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

void CrewAnalytics::LogCharacterUnlocked(std::string_view characterName) {
    LogEvent(EventIDCharacterUnlocked, AnalyticsParameters{{"CharacterName", std::string(characterName)}});
}

void CrewAnalytics::LogCharacterChanged(std::string_view oldCharacterName, std::string_view newCharacterName) {
    LogEvent(EventIDCharacterActivated, AnalyticsParameters{{"OldCharacterName", std::string(oldCharacterName)},
                                                            {"NewCharacterName", std::string(newCharacterName)}});
}

void CrewAnalytics::LogCharacterLevelUp(std::string_view characterName, std::string_view newEvolution, int newLevel) {
    LogEvent(EventIDCharacterLevelUp, AnalyticsParameters{{"CharacterName", std::string(characterName)},
                                                          {"NewEvolution", std::string(newEvolution)},
                                                          {"NewLevel", std::to_string(newLevel)}});
}

void CrewAnalytics::Reflect(Engine::TypeBuilder<CrewAnalytics>& t) {
    t.Name("CrewAnalytics").Implements<Crew::ICrewAnalytics>();
}

} // namespace Vellgate::Analytics
