/*
 * Listens for assignments and moves the run selection off a character that has just been given
 * work. The constructor subscribes, and OnAssigned does the rest by asking both services for their
 * current state, so nothing is cached here.
 */
#include "crew/CharacterAssignmentReselection.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/assignments/AssignmentService.h"

namespace Vellgate::Crew {

CharacterAssignmentReselection::CharacterAssignmentReselection(
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignmentService,
    std::shared_ptr<ICharacterDataService> characterDataService)
    : _assignmentService(std::move(assignmentService)), _characterDataService(std::move(characterDataService)) {
    if (!_assignmentService) throw Engine::ArgumentNullError("assignmentService");
    if (!_characterDataService) throw Engine::ArgumentNullError("characterDataService");
    // Subscribing comes last, after both null checks, because the handler uses both services. The
    // subscription is also the last member, so it is destroyed before them.
    _assigned =
        _assignmentService->onAssigned().Subscribe([this](Hideout::IAssignee& assignee) { OnAssigned(assignee); });
}

void CharacterAssignmentReselection::OnAssigned(Hideout::IAssignee& assignee) {
    const auto* character = dynamic_cast<const CharacterData*>(&assignee);
    if (!character || character->id() != _characterDataService->GetSelected().id()) return;
    // Selecting every free character in turn would end on the same one and
    // announce a change for each; the last is the one that stays.
    CharacterData* last = nullptr;
    // This relies on the assignment being recorded before the event is raised; otherwise the
    // character just assigned could still count as free and be picked again.
    for (CharacterData* candidate : _characterDataService->GetCharacters())
        if (candidate->isUnlocked() && !_assignmentService->IsAssigned(candidate->id())) last = candidate;
    if (last) _characterDataService->Select(*last);
}

void CharacterAssignmentReselection::Reflect(Engine::TypeBuilder<CharacterAssignmentReselection>& t) {
    t.Name("CharacterAssignmentReselection")
        .Constructor<std::shared_ptr<Hideout::Assignments::AssignmentService>, std::shared_ptr<ICharacterDataService>>(
            {"assignmentService", "characterDataService"});
}

} // namespace Vellgate::Crew
