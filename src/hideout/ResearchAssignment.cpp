/*
 * Ties a slot's data to the save, looking the research up by the slot's id on every call and
 * caching nothing.
 */
#include "hideout/ResearchAssignment.h"

#include "engine/base/Errors.h"
#include "hideout/IHideoutResearchSaveData.h"

namespace Vellgate::Hideout {

// Keeps the address of the data, not a copy, so the data must outlive the assignment.
ResearchAssignment::ResearchAssignment(const ResearchAssignmentData& data,
                                       std::shared_ptr<IHideoutResearchSaveData> save)
    : _data(&data), _save(std::move(save)) {
    if (!_save) throw Engine::ArgumentNullError("save");
}

const Upgrades::ResearchAssignmentState* ResearchAssignment::state() const {
    return _save->GetResearchAssignmentState(_data->id());
}

void ResearchAssignment::setState(std::optional<Upgrades::ResearchAssignmentState> state) {
    _save->SetResearchAssignmentState(_data->id(), std::move(state));
}

} // namespace Vellgate::Hideout
