#pragma once
// A raise of the energy maximum for the current season: the boost is kept
// under the season's id and ends with the season's period (which may be
// open), so one season's boosts share one id. Without a current season it
// pays nothing and answers none, silently.

#include "economy/ISeasonSpecificLootParameters.h"
#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}

namespace Vellgate::Economy {

class IEnergyService;

class SeasonEnergyCapacityLootParameters final : public LootParameters,
                                                 public ISeasonSpecificLootParameters,
                                                 public Onboarding::ICelebrateable {
public:
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<IEnergyService> energyService,
                               Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
                               Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SeasonEnergyCapacityLootParameters>& t);
};

} // namespace Vellgate::Economy
