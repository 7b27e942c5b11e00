/*
 * Checks four kinds of progression data against their designer rules and reports the broken ones
 * as content problems. Each Problems overload inspects one loaded object and returns a text per
 * broken rule, with an empty list meaning the data passes. Run passes each asset type through
 * CheckAll, which loads the assets, calls the overload matching the type and folds the texts of
 * one asset into a single problem. The overloads touch no database, so they can also be called on
 * data built in memory.
 */
#include "liveops/services/progression/ProgressionRewardsCheck.h"

#include "economy/CoinLootParameters.h"
#include "economy/LootParameters.h"
#include "engine/assets/AssetDatabase.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/services/progression/DailyGiftLootTable.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/services/progression/SinglePlayerLeaderboardData.h"

#include <algorithm>
#include <optional>
#include <set>

namespace Vellgate::LiveOps::Progression {

std::vector<std::string> ProgressionRewardsCheck::Problems(const PlayersJourneyParameters& road) {
    std::vector<std::string> problems;
    // Declared outside the chapter loop so that an id repeated in a later chapter is caught too,
    // not just one repeated within a chapter.
    std::set<std::string> ids;
    for (std::size_t c = 0; c < road._chapters.size(); ++c) {
        const auto& rewards = road._chapters[c]._chapterRewards;
        // The index in the text counts from 0, so "chapter 2" is the third chapter of the road.
        if (rewards.empty()) problems.push_back("chapter " + std::to_string(c) + ": " + EmptyChapterMessage);
        for (const PlayersJourneyLoot& reward : rewards)
            if (!ids.insert(reward.id()).second) problems.push_back(reward.id() + ": " + RepeatedIdMessage);
    }
    return problems;
}

std::vector<std::string> ProgressionRewardsCheck::Problems(const SinglePlayerLeaderboardData& leaderboard) {
    const auto& entries = leaderboard.leaderboard();
    if (entries.empty()) return {std::string("leaderboard: ") + EmptyLeaderboardMessage};
    std::vector<std::string> problems;
    // Compares each entry with the one before it and names the lower one. Equal scores break the
    // rule as well: 500, 300, 300 reports the third entry only.
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].score >= entries[i - 1].score)
            problems.push_back(entries[i].identifier() + ": " + DescendingMessage);
    // A reward without parameters passes this rule; the cast refuses only parameters that are
    // present and neither CoinLootParameters nor a type derived from it.
    for (const SinglePlayerLeaderboardEntry& entry : entries)
        if (const Economy::LootParameters* kind = entry.reward.parameters();
            kind && !dynamic_cast<const Economy::CoinLootParameters*>(kind))
            problems.push_back(entry.identifier() + ": " + CoinRewardMessage);
    return problems;
}

std::vector<std::string> ProgressionRewardsCheck::Problems(const DroneDeliveryData& delivery) {
    std::vector<std::string> problems;
    if (delivery.TooManyRewardTypes()) problems.push_back(TooManyRewardTypesMessage);
    if (delivery.TooFewRewardTypes()) problems.push_back(TooFewRewardTypesMessage);
    // Remembers whether some set pays out, so that a missing fallback reward is reported once for
    // the delivery rather than once per set.
    bool rewarded = false;
    for (std::size_t i = 0; i < delivery.rewardTypesBlueprintCount.size(); ++i) {
        const DroneDeliveryRewardSet& set = delivery.rewardTypesBlueprintCount[i];
        // A set that pays nothing needs no fallback, so its fallback amount is not examined.
        if (set.rewardAmount < 1) continue;
        rewarded = true;
        if (set.fallBackRewardAmount < 1)
            problems.push_back("reward set " + std::to_string(i) + ": " + FallbackAmountMessage);
    }
    if (rewarded && !delivery.fallBackReward) problems.push_back(FallbackRewardMessage);
    return problems;
}

std::vector<std::string> ProgressionRewardsCheck::Problems(const DailyGiftLootTable& table) {
    std::vector<std::string> problems;
    // An entry counts when it has either loot parameters or a nested table. The result holds for
    // the whole table, so a table without such an entry gets all seven weekdays reported.
    const bool anyEntry = std::any_of(table.entries().begin(), table.entries().end(), [](const auto& entry) {
        return entry.lootParameters() != nullptr || entry.lootTable() != nullptr;
    });
    for (int weekday = 0; weekday < 7; ++weekday) {
        // A weekday fails both when no budget is given and when the budget is zero or negative;
        // the empty optional is tested before it is read.
        const std::optional<int> budget = table.BudgetOf(weekday);
        if (!anyEntry || !budget || *budget <= 0)
            problems.push_back("weekday " + std::to_string(weekday) + ": " + EmptyWeekdayMessage);
    }
    return problems;
}

namespace {

// T selects the Problems overload and the type to load, while type is the name used to look up the
// asset paths, so the two must describe the same class. The what text only ends up in the message.
template <class T>
void CheckAll(Engine::AssetDatabase& database, const char* type, const char* what,
              std::vector<Engine::ContentProblem>& problems) {
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, type)) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<T> data;
        try {
            data = database.Load<T>(path);
        } catch (const std::exception&) {
            // Skipping here keeps one unreadable asset from ending the check of the remaining
            // ones.
            continue; // unreadable: the engine's content check names it
        }
        const std::vector<std::string> broken = ProgressionRewardsCheck::Problems(*data);
        if (broken.empty()) continue;
        std::string message = file + ": " + what + " is refused:";
        // The first rule follows the colon after a space and later ones after a semicolon, giving
        // "refused: first; second".
        for (std::size_t i = 0; i < broken.size(); ++i)
            message += (i == 0 ? " " : "; ") + broken[i];
        problems.push_back({file, message});
    }
}

} // namespace

std::vector<Engine::ContentProblem> ProgressionRewardsCheck::Run(Engine::AssetDatabase& database) {
    // One list is handed through the calls below, so the problems come out grouped by asset type
    // in call order.
    std::vector<Engine::ContentProblem> problems;
    CheckAll<PlayersJourneyParameters>(database, "PlayersJourneyParameters", "players journey road", problems);
    CheckAll<SinglePlayerLeaderboardData>(database, "SinglePlayerLeaderboardData", "single-player leaderboard",
                                          problems);
    CheckAll<DroneDeliveryData>(database, "DroneDeliveryData", "drone delivery", problems);
    CheckAll<DailyGiftLootTable>(database, "DailyGiftLootTable", "daily gift table", problems);
    return problems;
}

} // namespace Vellgate::LiveOps::Progression
