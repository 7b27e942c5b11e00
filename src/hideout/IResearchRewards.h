#pragma once
// What a research claim needs of the layers above the room: the robot
// roll over the robots' table, the engine's random bonus roll, the
// payouts and the celebration. The composition root hands the room one;
// a room without it claims nothing.

#include "hideout/ResearchAssignmentData.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Vellgate::Hideout {

class IResearchAssignee;

class IResearchRewards {
public:
    virtual ~IResearchRewards() = default;

    // One robot reward (amount 1) picked by weight among the robots that
    // may still be paid (not unlocked yet), of the character's colour
    // affinity, whose star rating at their last evolution is at most
    // maxStars; none when no such robot is left.
    virtual std::optional<ResearchReward> RollRobot(const IResearchAssignee& character, int maxStars) = 0;
    // An integer in [min, maxExclusive): the maximum is never drawn and
    // equal bounds give the minimum.
    virtual int RollBonus(int min, int maxExclusive) = 0;
    // Throws what paying the reward would fail with.
    virtual void CheckPayout(const ResearchReward& reward) = 0;
    // Pays the reward with the source.
    virtual void Payout(const ResearchReward& reward, std::string_view source) = 0;
    // Shows the rewards being celebrated (the bonus after the main one when
    // there is one); dismissing it queues the robot-added notice for a
    // robot reward, then calls dismissed when given.
    virtual void Celebrate(const ResearchReward& reward, const std::optional<ResearchReward>& bonus,
                           std::function<void()> dismissed) = 0;
};

} // namespace Vellgate::Hideout
