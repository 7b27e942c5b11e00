#include "hideout/assignments/AssignmentService.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IAssignee.h"
#include "hideout/IAssignmentsSave.h"
#include "hideout/assignments/IAssignment.h"

namespace Vellgate::Hideout::Assignments {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("AssignmentService");
    return *log;
}

} // namespace

AssignmentService::AssignmentService(std::shared_ptr<IAssignmentsSave> saveGame, std::vector<IAssignee*> allAssignees)
    : _saveData(std::move(saveGame)) {
    if (!_saveData) throw Engine::ArgumentNullError("saveGame");
    for (IAssignee* assignee : allAssignees)
        if (assignee) _allAssignees.insert_or_assign(assignee->assigneeId(), assignee);
}

void AssignmentService::Register(IAssignment* assignment) {
    if (!assignment) return;
    const auto found = _currentAssignments.find(assignment->assignmentId());
    if (found != _currentAssignments.end()) {
        if (found->second != assignment)
            ClassLog().Error(Engine::Format("Duplicate assignment for id '{0}', skipping registration of {1}",
                                            assignment->assignmentId(), assignment->assignmentId()));
        return;
    }
    _currentAssignments.insert_or_assign(assignment->assignmentId(), assignment);
}

void AssignmentService::Deregister(IAssignment* assignment) {
    if (!assignment) return;
    const auto found = _currentAssignments.find(assignment->assignmentId());
    if (found != _currentAssignments.end() && found->second == assignment) _currentAssignments.erase(found->first);
}

bool AssignmentService::IsAssigned(std::string_view assigneeId) const {
    std::string assignmentId;
    return _saveData->TryGetAssignment(assigneeId, assignmentId);
}

bool AssignmentService::TryGetAssignment(const IAssignee& assignee, IAssignment*& assignment) const {
    assignment = nullptr;
    std::string assignmentId;
    if (!_saveData->TryGetAssignment(assignee.assigneeId(), assignmentId)) return false;
    const auto found = _currentAssignments.find(assignmentId);
    if (found == _currentAssignments.end()) return false;
    assignment = found->second;
    return true;
}

bool AssignmentService::TryGetAssignee(std::string_view id, IAssignee*& assignee) const {
    const auto found = _allAssignees.find(std::string(id));
    assignee = found == _allAssignees.end() ? nullptr : found->second;
    return assignee != nullptr;
}

void AssignmentService::Reflect(Engine::TypeBuilder<AssignmentService>& t) { t.Name("AssignmentService"); }

} // namespace Vellgate::Hideout::Assignments
