#pragma once
// A challenge goal as designer data embeds it in the event's asset: the
// medal it awards, the rewards it pays and its target value, shown as the
// score kind shows scores (CountChallengeEventGoal: "12 345", thin spaces
// from 10000 on; TimedChallengeEventGoal: seconds as "1:15.50"). The text
// is made on first use and kept; ValidateValue forgets it, so an edited
// value shows its new text. Text form "{text} ({medal id}, {rewards})", the
// rewards in their own text form joined by ",", e.g.
// "500 (Gold, 100xCoinsReward,2xKeysReward)".
//
// Content form: "_medal" (a Medal asset), "_rewards" (a list of Loot),
// "_value".

#include "economy/Loot.h"
#include "liveops/events/IChallengeEventGoalOf.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::LiveOps::Events {

class Medal;

template <class T>
class ChallengeEventGoal : public IChallengeEventGoalOf<T> {
public:
    T value() const override { return _value; }
    const IMedal* medal() const override;
    const std::vector<Economy::Loot>& rewards() const override { return _rewards; }
    const std::string& text() const override;
    std::string ToString() const override;

    // The designer rules: a medal is set; there is at least one reward and
    // each has its kind and an amount above 0; the value is at least 0 for
    // a count, above 0 for a time.
    bool ValidateMedal() const { return _medal != nullptr; }
    bool ValidateRewards() const;
    bool ValidateValue();

    // Each score type is its own registered record, hence the name argument.
    template <class Builder>
    static void Reflect(Builder& t, std::string_view name) {
        t.Name(name)
            .Field("_medal", &ChallengeEventGoal::_medal)
            .Field("_rewards", &ChallengeEventGoal::_rewards)
            .Field("_value", &ChallengeEventGoal::_value);
    }

    Medal* _medal = nullptr;
    std::vector<Economy::Loot> _rewards;
    T _value{};

private:
    mutable std::optional<std::string> _cachedText;
};

extern template class ChallengeEventGoal<int>;
extern template class ChallengeEventGoal<float>;

} // namespace Vellgate::LiveOps::Events
