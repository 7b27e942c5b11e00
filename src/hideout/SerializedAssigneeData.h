#pragma once
// One assignment link: which crew member or robot works on which
// assignment, in which slot. Stored in the hideout record per assignee id.
// Text form "assigneeId:<id>, assignmentId:<id>".

#include <string>

namespace Vellgate::Hideout {

struct SerializedAssigneeData {
    std::string assigneeId;
    std::string assignmentId;
    int slotIndex = 0;

    std::string ToString() const { return "assigneeId:" + assigneeId + ", assignmentId:" + assignmentId; }

    friend bool operator==(const SerializedAssigneeData&, const SerializedAssigneeData&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SerializedAssigneeData")
            .Field("assigneeId", &SerializedAssigneeData::assigneeId)
            .Field("assignmentId", &SerializedAssigneeData::assignmentId)
            .Field("slotIndex", &SerializedAssigneeData::slotIndex);
    }
};

} // namespace Vellgate::Hideout
