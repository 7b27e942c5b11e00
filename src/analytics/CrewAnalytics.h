#pragma once
// The crew analytics, untimed, to the event analytics and attribution SDKs:
// "CharacterUnlocked" ("CharacterName"), "CharacterActivated"
// ("OldCharacterName", "NewCharacterName") and "CharacterLevelUp"
// ("CharacterName", "NewEvolution", "NewLevel").

#include "analytics/AnalyticsLogger.h"
#include "crew/ICrewAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CrewAnalytics final : public AnalyticsLogger, public Crew::ICrewAnalytics {
public:
    static constexpr const char* EventIDCharacterUnlocked = "CharacterUnlocked";
    static constexpr const char* EventIDCharacterActivated = "CharacterActivated";
    static constexpr const char* EventIDCharacterLevelUp = "CharacterLevelUp";

    CrewAnalytics() : AnalyticsLogger("CrewAnalytics") {}

    void LogCharacterUnlocked(std::string_view characterName) override;
    void LogCharacterChanged(std::string_view oldCharacterName, std::string_view newCharacterName) override;
    void LogCharacterLevelUp(std::string_view characterName, std::string_view newEvolution, int newLevel) override;

    static void Reflect(Engine::TypeBuilder<CrewAnalytics>& t);
};

} // namespace Vellgate::Analytics
