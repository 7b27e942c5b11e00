/*
 * The talent counterpart of QuestRewardPerk: the same effect, value field and size form, but built
 * on Talent and told apart by its ClassId.
 */
#pragma once
// A talent: larger micro-mission rewards (QuestRewardBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/QuestRewardBonusEffect.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

class QuestRewardTalent final : public BonusEffectWrapperOf<Talent, QuestRewardTalent, QuestRewardBonusEffect> {
public:
    static constexpr std::string_view ClassId = "QuestRewardTalent";
    static constexpr std::string_view ValueField = "_questRewardIncreaseFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
