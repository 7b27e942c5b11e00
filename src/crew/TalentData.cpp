/*
 * Validates talent data and collects the problems as text instead of stopping at the first.
 * Problems examines one asset: its tiers, their order and the entries of its talent and perk
 * lists. Check runs it on the talent data assets of the database, puts the file in front of each
 * message and gathers the listed perks. Only then does it go through the skins, because a skin's
 * perk is looked for among the perks of all talent data.
 */
#include "crew/TalentData.h"

#include "crew/CharacterSkinParameters.h"
#include "crew/Perk.h"
#include "crew/Talent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/InvariantNumber.h"

#include <algorithm>
#include <set>

namespace Vellgate::Crew {

namespace {

using Engine::InvariantNumber;

std::string Index(std::size_t i) { return "[" + InvariantNumber::ToString(static_cast<std::uint64_t>(i)) + "]"; }

// One wrapper of a list: present, its id not taken yet, its data usable.
void CheckWrapper(const BonusEffectWrapper* wrapper, const std::string& field, std::set<std::string>& ids,
                  std::vector<std::string>& problems) {
    // An empty slot has no id or data to look at, so it ends the check of this entry.
    if (!wrapper) {
        problems.push_back(field + " is empty");
        return;
    }
    const std::string id = wrapper->id();
    // insert reports false in second when the id is already in the set. The data check still runs,
    // so one entry can yield two problems.
    if (!ids.insert(id).second) problems.push_back(field + ": the id " + id + " is taken by an earlier entry");
    if (const auto problem = wrapper->DataProblem()) problems.push_back(field + " (" + id + "): " + *problem);
}

} // namespace

std::vector<std::string> TalentData::Problems() const {
    std::vector<std::string> problems;
    // One set for all tiers, so a talent id repeated in a different tier is reported too.
    std::set<std::string> talentIds;
    for (std::size_t i = 0; i < talentTiers.size(); ++i) {
        const TalentTier& tier = talentTiers[i];
        const std::string field = "talentTiers" + Index(i);
        const std::size_t count = tier.talents().size();
        if (count == 0 || count > 2)
            problems.push_back(field + "._talents holds " +
                               InvariantNumber::ToString(static_cast<std::uint64_t>(count)) +
                               " talents; a tier holds one or two");
        // Equal thresholds pass: 0, 5, 5 is accepted, while 0, 5, 3 reports talentTiers[2]. The
        // test of i comes first because the first tier has no predecessor.
        if (i > 0 && tier.pointsToUnlock() < talentTiers[i - 1].pointsToUnlock())
            problems.push_back(field + "._pointsToUnlock (" + InvariantNumber::ToString(tier.pointsToUnlock()) +
                               ") is below the tier before it (" +
                               InvariantNumber::ToString(talentTiers[i - 1].pointsToUnlock()) + ")");
        for (std::size_t j = 0; j < count; ++j)
            CheckWrapper(tier.talents()[j], field + "._talents" + Index(j), talentIds, problems);
    }
    // Perks get a set of their own, so a perk and a talent may share an id.
    std::set<std::string> perkIds;
    for (std::size_t k = 0; k < perks.size(); ++k)
        CheckWrapper(perks[k], "perks" + Index(k), perkIds, problems);
    return problems;
}

std::vector<Engine::ContentProblem> TalentData::Check(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    std::vector<const Perk*> knownPerks;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "TalentData")) {
        const std::string file = database.FileFor(path).generic_string();
        // The try block sits inside the loop, so a file that fails to load becomes one problem and
        // the next is still checked.
        try {
            const auto data = database.Load<TalentData>(path);
            for (const std::string& problem : data->Problems())
                problems.push_back({file, file + ": " + problem});
            // Not reached when the load throws, so skins using that file's perks are then reported
            // below as well.
            knownPerks.insert(knownPerks.end(), data->perks.begin(), data->perks.end());
        } catch (const std::exception& failure) {
            problems.push_back({file, failure.what()});
        }
    }
    // A skin's perk that no talent data lists is never initialised, so
    // unlocking the skin could not switch it on.
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "CharacterSkinParameters")) {
        const std::string file = database.FileFor(path).generic_string();
        try {
            const Perk* perk = database.Load<CharacterSkinParameters>(path)->playerPerk();
            // Compares addresses, not ids: a different perk object with the same id counts as
            // unlisted. A skin without a perk is accepted.
            if (perk && std::find(knownPerks.begin(), knownPerks.end(), perk) == knownPerks.end())
                problems.push_back(
                    {file, file + ": _playerPerk (" + perk->id() + ") is none of the talent data's perks"});
        } catch (const std::exception& failure) {
            problems.push_back({file, failure.what()});
        }
    }
    return problems;
}

} // namespace Vellgate::Crew
