/*
 * Reports crew changes, each as an event through LogEvent. A character change and a level-up then
 * also pass a second event to LogAppAnalyticsEventWhenReady, with its name and most of its keys
 * taken from the engine's standard enums; an unlock goes through the first route only. The class
 * keeps no data of its own, so each call stands alone.
 */
#include "analytics/CrewAnalytics.h"

#include "engine/platform/AppAnalyticsStandard.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Analytics {

namespace {

// Gives the standard parameter name as an owned string, ready to be a map key.
std::string Role(Engine::AppAnalyticsParameter role) { return std::string(Engine::AppAnalyticsParameterName(role)); }

} // namespace

void CrewAnalytics::LogCharacterUnlocked(std::string_view characterName) {
    LogEvent(EventIDCharacterUnlocked, AnalyticsParameters{{"CharacterName", std::string(characterName)}});
}

void CrewAnalytics::LogCharacterChanged(std::string_view oldCharacterName, std::string_view newCharacterName) {
    LogEvent(EventIDCharacterActivated, AnalyticsParameters{{"OldCharacterName", std::string(oldCharacterName)},
                                                            {"NewCharacterName", std::string(newCharacterName)}});
    AppAnalyticsParameters selection;
    // The fixed content type tells this selection apart from other kinds of selected content. Only
    // the new character is named here; the old one appears just in the event above.
    selection.insert_or_assign(Role(Engine::AppAnalyticsParameter::ContentType), std::string("Character Selection"));
    selection.insert_or_assign(Role(Engine::AppAnalyticsParameter::ItemId), std::string(newCharacterName));
    LogAppAnalyticsEventWhenReady(Engine::AppAnalyticsEventName(Engine::AppAnalyticsEvent::SelectContent), &selection);
}

void CrewAnalytics::LogCharacterLevelUp(std::string_view characterName, std::string_view newEvolution, int newLevel) {
    LogEvent(EventIDCharacterLevelUp, AnalyticsParameters{{"CharacterName", std::string(characterName)},
                                                          {"NewEvolution", std::string(newEvolution)},
                                                          {"NewLevel", std::to_string(newLevel)}});
    AppAnalyticsParameters levelUp;
    levelUp.insert_or_assign(Role(Engine::AppAnalyticsParameter::Character), std::string(characterName));
    // The level travels as a 64-bit integer here but as text in the event above: level 12 is the
    // number 12 here and "12" there. The evolution is left out of this second event.
    levelUp.insert_or_assign(Role(Engine::AppAnalyticsParameter::Level), std::int64_t{newLevel});
    LogAppAnalyticsEventWhenReady(Engine::AppAnalyticsEventName(Engine::AppAnalyticsEvent::LevelUp), &levelUp);
}

void CrewAnalytics::Reflect(Engine::TypeBuilder<CrewAnalytics>& t) {
    t.Name("CrewAnalytics").Implements<Crew::ICrewAnalytics>();
}

} // namespace Vellgate::Analytics
