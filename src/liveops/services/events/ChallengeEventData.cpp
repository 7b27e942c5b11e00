/*
 * Hands out a challenge asset's goals and checks their order against medal tiers and the worst
 * value.
 */
#include "liveops/services/events/ChallengeEventData.h"

#include "liveops/events/ChallengeEventUtility.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "liveops/services/events/Medal.h"
#include "liveops/services/events/TimedChallengeEventData.h"

namespace Vellgate::LiveOps::Events {

template <class T, class TGoal>
std::span<const TGoal> ChallengeEventData<T, TGoal>::goals() const {
    // The span views the asset's own list, so it must not outlive that list or a change to it.
    return _goals ? std::span<const TGoal>(*_goals) : std::span<const TGoal>();
}

template <class T, class TGoal>
bool ChallengeEventData<T, TGoal>::ValidateGoals(const std::optional<std::vector<TGoal>>& goals,
                                                 std::string& errorMessage) const {
    // Set before any check, so only the return value tells success from failure.
    errorMessage = ValidateGoalsMessage;
    if (!goals) return false;
    T previous = _worstValue;
    for (std::size_t i = 0; i < goals->size(); ++i) {
        const TGoal& goal = (*goals)[i];
        // Index 0 must hold tier 1, index 1 tier 2; tiers 1, 3 fail at index 1.
        if (goal.medal() == nullptr || goal.medal()->tier() != static_cast<int>(i) + 1) return false;
        if (!ChallengeEventUtility::IsBetterThan(goal, previous, _descendingGoals)) return false;
        previous = goal.value();
    }
    return true;
}

template class ChallengeEventData<int, CountChallengeEventGoal>;
template class ChallengeEventData<float, TimedChallengeEventGoal>;

} // namespace Vellgate::LiveOps::Events
