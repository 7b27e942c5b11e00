#pragma once
// The challenge features' wrapper over their per-challenge map of the
// user-data tree (one map per challenge kind, keyed by challenge id).

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "liveops/events/ChallengeEventSaveData.h"
#include "persistence/ChangeableData.h"

namespace Vellgate::LiveOps::Events {

template <class TScore>
class ChangeableChallengeEventSaveData
    : public Persistence::ChangeableData<Engine::OrderedMap<std::string, ChallengeEventSaveData<TScore>>> {
public:
    using Map = Engine::OrderedMap<std::string, ChallengeEventSaveData<TScore>>;

    // The stored state of the challenge, or null when it has none yet.
    ChallengeEventSaveData<TScore>* Find(std::string_view challengeId) {
        auto it = this->_data->find(std::string(challengeId));
        return it == this->_data->end() ? nullptr : &it->second;
    }
    // The stored state of the challenge, created empty on first use.
    ChallengeEventSaveData<TScore>& GetOrAdd(std::string_view challengeId) {
        return (*this->_data)[std::string(challengeId)];
    }
    Map& challenges() { return *this->_data; }
};

} // namespace Vellgate::LiveOps::Events
