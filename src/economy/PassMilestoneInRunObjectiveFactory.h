/*
 * Creates daily goals that advance with each reached milestone, all drawing on one milestone
 * manager set for the type.
 */
#pragma once
// "Pass distance milestones": one per milestone passed in a run. It
// listens until it is disposed.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::Economy {

class PassMilestoneInRunObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    // The placeholder takes the required count: a goal of 5 is reported as "Milestone5".
    static constexpr const char* MissionAnalyticsId = "Milestone{0}";

    class PassMilestoneInRunObjective final : public CountingObjective {
    public:
        PassMilestoneInRunObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    // Must run before the first goal is created, since the goal's constructor asks for the manager
    // at once. Goals built earlier stay subscribed to the manager they already had.
    static void InitializeType(Engine::Provider<Level::IMilestoneManager> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<PassMilestoneInRunObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<PassMilestoneInRunObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
