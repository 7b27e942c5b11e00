#pragma once
// The crew analytics in their recording form: each event is kept with its
// parameters, in the order logged, and sent nowhere yet; the analytics
// issue hands them to the providers.

#include "analytics/ICrewAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CrewAnalytics final : public ICrewAnalytics {
public:
    struct LoggedEvent {
        std::string eventId;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    static constexpr const char* EventIDCharacterUnlocked = "CharacterUnlocked";

    void LogCharacterUnlocked(std::string_view characterName) override;
    const std::vector<LoggedEvent>& loggedEvents() const { return _loggedEvents; }

    static void Reflect(Engine::TypeBuilder<CrewAnalytics>& t);

private:
    std::vector<LoggedEvent> _loggedEvents;
};

} // namespace Vellgate::Analytics
