/*
 * Decides an assignment by walking the whole roster once, counting the assignable characters left
 * over and refusing as soon as a candidate is not assignable. Both IAssignee forms convert their
 * input to characters and end in that walk.
 */
#include "crew/CharacterAssigneeCriteria.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/base/Errors.h"

#include <algorithm>
#include <vector>

namespace Vellgate::Crew {

bool CharacterAssigneeCriteria::CanAssign(Hideout::IAssignee& assignee) {
    auto* character = dynamic_cast<CharacterData*>(&assignee);
    if (!character)
        throw Engine::ArgumentError(
            "Assignee was not of type CharacterData, but was still checked by CharacterAssigneeCriteria?", "assignee");
    return CanAssign(std::span<CharacterData* const>(&character, 1));
}

bool CharacterAssigneeCriteria::CanAssign(std::span<Hideout::IAssignee* const> assignees) {
    std::vector<CharacterData*> characters;
    for (Hideout::IAssignee* assignee : assignees)
        if (auto* character = dynamic_cast<CharacterData*>(assignee)) characters.push_back(character);
    return CanAssign(std::span<CharacterData* const>(characters));
}

bool CharacterAssigneeCriteria::CanAssign(std::span<CharacterData* const> candidates) const {
    int free = 0;
    for (CharacterData* character : _charData->GetCharacters()) {
        const bool candidate = std::find(candidates.begin(), candidates.end(), character) != candidates.end();
        const bool assignable = character->isAssignable();
        // With three assignable characters, two candidates leave free at 1 and pass; all three
        // leave 0 and fail. An empty candidate list passes whenever somebody is assignable.
        if (assignable && !candidate) ++free;
        if (!assignable && candidate) return false;
    }
    return free > 0;
}

} // namespace Vellgate::Crew
