/*
 * Pairs a daily goal with the objective that tracks it: the factory describes the goal and builds
 * a counting objective for the progress it is handed. The gift system is injected per type and not
 * per factory, so one InitializeType call serves them all.
 */
#pragma once
// "Claim the daily gift": one each time the current day's gift is claimed.
// It listens until it is disposed.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
}

namespace Vellgate::Economy {

class ClaimDailyGiftObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "DailyGift{0}";

    class ClaimDailyGiftObjective final : public CountingObjective {
    public:
        ClaimDailyGiftObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<LiveOps::Progression::IDailyGiftSystem> provider);
    // Clears the provider as well, so InitializeType is needed again before the next objective.
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<ClaimDailyGiftObjectiveFactory>& t);

protected:
    // The objective starts listening inside its constructor, so creating it is enough.
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<ClaimDailyGiftObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
