/*
 * Ties the quest reward effect to the perk base through BonusEffectWrapperOf, with constants in
 * place of any code of its own.
 */
#pragma once
// A perk: larger micro-mission rewards (QuestRewardBonusEffect).

#include "crew/BonusEffectWrapperOf.h"
#include "crew/Perk.h"
#include "crew/QuestRewardBonusEffect.h"

namespace Vellgate::Crew {

class QuestRewardPerk final : public BonusEffectWrapperOf<Perk, QuestRewardPerk, QuestRewardBonusEffect> {
public:
    static constexpr std::string_view ClassId = "QuestRewardPerk";
    // QuestRewardTalent uses the same field name under its own ClassId.
    static constexpr std::string_view ValueField = "_questRewardIncreaseFraction";
    static constexpr EffectSizeForm SizeForm = EffectSizeForm::PlusPercentage;
};

} // namespace Vellgate::Crew
