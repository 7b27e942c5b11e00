/*
 * Load-time checks for the research room's asset and for a research slot's asset. Each check stops
 * at the first bad field by throwing InvalidDataError with that field's name, so one load reports
 * one fault. The two work independently: the room check does not look into the slots its list
 * points to.
 */
#include "hideout/ResearchRoomData.h"

#include "engine/base/Errors.h"

#include <string>

namespace Vellgate::Hideout {

void ResearchRoomData::CheckLoaded(const ResearchRoomData& data) {
    RequireLevels(data._upgrades.size());
    // The negated comparison also refuses NaN, which a test for <= 0 would let through. The index
    // is zero-based: a multiplier of 0 in the second record is reported as _upgrades[1].
    for (std::size_t level = 0; level < data._upgrades.size(); ++level)
        if (!(data._upgrades[level]._researchTimeMultiplier > 0.0f))
            throw Engine::InvalidDataError("_upgrades[" + std::to_string(level) +
                                           "]._researchTimeMultiplier: must be above 0");
}

void ResearchAssignmentData::CheckLoaded(const ResearchAssignmentData& data) {
    if (data._id.empty()) throw Engine::InvalidDataError("_id: must name the research slot");
    if (data._levels.empty()) throw Engine::InvalidDataError("_levels: must hold at least one entry");
    if (!data._bonusBlueprintType) throw Engine::InvalidDataError("_bonusBlueprintType: must name a reward kind");
    for (std::size_t level = 0; level < data._levels.size(); ++level) {
        const std::string entry = "_levels[" + std::to_string(level) + "]";
        const ResearchAssignmentLevel& row = data._levels[level];
        if (!(row._researchHours > 0.0f)) throw Engine::InvalidDataError(entry + "._researchHours: must be above 0");
        // The reward kind is tested before its amount, so an entry lacking both is reported for
        // the kind.
        if (!row._alternativeReward._parameters)
            throw Engine::InvalidDataError(entry + "._alternativeReward: must name a reward kind");
        if (row._alternativeReward._amount < 1)
            throw Engine::InvalidDataError(entry + "._alternativeReward._amount: must be at least 1");
    }
}

} // namespace Vellgate::Hideout
