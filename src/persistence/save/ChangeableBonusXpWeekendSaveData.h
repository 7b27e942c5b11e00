#pragma once
// When each marker of the bonus-XP weekend was last set.

#include "persistence/ChangeableData.h"
#include "persistence/save/BonusXpWeekendSaveData.h"

namespace Vellgate::Persistence::Save {

class ChangeableBonusXpWeekendSaveData final : public ChangeableData<BonusXpWeekendSaveData> {
public:
    // Creates the map on the first set.
    void SetTagTimestamp(LiveOps::Events::BonusXpWeekendTag tag, Engine::DateTime timestamp);
    bool TryGetTagTimestamp(LiveOps::Events::BonusXpWeekendTag tag, Engine::DateTime& timestamp) const;
};

} // namespace Vellgate::Persistence::Save
