/*
 * Judges generation data by a trial run of the chunk filing. Problems builds copies of the
 * settings and templates, lets a provider sort the chunks into decks, then walks the enabled
 * worlds, their zones and sections and collects one message per gap. LoadChecked joins these
 * messages into one exception, and Run turns each exception into a content problem, so one refused
 * asset does not keep the others from being checked.
 */
#include "level/generation/NormalRunLevelGenerationDataCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/NormalRunLevelGenerationData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>

namespace Vellgate::Level::Generation {

namespace {

constexpr std::array<std::pair<LevelZoneSection, const char*>, 3> Sections{
    {{LevelZoneSection::Start, "Start"}, {LevelZoneSection::Middle, "Middle"}, {LevelZoneSection::End, "End"}}};

// Expects a single set bit: value 4 has two trailing zeros and gives "Zone3".
std::string ZoneName(LevelZone zone) {
    return "Zone" + std::to_string(std::countr_zero(static_cast<std::uint32_t>(zone)) + 1);
}

// Whether the key holds at least one ordinary (non-transition) chunk.
bool HasRuleChunks(const ILevelChunkDataProvider::DifficultyDecks& difficulties) {
    // One non-empty ordinary set under any difficulty is enough; a key with transition chunks
    // alone gives false.
    for (const auto& [difficulty, byTransition] : difficulties) {
        const auto& sets = byTransition.transitionChunkSets();
        const auto it = sets.find(LevelChunkTransitionType::None);
        if (it != sets.end() && it->second.count() > 0) return true;
    }
    return false;
}

} // namespace

std::vector<std::string> NormalRunLevelGenerationDataCheck::Problems(const NormalRunLevelGenerationData& data) {
    std::vector<std::string> problems;
    if (!data.levelGenerationSettingsData()) {
        // Returns at once, because the copy below dereferences the settings.
        problems.emplace_back(MissingSettingsMessage);
        return problems;
    }
    // Copies: building the lists and maps changes them, and the run builds
    // its own once from the loaded asset.
    LevelGenerationSettingsData settings = *data.levelGenerationSettingsData();
    // Both copies are built before DoInit, since the provider works from pointers to them; they
    // must also outlive it.
    settings.BuildDictionaries();
    NormalRunLevelChunkTemplatesData templates = data.levelChunkTemplateData();
    templates.BuildEnabledChunkLists();
    NormalRunLevelChunkDataProvider provider(&templates, &settings);
    provider.DoInit();

    const auto& enabled = settings.enabledWorlds();
    for (const auto& [world, zones] : settings.enabledZonesByWorlds()) {
        // The zone map may hold worlds that are not enabled, and gaps in those are no problem.
        if (std::find(enabled.begin(), enabled.end(), world) == enabled.end()) continue;
        const std::string worldName = LevelWorldName(world);
        // Tries one zone bit at a time, lowest first. The test for 0 ends the loop even if Zone8
        // were the top bit, where the shift would leave nothing.
        for (std::uint32_t bit = 1; bit != 0 && bit <= static_cast<std::uint32_t>(LevelZone::Zone8); bit <<= 1) {
            const auto zone = static_cast<LevelZone>(bit);
            if ((zones & zone) == LevelZone::None) continue;
            const auto worldIt = provider.levelChunks.find(world);
            // Stays null when the world or the zone has no entry at all; each of the three
            // sections is then reported as missing.
            const ILevelChunkDataProvider::SectionDecks* sections = nullptr;
            if (worldIt != provider.levelChunks.end()) {
                const auto zoneIt = worldIt->second.find(zone);
                if (zoneIt != worldIt->second.end()) sections = &zoneIt->second;
            }
            for (const auto& [section, sectionName] : Sections) {
                const auto it =
                    sections ? sections->find(section) : ILevelChunkDataProvider::SectionDecks::const_iterator{};
                // The null test has to come first: without sections, the iterator is a blank one
                // that belongs to no map and must not be compared or dereferenced.
                if (!sections || it == sections->end() || !HasRuleChunks(it->second))
                    problems.push_back(Engine::Format(MissingDecksMessage, worldName, ZoneName(zone), sectionName));
            }
            // Padding is filed per zone, not per section, so a zone adds at most one padding
            // message, after up to three for its sections.
            const LevelChunkDataSet* padding = provider.GetPaddingChunks(world, zone);
            if (!padding || padding->count() == 0)
                problems.push_back(Engine::Format(MissingPaddingMessage, worldName, ZoneName(zone)));
        }
    }
    return problems;
}

std::shared_ptr<NormalRunLevelGenerationData>
NormalRunLevelGenerationDataCheck::LoadChecked(Engine::AssetDatabase& database, std::string_view path) {
    auto data = database.Load<NormalRunLevelGenerationData>(path);
    const std::vector<std::string> problems = Problems(*data);
    if (problems.empty()) return data;
    // The file name leads and all problems follow on the same line, so that one failed load shows
    // everything there is to mend.
    std::string message = database.FileFor(path).generic_string() + ": generation data is refused:";
    for (const std::string& problem : problems)
        message += " " + problem;
    throw Engine::InvalidDataError(message);
}

std::vector<std::string> NormalRunLevelGenerationDataCheck::DataPaths(const Engine::AssetDatabase& database) {
    return Engine::ContentCheck::AssetPathsOfType(database, TypeName);
}

std::shared_ptr<NormalRunLevelGenerationData>
NormalRunLevelGenerationDataCheck::LoadCheckedWithTemplates(Engine::AssetDatabase& database, std::string_view path) {
    // The returned templates are not used here; the calls matter because an exception from one of
    // them ends the load before the generation data is read.
    for (const std::string& templatePath : LevelChunkTemplateCheck::TemplatePaths(database))
        LevelChunkTemplateCheck::LoadChecked(database, templatePath);
    return LoadChecked(database, path);
}

std::vector<Engine::ContentProblem> NormalRunLevelGenerationDataCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : DataPaths(database)) {
        // The try block sits inside the loop so that a failure is recorded against its own file
        // and the next asset still gets its turn. Any std::exception counts, including one from
        // the load itself.
        try {
            LoadChecked(database, path);
        } catch (const std::exception& error) {
            problems.push_back({database.FileFor(path).generic_string(), error.what()});
        }
    }
    return problems;
}

} // namespace Vellgate::Level::Generation
