#pragma once
// The crew analytics in their recording form: each event is kept with its
// parameters, in the order logged, and sent nowhere yet; the analytics
// issue hands them to the providers (and the level-up and selection to the
// app analytics' standard events).

#include "crew/ICrewAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CrewAnalytics final : public Crew::ICrewAnalytics {
public:
    struct LoggedEvent {
        std::string eventId;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    static constexpr const char* EventIDCharacterUnlocked = "CharacterUnlocked";
    static constexpr const char* EventIDCharacterActivated = "CharacterActivated";
    static constexpr const char* EventIDCharacterLevelUp = "CharacterLevelUp";

    void LogCharacterUnlocked(std::string_view characterName) override;
    void LogCharacterChanged(std::string_view oldCharacterName, std::string_view newCharacterName) override;
    void LogCharacterLevelUp(std::string_view characterName, std::string_view newEvolution, int newLevel) override;
    const std::vector<LoggedEvent>& loggedEvents() const { return _loggedEvents; }

    static void Reflect(Engine::TypeBuilder<CrewAnalytics>& t);

private:
    std::vector<LoggedEvent> _loggedEvents;
};

} // namespace Vellgate::Analytics
