/*
 * Judges bonus event assets in two layers: one collects the broken rules of a loaded asset as
 * texts, the other walks the content database and folds those texts into one problem per asset.
 * Nothing is thrown for a broken rule, so a single run reports them all.
 */
#include "liveops/services/events/BonusEventDataCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "liveops/services/events/BonusEventData.h"

#include <exception>
#include <memory>
#include <set>

namespace Vellgate::LiveOps::Events {

std::vector<std::string> BonusEventDataCheck::Problems(const BonusEventData& data) {
    std::vector<std::string> problems;
    const auto& tiers = data.rewards();
    if (static_cast<int>(tiers.size()) != TierCount)
        problems.push_back("_rewards: there must be exactly " + std::to_string(TierCount) + " tiers, found " +
                           std::to_string(tiers.size()));
    std::set<std::string> seen;
    // Runs even when the count is wrong. An empty id never enters the set, so two tiers without
    // ids are each reported as lacking one; for ids A, B, A only _rewards[2] is reported.
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string& id = tiers[i].id();
        if (id.empty()) problems.push_back("_rewards[" + std::to_string(i) + "]._id: the tier has no id");
        else if (!seen.insert(id).second)
            problems.push_back("_rewards[" + std::to_string(i) + "]._id: the id " + id + " is used by another tier");
    }
    if (!data.conditionToProgress())
        problems.push_back(std::string("_conditionToProgress: ") + MissingConditionMessage);
    return problems;
}

std::vector<Engine::ContentProblem> BonusEventDataCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "BonusEventData")) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<BonusEventData> data;
        try {
            data = database.Load<BonusEventData>(path);
        } catch (const std::exception&) {
            continue; // unreadable: the engine's content check names it
        }
        const std::vector<std::string> broken = Problems(*data);
        if (broken.empty()) continue;
        // Rules are joined with "; " after the first, so an asset with three broken rules still
        // gives one entry.
        std::string message = file + ": bonus event data " + data->id() + " is refused:";
        for (std::size_t i = 0; i < broken.size(); ++i)
            message += (i == 0 ? " " : "; ") + broken[i];
        problems.push_back({file, message});
    }
    return problems;
}

} // namespace Vellgate::LiveOps::Events
