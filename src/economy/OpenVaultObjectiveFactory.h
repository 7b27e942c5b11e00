/*
 * Creates daily goals that advance with each opened vault, all drawing on one vault service set
 * for the type.
 */
#pragma once
// "Open a vault": one per vault opened.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Hideout::Upgrades {
class IVaultService;
}

namespace Vellgate::Economy {

class OpenVaultObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    // The placeholder takes the required count: a goal of 3 is reported as "OpenVault3".
    static constexpr const char* MissionAnalyticsId = "OpenVault{0}";

    class OpenVaultObjective final : public CountingObjective {
    public:
        OpenVaultObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    // Replaces the provider for goals built afterwards; a goal that already exists keeps the
    // subscription it made in its constructor.
    static void InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<OpenVaultObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<OpenVaultObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
