#pragma once
// The level-generation analytics in their recording form: each event is kept
// with its parameters, in the order logged, and sent nowhere yet; the
// analytics issue hands them to the providers.

#include "level/generation/ILevelGenerationAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class LevelGenerationAnalytics final : public Level::Generation::ILevelGenerationAnalytics {
public:
    struct LoggedEvent {
        std::string eventId;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    static constexpr const char* EventIDLevelGenerationError = "LevelGenerationError";

    void LogCantFindNewRootError(const std::string& errorMessage) override;
    const std::vector<LoggedEvent>& loggedEvents() const { return _loggedEvents; }

    static void Reflect(Engine::TypeBuilder<LevelGenerationAnalytics>& t);

private:
    std::vector<LoggedEvent> _loggedEvents;
};

} // namespace Vellgate::Analytics
