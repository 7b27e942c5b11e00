/*
 * Loads the generator and shipped-list assets through the database and collects every problem it
 * finds instead of stopping at the first. Two passes run: one looks at each mission generator
 * alone, the other holds each shipped list against each compatibility generator. An asset that
 * fails to load is skipped in both passes, so an empty result speaks only for the assets that
 * loaded.
 */
#include "hideout/missions/MissionContentCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextTable.h"
#include "hideout/missions/CompatibilityMissionGenerator.h"
#include "hideout/missions/MissionGenerator.h"

#include <optional>
#include <set>

namespace Vellgate::Hideout::Missions {

namespace {

// The general check names a file that does not load.
template <class T>
std::shared_ptr<T> TryLoad(Engine::AssetDatabase& database, const std::string& path) {
    // Turns a load error into null so that one broken asset does not end the whole run; callers
    // must test the result.
    try {
        return database.Load<T>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Version and guid have to match within one generator: for a shipped version 2 with guid g, a
// version 1 generator holding g does not count. Several generators may share a version, so the
// search goes on after one that lacks the guid.
bool Knows(const CompatibilityMissionGenerator& compatibility, const ShippedMission& shipped) {
    for (const MissionGenerator* generator : compatibility._allGenerators) {
        if (!generator || generator->version() != shipped.version) continue;
        for (const MissionGeneratorEntry& entry : generator->entries())
            if (entry.guid == shipped.guid) return true;
    }
    return false;
}

} // namespace

std::vector<Engine::ContentProblem> MissionContentCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    std::optional<Engine::TextTable> english;
    // When the table fails to load, english stays empty and only the title checks drop out; the
    // guid checks below still run.
    try {
        english = database.LoadTextTable("en");
    } catch (const std::exception&) {
        // The localisation check reports a missing or broken table.
    }
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "MissionGenerator")) {
        const std::string file = database.FileFor(path).generic_string();
        const auto generator = TryLoad<MissionGenerator>(database, path);
        if (!generator) continue;
        std::set<std::string> guids;
        for (std::size_t i = 0; i < generator->entries().size(); ++i) {
            const MissionGeneratorEntry& entry = generator->entries()[i];
            const std::string field = file + ": _missionGenerators[" + std::to_string(i) + "].guid";
            if (!guids.insert(entry.guid).second)
                problems.push_back({file, field + ": " + entry.guid + " is used twice in this generator"});
            if (english && !english->Find(entry.titleStringID()))
                problems.push_back({file, field + ": the English texts have no key " + entry.titleStringID()});
        }
    }
    const std::vector<std::string> compatibilities =
        Engine::ContentCheck::AssetPathsOfType(database, "CompatibilityMissionGenerator");
    for (const std::string& listPath : Engine::ContentCheck::AssetPathsOfType(database, "ShippedMissionList")) {
        const std::string listFile = database.FileFor(listPath).generic_string();
        const auto list = TryLoad<ShippedMissionList>(database, listPath);
        if (!list) continue;
        // Each compatibility generator must know every shipped mission on its own: a mission
        // missing from two of them gives two problems, each filed under that compatibility asset
        // with the list position in brackets.
        for (const std::string& path : compatibilities) {
            const std::string file = database.FileFor(path).generic_string();
            const auto compatibility = TryLoad<CompatibilityMissionGenerator>(database, path);
            if (!compatibility) continue;
            for (std::size_t i = 0; i < list->_missions.size(); ++i) {
                const ShippedMission& shipped = list->_missions[i];
                if (Knows(*compatibility, shipped)) continue;
                problems.push_back({file, file + ": _allGenerators: no generator of version " +
                                              std::to_string(shipped.version) + " has the shipped entry " +
                                              shipped.guid + " (" + listFile + ": _missions[" + std::to_string(i) +
                                              "])"});
            }
        }
    }
    return problems;
}

} // namespace Vellgate::Hideout::Missions
