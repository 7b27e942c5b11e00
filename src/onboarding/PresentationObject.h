#pragma once
// One celebration the celebration popup shows: the reward celebrated
// (the economy, above this module, makes and reads it).

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
class IChallengeEventGoal;
} // namespace Vellgate::LiveOps::Events

namespace Vellgate::Onboarding {

class PresentationObject {
public:
    explicit PresentationObject(std::shared_ptr<const Economy::Loot> reward) : reward(std::move(reward)) {}
    virtual ~PresentationObject() = default;
    std::shared_ptr<const Economy::Loot> reward;
};

// A new highscore, shown with the wallet's coins and keys from before the
// run so the popup can count them up.
class HighscorePresentationObject final : public PresentationObject {
public:
    HighscorePresentationObject(std::shared_ptr<const Economy::Loot> reward, int coinsBeforeRun, int keysBeforeRun)
        : PresentationObject(std::move(reward)), coinsBeforeRun(coinsBeforeRun), keysBeforeRun(keysBeforeRun) {}
    int coinsBeforeRun;
    int keysBeforeRun;
};

// A better challenge medal (the reward is one of the medal's celebration
// kind): the event, the run's score as the event writes it, the goals the
// run reached first, in goal order, and the wallet's coins and keys from
// before those goals' rewards were paid, so the popup can count them up.
class ChallengeMedalPresentationObject final : public PresentationObject {
public:
    ChallengeMedalPresentationObject(std::shared_ptr<const Economy::Loot> reward,
                                     const LiveOps::Events::IChallengeEvent* challengeEvent, std::string score,
                                     std::vector<const LiveOps::Events::IChallengeEventGoal*> achievedGoals,
                                     int coinsBeforeRewards, int keysBeforeRewards)
        : PresentationObject(std::move(reward)), challengeEvent(challengeEvent), score(std::move(score)),
          achievedGoals(std::move(achievedGoals)), coinsBeforeRewards(coinsBeforeRewards),
          keysBeforeRewards(keysBeforeRewards) {}
    const LiveOps::Events::IChallengeEvent* challengeEvent;
    std::string score;
    std::vector<const LiveOps::Events::IChallengeEventGoal*> achievedGoals;
    int coinsBeforeRewards;
    int keysBeforeRewards;
};

} // namespace Vellgate::Onboarding
