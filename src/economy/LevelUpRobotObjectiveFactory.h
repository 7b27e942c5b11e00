/*
 * Connects the robot level-up goal to the daily goals by supplying its analytics id and creating
 * its counting objective. Each objective takes its event source from the provider given to
 * InitializeType, so that call must come before CreateObjective.
 */
#pragma once
// "Level up a robot": one per robot level-up.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Crew {
class IRobotService;
}

namespace Vellgate::Economy {

class LevelUpRobotObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "LevelUpBot{0}";

    class LevelUpRobotObjective final : public CountingObjective {
    public:
        LevelUpRobotObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<Crew::IRobotService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<LevelUpRobotObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        // The objective receives this factory and the progress by reference; a second call with
        // the same progress builds a second, separate objective.
        return std::make_shared<LevelUpRobotObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
