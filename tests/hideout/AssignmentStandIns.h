#pragma once
// The saved assignment links in memory (in insertion order, as the save
// keeps them) and a mission assignment known by its id that takes and lets
// go of everybody, for the tests of the assignment service and of the
// assignees.

#include "engine/base/OrderedMap.h"
#include "hideout/IAssignmentsSave.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/assignments/IAssignmentOf.h"

#include <string>

namespace Vellgate::Tests {

// An assignee known by its id, unlocked, free and without stars; the kinds
// add what they provide.
class StandInAssignee : public virtual Hideout::IAssignee {
public:
    explicit StandInAssignee(std::string id) : _id(std::move(id)) {}
    const std::string& assigneeId() const override { return _id; }
    bool isUnlocked() const override { return true; }
    bool isAssignable() const override { return true; }
    int stars() const override { return 0; }
    int maxStars() const override { return 0; }

private:
    std::string _id;
};

class MemoryAssignmentsSave final : public Hideout::IAssignmentsSave {
public:
    void RemoveAssigned(std::string_view id) override { links.erase(std::string(id)); }
    void SetAssigned(std::string_view assignee, std::string_view assignment, int slot) override {
        links.insert_or_assign(std::string(assignee),
                               Hideout::SerializedAssigneeData{std::string(assignee), std::string(assignment), slot});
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
        for (const auto& [id, link] : links)
            visit(link);
    }
    Engine::OrderedMap<std::string, Hideout::SerializedAssigneeData> links;
};

class NamedAssignment final : public Hideout::Assignments::IAssignmentOf<Hideout::IMissionAssignee> {
public:
    explicit NamedAssignment(std::string id) : _id(std::move(id)) {}
    const std::string& assignmentId() const override { return _id; }
    bool Loaded(std::span<Hideout::IMissionAssignee* const>) override { return true; }
    bool CanAssign(Hideout::IMissionAssignee&) override { return true; }
    bool CanUnassign(Hideout::IMissionAssignee&) override { return true; }
    void Assigned(Hideout::IMissionAssignee&) override {}
    void Unassigned(Hideout::IMissionAssignee&) override {}

private:
    std::string _id;
};

} // namespace Vellgate::Tests
