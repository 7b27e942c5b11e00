#pragma once
// The crew analytics: "CharacterUnlocked" ("CharacterName"), untimed, to
// the event analytics and attribution SDKs.

#include "analytics/AnalyticsLogger.h"
#include "analytics/ICrewAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CrewAnalytics final : public AnalyticsLogger, public ICrewAnalytics {
public:
    static constexpr const char* EventIDCharacterUnlocked = "CharacterUnlocked";

    CrewAnalytics() : AnalyticsLogger("CrewAnalytics") {}

    void LogCharacterUnlocked(std::string_view characterName) override;

    static void Reflect(Engine::TypeBuilder<CrewAnalytics>& t);
};

} // namespace Vellgate::Analytics
