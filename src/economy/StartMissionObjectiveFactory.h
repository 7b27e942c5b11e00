/*
 * Pairs a daily goal factory with its objective. CreateObjective hands this factory and the
 * progress to a new StartMissionObjective, whose constructor subscribes to the mission service, so
 * no further call is needed to start the counting.
 */
#pragma once
// "Start a hideout mission": one per hideout mission started.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Hideout {
class IMissionService;
}

namespace Vellgate::Economy {

class StartMissionObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    // A pattern, not a finished id: missionAnalyticsId gives it to AnalyticsId with the {0}
    // unfilled.
    static constexpr const char* MissionAnalyticsId = "MissionHO{0}";

    class StartMissionObjective final : public CountingObjective {
    public:
        StartMissionObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<Hideout::IMissionService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<StartMissionObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<StartMissionObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
