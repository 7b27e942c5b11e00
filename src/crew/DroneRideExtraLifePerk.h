#pragma once
// A perk: extra hits the drone ride survives (DroneRideExtraLifeBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/DroneRideExtraLifeBonusEffect.h"
#include "crew/Perk.h"

namespace Vellgate::Crew {

class DroneRideExtraLifePerk final
    : public BonusEffectWrapperOf<Perk, DroneRideExtraLifePerk, DroneRideExtraLifeBonusEffect> {
public:
    static constexpr std::string_view ClassId = "DroneRideExtraLifePerk";
    static constexpr std::string_view ValueField = "_extraLives";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusCount;
};

} // namespace Vellgate::Crew
