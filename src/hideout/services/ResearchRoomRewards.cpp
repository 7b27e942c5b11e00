/*
 * Draws research rewards and carries them through to the player. RollRobot and RollBonus only
 * choose; CheckPayout and Payout turn the choice into loot; Celebrate shows it and pays nothing.
 * The object keeps no state between calls beyond its dependencies, so a caller must hold the drawn
 * reward and pass it to each later step.
 */
#include "hideout/services/ResearchRoomRewards.h"

#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "crew/robots/RobotParameterStore.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/Loot.h"
#include "economy/RobotLootParameters.h"
#include "engine/base/Random.h"
#include "hideout/IColorAffinity.h"
#include "hideout/IResearchAssignee.h"

namespace Vellgate::Hideout::Services {

namespace {

Economy::Loot AsLoot(const ResearchReward& reward) { return Economy::Loot(reward.parameters(), reward.amount()); }

} // namespace

ResearchRoomRewards::ResearchRoomRewards(Dependencies dependencies) : _d(std::move(dependencies)) {}

std::optional<ResearchReward> ResearchRoomRewards::RollRobot(const IResearchAssignee& character, int maxStars) {
    std::shared_ptr<Crew::Robots::RobotParameterStore> store = _d.robots ? _d.robots() : nullptr;
    if (!store) return std::nullopt;
    const auto* coloured = dynamic_cast<const IColorAffinity*>(&character);
    const ColorAffinity* colour = coloured ? coloured->colorAffinity() : nullptr;
    const std::vector<Economy::Loot> rolled = store->dynamicRobotLootTable().Roll(
        [colour, maxStars](const Economy::FixedAmountLootTableEntry& entry) {
            const auto* robot = dynamic_cast<const Economy::RobotLootParameters*>(entry.lootParameters());
            if (!robot || !robot->robotType() || !entry.includeInRoll()) return false;
            // Affinities are compared by address, so a character without one, whose colour is
            // null, matches only robots without one.
            if (robot->robotType()->colorAffinity() != colour) return false;
            const auto* levels = robot->robotType()->levelsInfo();
            if (!levels || levels->count() == 0) return false;
            // Integer division drops the remainder: with 10 levels per evolution, a highest level
            // of 35 rates 3 stars, which passes for maxStars 3 and fails for 2.
            return maxStars >=
                   levels->GetMaxLevel(levels->count()) / Crew::Robots::RobotParameterStore::LevelsForEvolution;
        },
        1);
    if (rolled.empty()) return std::nullopt;
    return ResearchReward{rolled.front().parameters(), rolled.front().baseAmount()};
}

int ResearchRoomRewards::RollBonus(int min, int maxExclusive) {
    // An empty range returns min without drawing; min 2 and maxExclusive 5 can yield 2, 3 or 4.
    if (maxExclusive <= min) return min;
    Engine::Random& random = _d.random ? *_d.random : Engine::Random::shared();
    return random.Range(min, maxExclusive);
}

void ResearchRoomRewards::CheckPayout(const ResearchReward& reward) { AsLoot(reward).CheckPayout(); }

void ResearchRoomRewards::Payout(const ResearchReward& reward, std::string_view source) {
    (void)AsLoot(reward).Payout(source);
}

void ResearchRoomRewards::Celebrate(const ResearchReward& reward, const std::optional<ResearchReward>& bonus,
                                    std::function<void()> dismissed) {
    Crew::RobotParameters* robot = nullptr;
    if (const auto* kind = dynamic_cast<const Economy::RobotLootParameters*>(reward.parameters()))
        robot = kind->robotType();
    // Does not capture this, so a celebration may run it after this object is gone; the robot is a
    // raw pointer and must still exist then. Only the main reward's robot is announced, not one in
    // the bonus.
    std::function<void()> onDismiss = [robot, robotAdded = _d.robotAdded, dismissed = std::move(dismissed)] {
        if (robot && robotAdded) robotAdded(*robot);
        if (dismissed) dismissed();
    };
    if (!_d.celebrate) {
        onDismiss();
        return;
    }
    std::vector<Economy::Loot> shown{AsLoot(reward)};
    if (bonus) shown.push_back(AsLoot(*bonus));
    _d.celebrate(std::move(shown), std::move(onDismiss));
}

} // namespace Vellgate::Hideout::Services
