#pragma once
// What the research slots need of the save: the running research of each
// slot, by its assignment id, in the hideout record.

#include "hideout/upgrades/ResearchAssignmentState.h"

#include <optional>
#include <string_view>

namespace Vellgate::Hideout {

class IHideoutResearchSaveData {
public:
    virtual ~IHideoutResearchSaveData() = default;
    // Null while the slot has no research.
    virtual const Upgrades::ResearchAssignmentState*
    GetResearchAssignmentState(std::string_view assignmentId) const = 0;
    // None removes the entry.
    virtual void SetResearchAssignmentState(std::string_view assignmentId,
                                            std::optional<Upgrades::ResearchAssignmentState> state) = 0;
};

} // namespace Vellgate::Hideout
