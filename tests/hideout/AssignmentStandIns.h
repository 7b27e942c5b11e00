#pragma once
// The saved assignment links in memory and an assignment known by its id
// alone, for the tests of the assignment service and of the assignees.

#include "hideout/IAssignmentsSave.h"
#include "hideout/assignments/IAssignment.h"

#include <map>
#include <string>

namespace Vellgate::Tests {

class MemoryAssignmentsSave final : public Hideout::IAssignmentsSave {
public:
    void RemoveAssigned(std::string_view id) override { links.erase(std::string(id)); }
    void SetAssigned(std::string_view assignee, std::string_view assignment, int slot) override {
        links[std::string(assignee)] = {std::string(assignee), std::string(assignment), slot};
    }
    bool TryGetAssignment(std::string_view assignee, std::string& assignment) const override {
        const auto found = links.find(std::string(assignee));
        assignment = found == links.end() ? std::string() : found->second.assignmentId;
        return found != links.end();
    }
    bool TryGetAssigneeSlotID(std::string_view assignee, int& slot) const override {
        const auto found = links.find(std::string(assignee));
        slot = found == links.end() ? -1 : found->second.slotIndex;
        return found != links.end();
    }
    void IterateAssigned(const std::function<void(const Hideout::SerializedAssigneeData&)>& visit) const override {
        for (const auto& [id, link] : links) visit(link);
    }
    std::map<std::string, Hideout::SerializedAssigneeData> links;
};

class NamedAssignment final : public Hideout::Assignments::IAssignment {
public:
    explicit NamedAssignment(std::string id) : _id(std::move(id)) {}
    const std::string& assignmentId() const override { return _id; }

private:
    std::string _id;
};

} // namespace Vellgate::Tests
