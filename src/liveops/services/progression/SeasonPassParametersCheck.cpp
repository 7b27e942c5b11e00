/*
 * Tests the season pass data against the rules that the tier arithmetic depends on. Problems
 * collects the broken rules of all seasons in one object, and Run loads each asset of the type and
 * turns its broken rules into one content problem. An asset that cannot be loaded or breaks no
 * rule adds nothing here.
 */
#include "liveops/services/progression/SeasonPassParametersCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "liveops/services/progression/SeasonPassParameters.h"

#include <exception>
#include <memory>

namespace Vellgate::LiveOps::Progression {

namespace {

// Equal neighbours are accepted, as are tracks with no entry or a single one; only a drop in
// required XP fails.
bool IsAscending(const SeasonPassTrack& track) {
    const auto& entries = track.rewards();
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].requiredXp() < entries[i - 1].requiredXp()) return false;
    return true;
}

} // namespace

std::vector<std::string> SeasonPassParametersCheck::Problems(const SeasonPassParameters& data) {
    std::vector<std::string> problems;
    for (const SeasonParameters& season : data.seasons()) {
        const std::string city(Level::CityName(season.city()));
        if (!IsAscending(season.freeTrack())) problems.push_back(city + " _freeTrack: " + AscendingMessage);
        if (!IsAscending(season.premiumTrack())) problems.push_back(city + " _premiumTrack: " + AscendingMessage);
        const auto& bank = season.bankReward();
        if (!bank) {
            problems.push_back(city + " _bankReward: " + MissingBankMessage);
            // The rules below read the bank reward, so a season without one stops here, after its
            // tracks have been checked.
            continue;
        }
        // An equal value is refused too: a bank at 300 over a top of 300 would leave a bank step
        // of 0 XP.
        if (bank->requiredXp() <= season.GetMaxRegularTierXpRequirement())
            problems.push_back(city + " _bankReward: " + BankAboveTopMessage);
        if (bank->reward().baseAmount() < 1) problems.push_back(city + " _bankReward: " + BankAmountMessage);
    }
    return problems;
}

std::vector<Engine::ContentProblem> SeasonPassParametersCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "SeasonPassParameters")) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<SeasonPassParameters> data;
        try {
            data = database.Load<SeasonPassParameters>(path);
        } catch (const std::exception&) {
            continue; // unreadable: the engine's content check names it
        }
        // The texts already carry city and field, so joining them into one message still shows
        // which season each belongs to.
        const std::vector<std::string> broken = Problems(*data);
        if (broken.empty()) continue;
        std::string message = file + ": season pass data is refused:";
        for (std::size_t i = 0; i < broken.size(); ++i)
            message += (i == 0 ? " " : "; ") + broken[i];
        problems.push_back({file, message});
    }
    return problems;
}

} // namespace Vellgate::LiveOps::Progression
