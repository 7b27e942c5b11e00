#pragma once
// Keeps the runner selected for runs free: when the selected character is
// assigned, the last unlocked character in the character service's order
// that has no assignment link is selected, once (one selection change);
// with none free the selection stays.

#include "engine/base/Event.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Hideout {
class IAssignee;
}
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}

namespace Vellgate::Crew {

class ICharacterDataService;

class CharacterAssignmentReselection final {
public:
    CharacterAssignmentReselection(std::shared_ptr<Hideout::Assignments::AssignmentService> assignmentService,
                                   std::shared_ptr<ICharacterDataService> characterDataService);

    static void Reflect(Engine::TypeBuilder<CharacterAssignmentReselection>& t);

private:
    void OnAssigned(Hideout::IAssignee& assignee);

    std::shared_ptr<Hideout::Assignments::AssignmentService> _assignmentService;
    std::shared_ptr<ICharacterDataService> _characterDataService;
    Engine::Subscription _assigned;
};

} // namespace Vellgate::Crew
