/*
 * Pairs a factory with the objective it creates. The base factory asks CreateObjective for an
 * objective tied to one progress record, and the objective then does its own counting from mission
 * events. The service those events come from is set once for the type, not per factory.
 */
#pragma once
// "Complete micro missions": one per micro mission that succeeded in a run.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Economy {
class IMicroMissions;
}

namespace Vellgate::Economy {

class CompleteMicroMissionsObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    // Format handed to the inherited AnalyticsId, which produces the final identifier.
    static constexpr const char* MissionAnalyticsId = "Micro{0}";

    class CompleteMicroMissionsObjective final : public CountingObjective {
    public:
        CompleteMicroMissionsObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<IMicroMissions> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CompleteMicroMissionsObjectiveFactory>& t);

protected:
    // The objective receives this factory by reference, so the factory has to outlive any use the
    // objective makes of it.
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<CompleteMicroMissionsObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
