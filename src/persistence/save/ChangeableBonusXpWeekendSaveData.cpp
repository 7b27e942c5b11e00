/*
 * Keeps one timestamp per tag in a map that may not exist yet. A later set replaces the earlier
 * time.
 */
#include "persistence/save/ChangeableBonusXpWeekendSaveData.h"

namespace Vellgate::Persistence::Save {

void ChangeableBonusXpWeekendSaveData::SetTagTimestamp(LiveOps::Events::BonusXpWeekendTag tag,
                                                       Engine::DateTime timestamp) {
    if (!_data->tags) _data->tags.emplace();
    _data->tags->insert_or_assign(tag, timestamp);
}

// Returns false both when no map exists and when the tag is missing from it; timestamp then keeps
// the caller's value.
bool ChangeableBonusXpWeekendSaveData::TryGetTagTimestamp(LiveOps::Events::BonusXpWeekendTag tag,
                                                          Engine::DateTime& timestamp) const {
    if (!_data->tags) return false;
    auto it = _data->tags->find(tag);
    if (it == _data->tags->end()) return false;
    timestamp = it->second;
    return true;
}

} // namespace Vellgate::Persistence::Save
