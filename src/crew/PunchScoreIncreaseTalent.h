/*
 * Ties the punch score effect to the talent base through BonusEffectWrapperOf, adding no functions
 * of its own, only the constants that describe this talent.
 */
#pragma once
// A talent: more score for demolished obstacles (PunchScoreIncreaseBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/PunchScoreIncreaseBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class PunchScoreIncreaseTalent final
    : public BonusEffectWrapperOf<Talent, PunchScoreIncreaseTalent, PunchScoreIncreaseBonusEffect> {
public:
    static constexpr std::string_view ClassId = "PunchScoreIncreaseTalent";
    static constexpr std::string_view ValueField = "_punchScoreFractionalIncrease";
    // Unlike the quest reward wrappers, which use PlusPercentage.
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::None;
};

} // namespace Vellgate::Crew
