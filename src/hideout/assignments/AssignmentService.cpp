/*
 * Keeps the untyped half of the assignment bookkeeping, on which the header's typed templates
 * rest. Who works where is read from the save each time, while the two maps here only turn saved
 * ids into live objects. A link can therefore outlast its assignment's registration, and lookups
 * have to check both sides. Assignments must be registered before ValidateAssignees runs, or their
 * links are dropped as stale.
 */
#include "hideout/assignments/AssignmentService.h"

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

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
    // Null entries are skipped, so lookups never meet a null assignee in the map.
    for (IAssignee* assignee : allAssignees)
        if (assignee) _allAssignees.insert_or_assign(assignee->assigneeId(), assignee);
}

bool AssignmentService::StoreRegistration(IAssignment* assignment) {
    if (!assignment) return false;
    const auto found = _currentAssignments.find(assignment->assignmentId());
    if (found != _currentAssignments.end()) {
        // The same object registering again is no error and is not logged. It still answers false,
        // which keeps Register from calling Loaded a second time.
        if (found->second != assignment)
            ClassLog().Error(Engine::Format("Duplicate assignment for id '{0}', skipping registration of {1}",
                                            assignment->assignmentId(), assignment->assignmentId()));
        return false;
    }
    _currentAssignments.insert_or_assign(assignment->assignmentId(), assignment);
    return true;
}

void AssignmentService::RemoveRegistration(const IAssignment& assignment) {
    const auto found = _currentAssignments.find(assignment.assignmentId());
    // The pointer is compared as well as the id, so an assignment that was refused as a duplicate
    // cannot remove the one holding the id.
    if (found != _currentAssignments.end() && found->second == &assignment) _currentAssignments.erase(found->first);
}

void AssignmentService::ValidateAssignees() {
    // Ids are gathered first and removed afterwards, so the save's links are not changed while
    // they are being iterated.
    std::vector<std::string> stale;
    _saveData->IterateAssigned([&](const SerializedAssigneeData& link) {
        if (!_currentAssignments.contains(link.assignmentId) || !_allAssignees.contains(link.assigneeId))
            stale.push_back(link.assigneeId);
    });
    for (const std::string& assigneeId : stale)
        _saveData->RemoveAssigned(assigneeId);
}

bool AssignmentService::IsAssigned(std::string_view assigneeId) const {
    std::string assignmentId;
    return _saveData->TryGetAssignment(assigneeId, assignmentId);
}

bool AssignmentService::TryGetAssignment(const IAssignee& assignee, IAssignment*& assignment) const {
    assignment = nullptr;
    std::string assignmentId;
    if (!_saveData->TryGetAssignment(assignee.assigneeId(), assignmentId)) return false;
    // A link to an unregistered assignment answers false with a null result, although IsAssigned
    // is true for it. CanAssignTo then treats the assignee as free to join another assignment.
    const auto found = _currentAssignments.find(assignmentId);
    if (found == _currentAssignments.end()) return false;
    assignment = found->second;
    return true;
}

bool AssignmentService::TryGetAssigneeSlotID(const IAssignee& assignee, int& slot) const {
    return _saveData->TryGetAssigneeSlotID(assignee.assigneeId(), slot);
}

bool AssignmentService::PassesCriteria(IAssignee& assignee) const {
    // typeid on the reference gives the object's concrete class, so a rule registered for a base
    // class or interface is not found here. A class without a rule passes.
    const auto found = _assigneeTypeCriterias.find(std::type_index(typeid(assignee)));
    return found == _assigneeTypeCriterias.end() || found->second->CanAssign(assignee);
}

bool AssignmentService::PassesGroupCriteria(std::span<IAssignee* const> assignees) {
    // Gathers the distinct classes first, so each rule is asked once per group: four members of
    // two classes lead to at most two calls. Members must not be null, which CanAssignTo checks
    // beforehand. An empty group passes.
    _cacheAssigneeTypes.clear();
    for (IAssignee* assignee : assignees) {
        const std::type_index kind(typeid(*assignee));
        if (std::find(_cacheAssigneeTypes.begin(), _cacheAssigneeTypes.end(), kind) == _cacheAssigneeTypes.end())
            _cacheAssigneeTypes.push_back(kind);
    }
    for (const std::type_index& kind : _cacheAssigneeTypes) {
        const auto found = _assigneeTypeCriterias.find(kind);
        // The whole group is asked, not only the members of this class.
        if (found != _assigneeTypeCriterias.end() && !found->second->CanAssign(assignees)) return false;
    }
    return true;
}

void AssignmentService::RemoveLink(IAssignee& assignee) {
    // The link goes before the event is raised, so listeners already find the assignee without
    // one.
    _saveData->RemoveAssigned(assignee.assigneeId());
    _onUnassigned.Publish(assignee);
}

IAssignee& AssignmentService::GetAssignee(std::string_view id) const {
    IAssignee* assignee = nullptr;
    if (!TryGetAssignee(id, assignee))
        throw Engine::ArgumentError("No assignee with the id '" + std::string(id) + "'.", "id");
    return *assignee;
}

bool AssignmentService::TryGetAssignee(std::string_view id, IAssignee*& assignee) const {
    const auto found = _allAssignees.find(std::string(id));
    assignee = found == _allAssignees.end() ? nullptr : found->second;
    return assignee != nullptr;
}

// The result is a separate list, so UnassignAllAssignees can remove links while walking it. Links
// to unknown assignees are left out.
std::vector<IAssignee*> AssignmentService::GetAssignees(const IAssignment& assignment) const {
    std::vector<IAssignee*> found;
    _saveData->IterateAssigned([&](const SerializedAssigneeData& link) {
        if (link.assignmentId != assignment.assignmentId()) return;
        const auto known = _allAssignees.find(link.assigneeId);
        if (known != _allAssignees.end()) found.push_back(known->second);
    });
    return found;
}

void AssignmentService::Reflect(Engine::TypeBuilder<AssignmentService>& t) { t.Name("AssignmentService"); }

} // namespace Vellgate::Hideout::Assignments
