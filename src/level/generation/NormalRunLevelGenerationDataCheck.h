#pragma once
// What the normal run's generation data must hold before a run starts:
// every (world, zone) its settings send the track to (the zones of each
// enabled world) has rule chunks in each of its sections, and padding.
// Without them the spawner fails mid-run on a missing deck, so such data is
// refused at load instead. The chunks are filed the way the run files them
// (NormalRunLevelChunkDataProvider over a copy of the lists), so a chunk of
// a disabled world, or one leading into it, counts for nothing here either.
//
// LoadChecked is how the generation data is loaded: broken data is refused
// with InvalidDataError naming the file and every world and zone that
// lacks decks or padding. Run checks every generation data asset of the
// content for the content check, one problem per refused asset.

#include "engine/assets/ContentCheck.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Level::Generation {

class NormalRunLevelGenerationData;

class NormalRunLevelGenerationDataCheck {
public:
    static constexpr const char* TypeName = "NormalRunLevelGenerationData";
    static constexpr const char* MissingSettingsMessage = "The generation data has no generation settings!";
    // {0} world, {1} zone, {2} section.
    static constexpr const char* MissingDecksMessage = "World {0} zone {1} has no chunk decks for section {2}!";
    static constexpr const char* MissingPaddingMessage = "World {0} zone {1} has no padding chunks!";

    static std::shared_ptr<NormalRunLevelGenerationData> LoadChecked(Engine::AssetDatabase& database,
                                                                     std::string_view path);
    // Every chunk template through the template check first, so one
    // content gives one list, then the data as LoadChecked.
    static std::shared_ptr<NormalRunLevelGenerationData> LoadCheckedWithTemplates(Engine::AssetDatabase& database,
                                                                                  std::string_view path);
    // Every problem of one asset: missing settings, then per world and zone
    // in settings order the sections without decks and a missing padding deck.
    static std::vector<std::string> Problems(const NormalRunLevelGenerationData& data);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
    // The generation data assets of the content, as asset paths, sorted.
    static std::vector<std::string> DataPaths(const Engine::AssetDatabase& database);
};

} // namespace Vellgate::Level::Generation
