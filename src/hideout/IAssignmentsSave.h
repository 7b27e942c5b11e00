#pragma once
// What the assignment service needs of the save: one link per assignee
// (crew member or robot) to an assignment and a slot. Assignees and
// assignments are named by their ids, the part of them that is stored.

#include "hideout/SerializedAssigneeData.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vellgate::Hideout {

class IAssignmentsSave {
public:
    virtual ~IAssignmentsSave() = default;
    virtual void RemoveAssigned(std::string_view assigneeId) = 0;
    // Replaces any earlier link of the assignee.
    virtual void SetAssigned(std::string_view assigneeId, std::string_view assignmentId, int slotIndex) = 0;
    // False (and assignmentId empty) when the assignee has no link.
    virtual bool TryGetAssignment(std::string_view assigneeId, std::string& assignmentId) const = 0;
    // False (and slot -1) when the assignee has no link.
    virtual bool TryGetAssigneeSlotID(std::string_view assigneeId, int& slot) const = 0;
    // The stored links in map order.
    virtual void IterateAssigned(const std::function<void(const SerializedAssigneeData&)>& visit) const = 0;
};

} // namespace Vellgate::Hideout
