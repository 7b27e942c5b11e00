#pragma once
// The revive analytics: "Revive"+suffix (the current run's mode suffix,
// empty for the normal run) with, in order, "ActivePowerups" (the active
// powerups' lower-case names joined with ";", "none" without one),
// "WasAdAvailable", "ChipCost", "Result" (the RevivalType's name),
// "CurrentLevelChunk" ("world;zone;id" of the current level tree node),
// "TimeSinceLastRevive" (whole seconds since the last report, "none" for
// the first), "CurrentMicroMission" and "MissionProgress" ("none" without
// a micro mission), "NewRankNotificationValue" (the rank-goal score, "None"
// when negative) and "NewRankNotificationType". A death (TimeoutDeath,
// FastDeath) forgets the last report, so the next run's first says "none";
// a run left from the pause menu keeps it. Untimed, to the event analytics
// and attribution SDKs.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IRevivalAnalytics.h"
#include "engine/base/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class RevivalAnalytics final : public AnalyticsLogger, public IRevivalAnalytics {
public:
    static constexpr const char* EventIDRevive = "Revive";
    static constexpr const char* ParamIDActivePowerups = "ActivePowerups";
    static constexpr const char* ParamIDActiveAdAvailability = "WasAdAvailable";
    static constexpr const char* ParamIDActiveChipCost = "ChipCost";
    static constexpr const char* ParamIDActiveResult = "Result";
    static constexpr const char* ParamIDActiveCurrentLevelChunk = "CurrentLevelChunk";
    static constexpr const char* ParamIDActiveTimeSinceLastRevive = "TimeSinceLastRevive";
    static constexpr const char* ParamIDActiveCurrentMicroMission = "CurrentMicroMission";
    static constexpr const char* ParamIDActiveMissionProgress = "MissionProgress";
    static constexpr const char* ParamIDNewRankNotificationValue = "NewRankNotificationValue";
    static constexpr const char* ParamIDNewRankNotificationType = "NewRankNotificationType";
    static constexpr const char* ParamValueNone = "None";
    static constexpr const char* ValueLowerNone = "none";

    // The current micro mission as the report names it.
    struct MicroMission {
        std::string analyticsId;
        float progress = 0.0f;
        float goal = 1.0f;
    };
    // Each may be empty: its value then reads as absent.
    struct Sources {
        std::function<std::string()> runSuffix;
        // The active powerups' names, in the powerup handler's order.
        std::function<std::vector<std::string>()> activePowerups;
        // "world;zone;id" of the current level tree node.
        std::function<std::string()> currentLevelChunk;
        std::function<std::optional<MicroMission>()> microMission;
        std::function<Engine::DateTime()> utcNow;
    };

    RevivalAnalytics() : RevivalAnalytics(Sources{}) {}
    explicit RevivalAnalytics(Sources sources) : AnalyticsLogger("RevivalAnalytics"), _sources(std::move(sources)) {}

    void Revived(bool adAvailable, int cost, RevivalType result, const std::string& rankGoalType,
                 int rankGoalScore) override;

    static const char* RevivalTypeName(RevivalType type);
    static void Reflect(Engine::TypeBuilder<RevivalAnalytics>& t);

private:
    Sources _sources;
    std::optional<Engine::DateTime> _lastRevive;
};

} // namespace Vellgate::Analytics
