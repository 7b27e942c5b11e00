#pragma once
// One goal of a challenge event, whatever its score type: the medal it
// awards, the rewards it pays when first reached and the display text of
// its target value. IChallengeEventGoalOf<T> adds the value itself.
//
// The rewards are the economy's Loot, only declared here: code that reads
// them includes "economy/Loot.h".

#include <string>
#include <vector>

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::LiveOps::Events {

class IMedal;

class IChallengeEventGoal {
public:
    virtual ~IChallengeEventGoal() = default;

    // Null when the designer left it unset (the content check refuses that).
    virtual const IMedal* medal() const = 0;
    virtual const std::vector<Economy::Loot>& rewards() const = 0;
    virtual const std::string& text() const = 0;
    // "{text} ({medal id}, {rewards joined by ','})".
    virtual std::string ToString() const = 0;

protected:
    IChallengeEventGoal() = default;
    IChallengeEventGoal(const IChallengeEventGoal&) = default;
    IChallengeEventGoal& operator=(const IChallengeEventGoal&) = default;
};

} // namespace Vellgate::LiveOps::Events
