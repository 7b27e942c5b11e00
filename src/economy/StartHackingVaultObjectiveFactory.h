/*
 * Ties a daily goal factory to the objective it makes. CreateObjective builds the objective from
 * this factory and the given progress, and the objective then counts by itself through the event
 * it subscribed to in its constructor.
 */
#pragma once
// "Start hacking a vault": one each time hacking of a vault starts.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Hideout::Upgrades {
class IVaultService;
}

namespace Vellgate::Economy {

class StartHackingVaultObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    // The {0} is still unfilled here; missionAnalyticsId passes the whole pattern to AnalyticsId.
    static constexpr const char* MissionAnalyticsId = "HackVault{0}";

    class StartHackingVaultObjective final : public CountingObjective {
    public:
        StartHackingVaultObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<StartHackingVaultObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        // The objective gets this factory by reference, not as a copy.
        return std::make_shared<StartHackingVaultObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
