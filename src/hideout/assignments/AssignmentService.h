#pragma once
// The one record of who works where in the hideout. Each assignee (crew
// character or robot, by id) has at most one link, kept in the save
// (IAssignmentsSave): its assignment's id and its slot. The assignments in
// play (missions, research slots, the vault hacking) register here; a link
// counts as the assignee's current assignment only while its assignment is
// registered. The typed operations are a facade over one untyped store of
// registrations keyed by their assignee kind (IAssignment::assigneeKind),
// so an assignment is handed back as an IAssignmentOf<T> only for its own T.
//
// Rules per concrete assignee class (IAssigneeTypeCriteria; for characters,
// one assignable character must stay free) apply to every check. At
// start-up, once every assignment has registered, ValidateAssignees drops
// links to assignments or assignees that no longer exist (silently); a
// registered assignment that refuses its saved assignees (Loaded false)
// releases them through the ordinary unassign, events included.
//
// Events (raised inside the call): onAssigned(assignee) after every assign,
// onUnassigned(assignee) after every unassign.
//
// Fails: a null save is an ArgumentNullError("saveGame"). Registering a
// second assignment under a registered id is logged at error level
// ("Duplicate assignment for id '{0}', skipping registration of {1}") and
// skipped. GetAssignee of an id the service does not know is an
// ArgumentError ("id"), GetAssignee<T> of an assignee of another kind an
// InvalidCastError; the TryGet forms answer false instead. A group TryAssign
// with fewer slots than assignees answers false and changes nothing.

#include "engine/base/Errors.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "hideout/IAssignee.h"
#include "hideout/IAssignmentsSave.h"
#include "hideout/assignments/IAssigneeTypeCriteria.h"
#include "hideout/assignments/IAssignmentOf.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout::Assignments {

class AssignmentService {
public:
    // A later assignee with an earlier one's id replaces it.
    AssignmentService(std::shared_ptr<IAssignmentsSave> saveGame, std::vector<IAssignee*> allAssignees);
    AssignmentService(const AssignmentService&) = delete;
    AssignmentService& operator=(const AssignmentService&) = delete;

    Engine::EventView<IAssignee&> onAssigned() { return _onAssigned.view(); }
    Engine::EventView<IAssignee&> onUnassigned() { return _onUnassigned.view(); }

    // Null is ignored; the same object again changes nothing. Once stored,
    // the assignment is handed its linked assignees of kind T.
    template <class T>
    void Register(IAssignmentOf<T>* assignment) {
        if (!StoreRegistration(assignment)) return;
        const std::vector<T*> linked = GetAssignees<T>(*assignment);
        if (assignment->Loaded(std::span<T* const>(linked))) return;
        for (T* assignee : linked)
            TryUnassign<T>(*assignee, assignment);
    }
    template <class T>
    void Register(std::span<IAssignmentOf<T>* const> assignments) {
        for (IAssignmentOf<T>* assignment : assignments)
            Register<T>(assignment);
    }
    // Releases the assignment's assignees first, while it is still registered.
    template <class T>
    void Deregister(IAssignmentOf<T>* assignment) {
        if (!assignment) return;
        UnassignAllAssignees<T>(*assignment);
        RemoveRegistration(*assignment);
    }
    // The rule for assignees whose concrete class is T (replacing).
    template <class T>
    void RegisterAssigneeTypeCriteria(std::shared_ptr<IAssigneeTypeCriteria> criteria) {
        _assigneeTypeCriterias.insert_or_assign(std::type_index(typeid(T)), std::move(criteria));
    }

    // Drops every saved link whose assignment is not registered or whose
    // assignee is not known; no callback, no event.
    void ValidateAssignees();

    // An assignment of that id is registered.
    bool IsRegistered(const std::string& assignmentId) const { return _currentAssignments.contains(assignmentId); }
    // A saved link exists (its assignment need not be registered).
    bool IsAssigned(std::string_view assigneeId) const;
    bool IsAssigned(const IAssignee& assignee) const { return IsAssigned(assignee.assigneeId()); }
    // The registered assignment of the assignee's saved link; false and
    // null when it has none.
    bool TryGetAssignment(const IAssignee& assignee, IAssignment*& assignment) const;
    template <class T>
    bool TryGetAssignment(const T& assignee, IAssignmentOf<T>*& assignment) const {
        assignment = nullptr;
        IAssignment* found = nullptr;
        if (!TryGetAssignment(static_cast<const IAssignee&>(assignee), found) || found->assigneeKind() != typeid(T))
            return false;
        assignment = static_cast<IAssignmentOf<T>*>(found);
        return true;
    }
    // The saved slot; false and −1 when the assignee has no link.
    bool TryGetAssigneeSlotID(const IAssignee& assignee, int& slot) const;

