#include "liveops/services/events/ChallengeEventGoal.h"

#include "liveops/services/events/Medal.h"

namespace Vellgate::LiveOps::Events {

template <class T>
const IMedal* ChallengeEventGoal<T>::medal() const {
    return _medal;
}

template <class T>
std::string ChallengeEventGoal<T>::ToString() const {
    std::string rewards;
    for (const Economy::Loot& reward : _rewards) {
        if (!rewards.empty()) rewards += ",";
        rewards += reward.ToString();
    }
    return this->text() + " (" + (_medal ? _medal->ToString() : std::string()) + ", " + rewards + ")";
}

template <class T>
bool ChallengeEventGoal<T>::ValidateRewards() const {
    if (_rewards.empty()) return false;
    for (const Economy::Loot& reward : _rewards)
        if (reward.parameters() == nullptr || reward.baseAmount() <= 0) return false;
    return true;
}

template class ChallengeEventGoal<int>;
template class ChallengeEventGoal<float>;

} // namespace Vellgate::LiveOps::Events
