#pragma once
// The research room's rewards over the economy and the robots (the room
// sits below both). The robot roll is one pick by weight over the robots'
// research table among the robots that may still be paid (not unlocked
// yet) of the character's colour affinity whose star rating at their last
// evolution (its highest level ÷ 10, remainder dropped) is within the
// level entry's stars. The bonus roll is the engine's integer random with
// an exclusive maximum. Rewards are paid as loot; the celebration and the
// robot-added notice are handed over as functions (the UI sits above).
//
// Fails: a reward without a kind or of an amount below 1 is refused by the
// loot (CheckPayout and Payout throw); without a celebration the dismiss
// action still runs, after the robot-added notice.

#include "engine/reflect/Provider.h"
#include "hideout/IResearchRewards.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Random;
}
namespace Vellgate::Economy {
class Loot;
}
namespace Vellgate::Crew {
class RobotParameters;
}
namespace Vellgate::Crew::Robots {
class RobotParameterStore;
}

namespace Vellgate::Hideout::Services {

class ResearchRoomRewards final : public IResearchRewards {
public:
    struct Dependencies {
        Engine::Provider<Crew::Robots::RobotParameterStore> robots;
        // The engine's shared random when null.
        Engine::Random* random = nullptr;
        // Opens the celebration of the rewards, dismissed calls the given action; may be empty.
        std::function<void(std::vector<Economy::Loot>, std::function<void()> dismissed)> celebrate;
        // Queues the robot-added notice; may be empty.
        std::function<void(Crew::RobotParameters&)> robotAdded;
    };

    explicit ResearchRoomRewards(Dependencies dependencies);

    std::optional<ResearchReward> RollRobot(const IResearchAssignee& character, int maxStars) override;
    int RollBonus(int min, int maxExclusive) override;
    void CheckPayout(const ResearchReward& reward) override;
    void Payout(const ResearchReward& reward, std::string_view source) override;
    void Celebrate(const ResearchReward& reward, const std::optional<ResearchReward>& bonus,
                   std::function<void()> dismissed) override;

private:
    Dependencies _d;
};

} // namespace Vellgate::Hideout::Services