    // The assignee may join the assignment: it is on no other registered
    // assignment, the assignment accepts it, and its class's rule allows it.
    template <class T>
    bool CanAssignTo(T& assignee, IAssignmentOf<T>& assignment) {
        IAssignment* current = nullptr;
        if (TryGetAssignment(static_cast<const IAssignee&>(assignee), current) && current != &assignment) return false;
        if (!assignment.CanAssign(assignee)) return false;
        return PassesCriteria(assignee);
    }
    // Every member passes alone, and the rule of each member's class allows
    // the whole group.
    template <class T>
    bool CanAssignTo(std::span<T* const> assignees, IAssignmentOf<T>& assignment) {
        for (T* assignee : assignees)
            if (!assignee || !CanAssignTo(*assignee, assignment)) return false;
        _groupScratch.assign(assignees.begin(), assignees.end());
        return PassesGroupCriteria(_groupScratch);
    }
    // Without checks: the link (replacing any earlier one), Assigned, onAssigned.
    template <class T>
    void Assign(T& assignee, IAssignmentOf<T>& assignment, int slotIndex) {
        _saveData->SetAssigned(assignee.assigneeId(), assignment.assignmentId(), slotIndex);
        assignment.Assigned(assignee);
        _onAssigned.Publish(assignee);
    }
    template <class T>
    bool TryAssign(T& assignee, IAssignmentOf<T>& assignment, int slotIndex) {
        if (!CanAssignTo(assignee, assignment)) return false;
        Assign(assignee, assignment, slotIndex);
        return true;
    }
    // All or nothing: member i goes to slotIndices[i].
    template <class T>
    bool TryAssign(std::span<T* const> assignees, IAssignmentOf<T>& assignment, std::span<const int> slotIndices) {
        if (slotIndices.size() < assignees.size()) return false;
        if (!CanAssignTo(assignees, assignment)) return false;
        for (std::size_t i = 0; i < assignees.size(); ++i)
            Assign(*assignees[i], assignment, slotIndices[i]);
        return true;
    }
    // Releases the assignee from its registered assignment of kind T, if any.
    template <class T>
    bool TryUnassign(T& assignee) {
        IAssignmentOf<T>* current = nullptr;
        TryGetAssignment(assignee, current);
        return TryUnassign<T>(assignee, current);
    }
    // With an assignment: refused (false, no change) while it cannot let the
    // assignee go, else told. Either way the saved link goes and onUnassigned
    // is raised.
    template <class T>
    bool TryUnassign(T& assignee, IAssignmentOf<T>* assignment) {
        if (assignment) {
            if (!assignment->CanUnassign(assignee)) return false;
            assignment->Unassigned(assignee);
        }
        RemoveLink(assignee);
        return true;
    }
    template <class T>
    void UnassignAllAssignees(IAssignmentOf<T>& assignment) {
        for (T* assignee : GetAssignees<T>(assignment))
            TryUnassign<T>(*assignee);
    }

    IAssignee& GetAssignee(std::string_view id) const;
    template <class T>
    T& GetAssignee(std::string_view id) const {
        T* typed = dynamic_cast<T*>(&GetAssignee(id));
        if (!typed) throw Engine::InvalidCastError("The assignee '" + std::string(id) + "' is of another kind.");
        return *typed;
    }
    // False and null for an id the service does not know.
    bool TryGetAssignee(std::string_view id, IAssignee*& assignee) const;
    template <class T>
    bool TryGetAssignee(std::string_view id, T*& assignee) const {
        IAssignee* found = nullptr;
        assignee = TryGetAssignee(id, found) ? dynamic_cast<T*>(found) : nullptr;
        return assignee != nullptr;
    }
    // The known assignees of kind T, in the order they were given.
    template <class T>
    std::vector<T*> GetAssignees() const {
        std::vector<T*> found;
        for (const auto& [id, assignee] : _allAssignees)
            if (T* typed = dynamic_cast<T*>(assignee)) found.push_back(typed);
        return found;
    }
    // The known assignees linked to the assignment, in the save's order.
    std::vector<IAssignee*> GetAssignees(const IAssignment& assignment) const;
    template <class T>
    std::vector<T*> GetAssignees(const IAssignmentOf<T>& assignment) const {
        std::vector<T*> found;
        for (IAssignee* assignee : GetAssignees(static_cast<const IAssignment&>(assignment)))
            if (T* typed = dynamic_cast<T*>(assignee)) found.push_back(typed);
        return found;
    }

    static void Reflect(Engine::TypeBuilder<AssignmentService>& t);

private:
    // True when the assignment was stored now.
    bool StoreRegistration(IAssignment* assignment);
    void RemoveRegistration(const IAssignment& assignment);
    bool PassesCriteria(IAssignee& assignee) const;
    bool PassesGroupCriteria(std::span<IAssignee* const> assignees);
    void RemoveLink(IAssignee& assignee);

    Engine::Event<IAssignee&> _onAssigned;
    Engine::Event<IAssignee&> _onUnassigned;
    std::shared_ptr<IAssignmentsSave> _saveData;
    Engine::OrderedMap<std::string, IAssignment*> _currentAssignments;
    Engine::OrderedMap<std::string, IAssignee*> _allAssignees;
    std::map<std::type_index, std::shared_ptr<IAssigneeTypeCriteria>> _assigneeTypeCriterias;
    // Scratch of the group checks, reused.
    std::vector<IAssignee*> _groupScratch;
    std::vector<std::type_index> _cacheAssigneeTypes;
};

} // namespace Vellgate::Hideout::Assignments
