#pragma once
// One celebration the celebration popup shows: the reward celebrated
// (the economy, above this module, makes and reads it), the content of a
// container reward, the flow and header to use instead of the reward
// kind's, and what the popup copies in from its payload before the flow is
// initialised (the real-money item paid out and a model shown instead of
// the reward's own).

#include "ui/presentation/TemplateTransformSetup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
class IChallengeEventGoal;
} // namespace Vellgate::LiveOps::Events

namespace Vellgate::Shop::Services {
class InAppItem;
}

namespace Vellgate::Onboarding {

class AbstractCelebrationFlowBase;

class PresentationObject {
public:
    PresentationObject() = default;
    explicit PresentationObject(std::shared_ptr<const Economy::Loot> reward) : reward(std::move(reward)) {}
    virtual ~PresentationObject() = default;
    std::shared_ptr<const Economy::Loot> reward;
    // Null: no content (not a container reward).
    std::optional<std::vector<std::shared_ptr<const Economy::Loot>>> subRewards;
    // A flow template (its root's flow) instead of the reward kind's.
    AbstractCelebrationFlowBase* overrideFlow = nullptr;
    std::optional<std::string> overrideHeader;
    const Shop::Services::InAppItem* inAppPayout = nullptr;
    std::optional<UI::Presentation::TemplateTransformSetup> overrideCelebrationModel;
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

// A skin unlocked with talent points: the points before and after.
class SkinPresentationObject final : public PresentationObject {
public:
    SkinPresentationObject(std::shared_ptr<const Economy::Loot> reward, int talentPointsBefore, int talentPointsAfter)
        : PresentationObject(std::move(reward)), talentPointsBefore(talentPointsBefore),
          talentPointsAfter(talentPointsAfter) {}
    int talentPointsBefore;
    int talentPointsAfter;
};

// An assignee's evolution (a new star), celebrated by its colour's
// evolution stats flow: snapshots of the assignee before and after it.
class AssigneeEvolutionPresentationObject final : public PresentationObject {
public:
    AssigneeEvolutionPresentationObject(std::shared_ptr<const Crew::IAssigneeStats> assigneeBefore,
                                        std::shared_ptr<const Crew::IAssigneeStats> assigneeAfter)
        : assigneeBefore(std::move(assigneeBefore)), assigneeAfter(std::move(assigneeAfter)) {}
    std::shared_ptr<const Crew::IAssigneeStats> assigneeBefore;
    std::shared_ptr<const Crew::IAssigneeStats> assigneeAfter;
};

} // namespace Vellgate::Onboarding
