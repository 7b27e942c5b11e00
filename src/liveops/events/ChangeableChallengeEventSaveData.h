#pragma once
// The save game's wrapper over one challenge kind's map of the user-data
// tree (timeTrialChallengeEvents, hackBallChallengeEvents or
// goldRushChallengeEvents): event id (the id of the event's data asset) to
// its record.
//
// GetEventSaveData is a read that writes: the first look-up of an id adds a
// default record under it, so the next save of the game holds the event
// even when the player has only looked at it. The event relies on that to
// hand out a record it can change in place; the records of the three kinds
// never mix.

#include "engine/base/OrderedMap.h"
#include "liveops/events/ChallengeEventSaveData.h"
#include "persistence/ChangeableData.h"

#include <string>
#include <string_view>

namespace Vellgate::LiveOps::Events {

template <class TScore>
class ChangeableChallengeEventSaveData
    : public Persistence::ChangeableData<Engine::OrderedMap<std::string, ChallengeEventSaveData<TScore>>> {
public:
    using Map = Engine::OrderedMap<std::string, ChallengeEventSaveData<TScore>>;

    // The record stored under the id, added with the defaults when there is
    // none. Valid until the map next gains a record or is reloaded.
    ChallengeEventSaveData<TScore>& GetEventSaveData(std::string_view eventId) {
        return (*this->_data)[std::string(eventId)];
    }
};

} // namespace Vellgate::LiveOps::Events
