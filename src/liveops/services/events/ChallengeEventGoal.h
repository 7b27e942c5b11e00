#pragma once
// The base of a challenge goal as designer data embeds it in the event's
// asset: the medal it awards and the rewards it pays; the score kinds add
// the value and its display text (CountChallengeEventGoal,
// TimedChallengeEventGoal). Text form "{text} ({medal id}, {rewards})", the
// rewards in their own text form joined by ",", e.g.
// "500 (Gold, 100xCoinsReward,2xKeysReward)".
//
// Content form: "_medal" (a Medal asset), "_rewards" (a list of Loot),
// then the kind's "_value".

#include "liveops/events/IChallengeEventGoalOf.h"

#include "economy/Loot.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::LiveOps::Events {

class Medal;

template <class T>
class ChallengeEventGoal : public IChallengeEventGoalOf<T> {
public:
    const IMedal* medal() const override;
    const std::vector<Economy::Loot>& rewards() const override { return _rewards; }
    std::string ToString() const override;

    // The designer rules: a medal is set; there is at least one reward and
    // each has its kind and an amount above 0.
    bool ValidateMedal() const { return _medal != nullptr; }
    bool ValidateRewards() const;

    // Each score type is its own registered record, hence the name argument.
    template <class Builder>
    static void Reflect(Builder& t, std::string_view name) {
        t.Name(name)
            .Field("_medal", &ChallengeEventGoal::_medal)
            .Field("_rewards", &ChallengeEventGoal::_rewards);
    }

    Medal* _medal = nullptr;
    std::vector<Economy::Loot> _rewards;
};

extern template class ChallengeEventGoal<int>;
extern template class ChallengeEventGoal<float>;

} // namespace Vellgate::LiveOps::Events
