/*
 * Checks the catalogues in two passes that share one set of described paths. The first pass builds
 * the template of each catalogue entry and compares the two descriptions, filling the set as it
 * goes. The second walks the chunk lists of the run data and the tutorials and reports paths the
 * set lacks, so it has to come after all catalogues are read. Findings are collected as problems,
 * and an asset that fails to load is skipped, so one bad asset does not end the check.
 */
#include "level/generation/LevelChunkCatalogueCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateRef.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/generation/BaseTutorialData.h"
#include "level/generation/LevelChunkCatalogue.h"
#include "level/generation/LevelGenerationNames.h"
#include "level/generation/NormalRunLevelGenerationData.h"
#include "level/generation/NormalRunLevelGenerationDataCheck.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/TutorialData.h"

#include <fmt/format.h>
#include <set>
#include <string>

namespace Vellgate::Level::Generation {

namespace {

// Gives "[A, B]" for two worlds and "[]" for none; the comma is added only once text is no longer
// empty.
std::string Names(const std::vector<LevelWorld>& worlds) {
    std::string text;
    for (LevelWorld world : worlds)
        text += (text.empty() ? "" : ", ") + LevelWorldName(world);
    return "[" + text + "]";
}

// The first field in which the entry and the template differ, as "says X, the template Y".
std::string Difference(const LevelChunkDescription& entry, const LevelChunkDescription& built) {
    // Puts the catalogue's value first and the template's second, so the arguments must keep that
    // order: lengths 60 and 90 give "says length 60, the template 90".
    auto differs = [](const char* field, const std::string& said, const std::string& is) {
        return fmt::format("says {} {}, the template {}", field, said, is);
    };
    // The tests run in a fixed order and stop at the first mismatch, so an entry wrong in both
    // world and length is reported for its world only.
    if (entry.name != built.name) return differs("name", entry.name, built.name);
    if (entry.world != built.world) return differs("world", LevelWorldName(entry.world), LevelWorldName(built.world));
    if (entry.zones != built.zones) return differs("zones", LevelZoneText(entry.zones), LevelZoneText(built.zones));
    if (entry.allowedZoneSections != built.allowedZoneSections)
        return differs("allowedZoneSections", LevelZoneSectionText(entry.allowedZoneSections),
                       LevelZoneSectionText(built.allowedZoneSections));
    if (entry.difficulty != built.difficulty)
        return differs("difficulty", LevelChunkDifficultyText(entry.difficulty),
                       LevelChunkDifficultyText(built.difficulty));
    if (entry.transitionType != built.transitionType)
        return differs("transitionType", LevelChunkTransitionTypeText(entry.transitionType),
                       LevelChunkTransitionTypeText(built.transitionType));
    if (entry.exitWorlds != built.exitWorlds)
        return differs("exitWorlds", Names(entry.exitWorlds), Names(built.exitWorlds));
    // Compared exactly, with no tolerance: a length that differs only in its last digits counts as
    // a difference.
    if (entry.length != built.length)
        return differs("length", fmt::format("{}", entry.length), fmt::format("{}", built.length));
    if (!(entry.requiredRunSpeed == built.requiredRunSpeed))
        return differs("requiredRunSpeed",
                       fmt::format("{}..{}", entry.requiredRunSpeed.minimum(), entry.requiredRunSpeed.maximum()),
                       fmt::format("{}..{}", built.requiredRunSpeed.minimum(), built.requiredRunSpeed.maximum()));
    // Reached without a test of its own, because the caller passes only descriptions that are
    // unequal. A field added to the description needs its own test above, or a mismatch in it
    // would be reported as an analyticsTag difference. A missing tag is shown as "none".
    return differs("analyticsTag", entry.analyticsTag.value_or("none"), built.analyticsTag.value_or("none"));
}

} // namespace

std::vector<Engine::ContentProblem> LevelChunkCatalogueCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    // Gathers the paths of every catalogue that loads, so an entry in any one of them is enough
    // for a listed chunk.
    std::set<std::string> described;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "LevelChunkCatalogue")) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<LevelChunkCatalogue> catalogue;
        try {
            catalogue = database.Load<LevelChunkCatalogue>(path);
        } catch (const std::exception&) {
            // Its entries never reach the described set, so a listed chunk that only this
            // catalogue holds is reported as missing further down.
            continue; // the engine's check reports a broken asset
        }
        for (const auto& [chunkPath, entry] : catalogue->chunks) {
            // Added before the template is built, so an entry whose template fails to load is
            // reported once here and not again as missing from the catalogues.
            described.insert(chunkPath);
            try {
                const LevelChunkDescription built =
                    LevelChunkDescription::Of(*LevelChunkTemplateCheck::LoadChecked(database, chunkPath));
                if (!(built == entry))
                    problems.push_back({file, file + ": entry '" + chunkPath + "' " + Difference(entry, built)});
            } catch (const std::exception& error) {
                // A template that cannot be loaded or described becomes a problem carrying the
                // error's text, and the loop goes on with the next entry.
                problems.push_back({file, file + ": entry '" + chunkPath + "': " + error.what()});
            }
        }
    }
    // What the run lists must be described, or it builds the template to learn it.
    auto listed = [&](const Engine::TemplateReference& chunk, const std::string& file) {
        // Empty slots in a list are passed over, as they name no template to look for.
        if (!chunk || chunk.path().empty() || described.count(chunk.path())) return;
        problems.push_back({file, file + ": chunk template '" + chunk.path() + "' is in no chunk catalogue"});
        // Marks the path as dealt with, so a template that stands in several lists gives one
        // problem, under the first file that lists it. A chunk missing from the catalogues but
        // used by both the run data and a tutorial is reported for the run data, which is walked
        // first.
        described.insert(chunk.path());
    };
    for (const std::string& path : NormalRunLevelGenerationDataCheck::DataPaths(database)) {
        std::shared_ptr<NormalRunLevelGenerationData> data;
        try {
            data = database.Load<NormalRunLevelGenerationData>(path);
        } catch (const std::exception&) {
            continue;
        }
        const std::string file = database.FileFor(path).generic_string();
        const NormalRunLevelChunkTemplatesData& templates = data->levelChunkTemplateData();
        for (const auto& chunk : templates._levelChunkList._levelChunks)
            listed(chunk, file);
        for (const auto& chunk : templates._introChunkTemplates)
            listed(chunk, file);
        for (const auto& chunk : templates._resumeChunkTemplates)
            listed(chunk, file);
        for (const auto& chunk : templates._paddingChunkTemplates)
            listed(chunk, file);
        for (const auto& chunk : templates._milestoneChunkTemplates)
            listed(chunk, file);
    }
    // The loader is a generic parameter because the two tutorial types share no type here; it only
    // has to return something whose levelChunks() can be walked. The try block sits inside the
    // loop, so a tutorial that fails does not stop the next.
    auto tutorials = [&](const char* type, auto load) {
        for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, type)) {
            try {
                const std::string file = database.FileFor(path).generic_string();
                for (const auto& chunk : load(path)->levelChunks())
                    listed(chunk, file);
            } catch (const std::exception&) {
                // the engine's check reports a broken asset
            }
        }
    };
    tutorials("TutorialData", [&](const std::string& path) { return database.Load<TutorialData>(path); });
    tutorials("PowerupTutorialData", [&](const std::string& path) { return database.Load<PowerupTutorialData>(path); });
    return problems;
}

} // namespace Vellgate::Level::Generation
