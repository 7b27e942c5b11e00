#pragma once
// "Build a robot": one per claimed research whose main reward is a robot
// (other claims are ignored). It stops listening as soon as it is not in
// progress, also while locked: a robot claim that arrives while the goal is
// locked counts nothing and ends its counting until the day is built again.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Hideout {
class IResearchRoom;
}

namespace Vellgate::Economy {

class BuildRobotObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "BuildBot{0}";

    class BuildRobotObjective final : public CountingObjective {
    public:
        BuildRobotObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<Hideout::IResearchRoom> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<BuildRobotObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<BuildRobotObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
