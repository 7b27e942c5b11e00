/*
 * Walks the release's art data assets and turns missing templates, out-of-range values and names
 * that lead nowhere into messages. Run calls CheckAll for one asset type after another; CheckAll
 * loads each asset of that type, hands it to the matching Problems overload and ties the messages
 * to the asset's file. The overloads collect messages instead of stopping at the first, so one run
 * can list several per asset.
 */
#include "level/art/ReleaseDataCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TextTable.h"
#include "engine/base/TextFormat.h"
#include "level/art/ArtObjectType.h"
#include "level/art/IGradientMappingPresetCollection.h"
#include "level/art/RoadArtData.h"
#include "level/art/UpdateSpecificArtData.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/art/VehicleType.h"

#include <exception>
#include <functional>

namespace Vellgate::Level::Art {

std::vector<std::string> ReleaseDataCheck::Problems(const UpdateSpecificVehicleData& vehicles) {
    std::vector<std::string> problems;
    const auto& groups = vehicles._vehicleGroups;
    // A wrong count is reported without ending the check, so the groups that are there still get
    // theirs.
    if (groups.size() != static_cast<std::size_t>(VehicleTypeCount))
        problems.push_back(Engine::Format(GroupCountMessage, static_cast<int>(groups.size())));
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t v = 0; v < groups[g].vehicleWeights.size(); ++v) {
            const auto& vehicle = groups[g].vehicleWeights[v];
            // The two tests are independent: an entry with no template and a weight of -1 yields
            // two messages. A weight of exactly 0 passes.
            if (!vehicle.vehicleTemplate)
                problems.push_back(Engine::Format(NoVehicleMessage, groups[g].name, static_cast<int>(v)));
            if (vehicle.spawnWeight < 0.0f)
                problems.push_back(Engine::Format(NegativeWeightMessage, groups[g].name, static_cast<int>(v)));
        }
    return problems;
}

std::vector<std::string> ReleaseDataCheck::Problems(const UpdateSpecificGradientData& gradients) {
    std::vector<std::string> problems;
    const IGradientMappingPresetCollection* collection = gradients.presetCollection();
    // Preset indices can't be judged without a collection, and the loop below would dereference
    // null, hence the early return. Data with neither collection nor groups passes.
    if (!collection) {
        if (!gradients.gradientGroups().empty()) problems.emplace_back(NoCollectionMessage);
        return problems;
    }
    for (const auto& group : gradients.gradientGroups())
        for (int preset : group.presets())
            if (preset < 0 || preset >= collection->presets())
                problems.push_back(Engine::Format(PresetOutsideMessage, group.name(), preset, collection->presets()));
    return problems;
}

std::vector<std::string> ReleaseDataCheck::Problems(const UpdateSpecificArtData& art) {
    std::vector<std::string> problems;
    // An art type without zone entries yields no message, as only existing entries are tested.
    for (const auto& entry : art.entries())
        for (std::size_t z = 0; z < entry.zoneEntries().size(); ++z)
            if (!entry.zoneEntries()[z].templateObject())
                problems.push_back(
                    Engine::Format(NoArtTemplateMessage, ArtObjectTypeName(entry.type()), static_cast<int>(z)));
    return problems;
}

std::vector<std::string> ReleaseDataCheck::Problems(const RoadArtData& roadArt) {
    std::vector<std::string> problems;
    const auto& worlds = roadArt.worldSettings();
    // Entries are identified by zero-based positions: the third entry in the first zone setting of
    // the second world setting is reported as world setting 1, zone setting 0, entry 2.
    for (std::size_t w = 0; w < worlds.size(); ++w)
        for (std::size_t z = 0; z < worlds[w].zoneSettings().size(); ++z) {
            const auto& entries = worlds[w].zoneSettings()[z].roadArtEntries();
            for (std::size_t e = 0; e < entries.size(); ++e)
                if (!entries[e].artTemplate())
                    problems.push_back(Engine::Format(NoRoadArtTemplateMessage, static_cast<int>(w),
                                                      static_cast<int>(z), static_cast<int>(e)));
        }
    return problems;
}

std::vector<std::string> ReleaseDataCheck::Problems(const UpdateSpecificSeasonData& season,
                                                    const Engine::AssetDatabase& database,
                                                    const Engine::TextTable& english) {
    std::vector<std::string> problems;
    // Each path travels with its field name so the message can name the field. An empty path
    // passes without a lookup.
    for (const auto& [field, path] : {std::pair{"_seasonBackgroundImage", &season._seasonBackgroundImage},
                                      std::pair{"_seasonBackgroundImageNarrow", &season._seasonBackgroundImageNarrow}})
        if (!path->empty() && !database.Exists(*path))
            problems.push_back(Engine::Format(NoTextureMessage, field, *path));
    // A season without a key passes; the table is searched only when there is one.
    if (auto key = season.seasonIntroTextKey(); key && !english.Find(*key))
        problems.push_back(Engine::Format(NoIntroTextMessage, *key));
    return problems;
}

namespace {

// The catch sits inside the loop, so an asset that throws while loading or being checked becomes
// one problem and the next asset still gets its turn. T must be given explicitly, because it can't
// be deduced from a lambda passed as a std::function.
template <class T>
void CheckAll(Engine::AssetDatabase& database, const char* type,
              const std::function<std::vector<std::string>(const T&)>& check,
              std::vector<Engine::ContentProblem>& problems) {
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, type)) {
        const std::string file = database.FileFor(path).generic_string();
        try {
            for (std::string& problem : check(*database.Load<T>(path)))
                problems.push_back({file, file + ": " + problem});
        } catch (const std::exception& failure) {
            problems.push_back({file, failure.what()});
        }
    }
}

} // namespace

std::vector<Engine::ContentProblem> ReleaseDataCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    // The generic lambda lets the asset type choose the Problems overload.
    CheckAll<UpdateSpecificVehicleData>(
        database, "UpdateSpecificVehicleData", [](const auto& d) { return Problems(d); }, problems);
    CheckAll<UpdateSpecificGradientData>(
        database, "UpdateSpecificGradientData", [](const auto& d) { return Problems(d); }, problems);
    CheckAll<UpdateSpecificArtData>(
        database, "UpdateSpecificArtData", [](const auto& d) { return Problems(d); }, problems);
    CheckAll<RoadArtData>(
        database, "RoadArtData", [](const auto& d) { return Problems(d); }, problems);
    // Needed by the season check alone, which captures it by reference; it outlives the CheckAll
    // call that uses it.
    const Engine::TextTable english = database.LoadTextTable("en");
    CheckAll<UpdateSpecificSeasonData>(
        database, "UpdateSpecificSeasonData", [&](const auto& d) { return Problems(d, database, english); }, problems);
    return problems;
}

} // namespace Vellgate::Level::Art
