#pragma once
// Every other assignee that passes the filter group (all pass without one)
// and matches my colour gains round(its strength × efficiency). Its
// descriptions name the given assignee's colour ({0}; the efficiency is {1}).

#include "crew/abilities/Ability.h"

namespace Vellgate::Crew::Abilities {

class AbilityAssigneeFilterGroup;

class BuffOthersWithSameColorAbility final : public Ability {
public:
    AbilityAssigneeFilterGroup* _assigneeFilter = nullptr;

    std::string GetDescription(const TextLookup& text, const Hideout::IAssignee* assignee) const override;
    std::string GetDescriptionWithEfficiency(const TextLookup& text, const Hideout::IAssignee* assignee,
                                             float efficiency) const override;
    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffOthersWithSameColorAbility")
            .template Base<Ability>()
            .Field("_assigneeFilter", &BuffOthersWithSameColorAbility::_assigneeFilter);
    }
};

} // namespace Vellgate::Crew::Abilities
