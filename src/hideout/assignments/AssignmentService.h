#pragma once
// The one record of who works where in the hideout: each assignee's link to
// an assignment and a slot is kept in the save (IAssignmentsSave), and the
// assignments in play register here. A link counts only while its
// assignment is registered, so an assignee whose link names an assignment
// that is gone has no current assignment.
//
// Least form: the registrations and the assignment lookup the crew asks
// (no assignment registers before the missions land, so every assignee is
// free); assigning, releasing, the kind rules and the start-up repair join
// with the missions.
//
// Fails: a null save is an ArgumentNullError("saveGame"). Registering a
// second assignment under a registered id is logged at error level
// ("Duplicate assignment for id '{0}', skipping registration of {1}") and
// skipped.

#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {
class IAssignee;
class IAssignmentsSave;
} // namespace Vellgate::Hideout

namespace Vellgate::Hideout::Assignments {

class IAssignment;

class AssignmentService {
public:
    // A later assignee with an earlier one's id replaces it.
    AssignmentService(std::shared_ptr<IAssignmentsSave> saveGame, std::vector<IAssignee*> allAssignees);

    void Register(IAssignment* assignment);
    void Deregister(IAssignment* assignment);
    // A saved link exists (its assignment need not be registered).
    bool IsAssigned(std::string_view assigneeId) const;
    // The registered assignment of the assignee's saved link; false and
    // null when it has none.
    bool TryGetAssignment(const IAssignee& assignee, IAssignment*& assignment) const;
    // False and null for an id the service does not know.
    bool TryGetAssignee(std::string_view id, IAssignee*& assignee) const;

    static void Reflect(Engine::TypeBuilder<AssignmentService>& t);

private:
    std::shared_ptr<IAssignmentsSave> _saveData;
    Engine::OrderedMap<std::string, IAssignment*> _currentAssignments;
    Engine::OrderedMap<std::string, IAssignee*> _allAssignees;
};

} // namespace Vellgate::Hideout::Assignments
