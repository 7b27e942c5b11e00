#pragma once
// "Progress on the players' journey": one per journey reward paid out.
// Available only while the journey has a reward left to reach; that test
// stands in for the required onboarding step, which is not consulted.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}

namespace Vellgate::Economy {

class ProgressInPlayersJourneyObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "Story{0}";

    class ProgressInPlayersJourneyObjective final : public CountingObjective {
    public:
        ProgressInPlayersJourneyObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }
    bool isAvailable() const override;

    static void InitializeType(Engine::Provider<LiveOps::Progression::IPlayersJourneyService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<ProgressInPlayersJourneyObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<ProgressInPlayersJourneyObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
