#pragma once
// "Open the game": claimable as soon as the day is built (its count is
// forced to the required count at creation, with no completion report:
// no event, badge or slide-in).

#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"

namespace Vellgate::Economy {

class OpenGameObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "OpenGame{0}";

    class OpenGameObjective final : public DailyGoalsObjective {
    public:
        OpenGameObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
            : DailyGoalsObjective(factory, progress) {
            ForceProgression(progressMax());
        }
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void Reflect(Engine::TypeBuilder<OpenGameObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<OpenGameObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
