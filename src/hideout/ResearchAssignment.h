#pragma once
// A research slot as the assignment service knows it: its id is the slot
// data's, its running research (level, start) is kept in the save's
// hideout record under that id. It takes any research assignee and lets it
// go only while no research is saved, so a started research holds its
// character until it is claimed.
//
// Fails: a null save is an ArgumentNullError("save").

#include "hideout/IResearchAssignee.h"
#include "hideout/ResearchAssignmentData.h"
#include "hideout/assignments/IAssignmentOf.h"
#include "hideout/upgrades/ResearchAssignmentState.h"

#include <memory>
#include <optional>

namespace Vellgate::Hideout {

class IHideoutResearchSaveData;

class ResearchAssignment final : public Assignments::IAssignmentOf<IResearchAssignee> {
public:
    ResearchAssignment(const ResearchAssignmentData& data, std::shared_ptr<IHideoutResearchSaveData> save);

    const ResearchAssignmentData& data() const { return *_data; }
    const std::string& assignmentId() const override { return _data->id(); }
    // Null while the slot has no research.
    const Upgrades::ResearchAssignmentState* state() const;
    // None removes the saved research.
    void setState(std::optional<Upgrades::ResearchAssignmentState> state);

    bool Loaded(std::span<IResearchAssignee* const>) override { return true; }
    bool CanAssign(IResearchAssignee&) override { return true; }
    bool CanUnassign(IResearchAssignee&) override { return state() == nullptr; }
    void Assigned(IResearchAssignee&) override {}
    void Unassigned(IResearchAssignee&) override {}

private:
    const ResearchAssignmentData* _data;
    std::shared_ptr<IHideoutResearchSaveData> _save;
};

} // namespace Vellgate::Hideout
