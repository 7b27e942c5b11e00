#pragma once
// The assignment rule for crew characters: every candidate must be
// assignable (unlocked and free), and once they are assigned at least one
// assignable character must stay free, so the player keeps a runner.
// The assignment service asks it for single characters and for whole
// groups (the IAssignee list form keeps only the characters of the list).
//
// Fails: asked about an assignee that is no character, ArgumentError
// "Assignee was not of type CharacterData, but was still checked by
// CharacterAssigneeCriteria?".

#include "hideout/assignments/IAssigneeTypeCriteria.h"

#include <span>

namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}

namespace Vellgate::Crew {

class CharacterData;
class ICharacterDataService;

class CharacterAssigneeCriteria final : public Hideout::Assignments::IAssigneeTypeCriteria {
public:
    CharacterAssigneeCriteria(ICharacterDataService& charData, Hideout::Assignments::AssignmentService& assignments)
        : _charData(&charData), _assignments(&assignments) {}

    bool CanAssign(Hideout::IAssignee& assignee) override;
    bool CanAssign(std::span<Hideout::IAssignee* const> assignees) override;
    bool CanAssign(std::span<CharacterData* const> candidates) const;

private:
    ICharacterDataService* _charData;
    Hideout::Assignments::AssignmentService* _assignments;
};

} // namespace Vellgate::Crew
