#pragma once
// A talent: coins collected per second while the shield runs (ShieldCoinCollectionBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class ShieldCoinCollectionTalent final
    : public BonusEffectWrapperOf<Talent, ShieldCoinCollectionTalent, ShieldCoinCollectionBonusEffect> {
public:
    static constexpr std::string_view ClassId = "ShieldCoinCollectionTalent";
    static constexpr std::string_view ValueField = "_coinsPerSecond";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::None;
};

} // namespace Vellgate::Crew
