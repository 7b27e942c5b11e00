#pragma once
// A perk: larger hideout-mission rewards (MissionRewardBonusEffect). When
// Activate or Deactivate really changes its state it asks the mission
// service, given through InitializeType, to work the current missions'
// rewards out again; the start-up re-activation of a saved perk does not.

#include "crew/BonusEffectWrapperOf.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/Perk.h"

namespace Vellgate::Hideout {
class IMissionService;
}

namespace Vellgate::Crew {

class MissionRewardPerk final : public BonusEffectWrapperOf<Perk, MissionRewardPerk, MissionRewardBonusEffect> {
public:
    static constexpr std::string_view ClassId = "MissionRewardPerk";
    static constexpr std::string_view ValueField = "_missionRewardFractionalIncrease";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;

    void Activate() override;
    void Deactivate() override;

    static void InitializeType(Engine::Provider<Hideout::IMissionService> missionService);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        BonusEffectWrapperOf::Reflect(t);
        t.Method("InitializeType", &MissionRewardPerk::InitializeType);
    }

private:
    void RecalculateWhenChanged(bool wasActive);
};

} // namespace Vellgate::Crew
