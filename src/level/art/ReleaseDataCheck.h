#pragma once
// What the release bundle's art data must hold before a chunk is dressed
// with it: one vehicle group per vehicle type, each of its vehicles naming
// a template with a weight of 0 or more; colour groups whose preset
// indices lie inside the preset collection; release art and road art
// entries naming their templates; season art naming textures the content
// has and an intro text the English table holds. Spelled out entry by
// entry so the content check can say which file and entry to mend.

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
class TextTable;
} // namespace Engine

namespace Vellgate::Level::Art {

class RoadArtData;
class UpdateSpecificArtData;
class UpdateSpecificGradientData;
struct UpdateSpecificSeasonData;
class UpdateSpecificVehicleData;

class ReleaseDataCheck {
public:
    // {0} the number of groups.
    static constexpr const char* GroupCountMessage = "The vehicle data has {0} groups, not one per vehicle type (6)!";
    // {0} group, {1} entry.
    static constexpr const char* NoVehicleMessage = "Vehicle group {0}: entry {1} names no vehicle template!";
    static constexpr const char* NegativeWeightMessage = "Vehicle group {0}: entry {1} has a negative spawn weight!";
    static constexpr const char* NoCollectionMessage = "The gradient data has groups but no preset collection!";
    // {0} group, {1} preset index, {2} the collection's presets.
    static constexpr const char* PresetOutsideMessage =
        "Gradient group {0}: preset {1} is outside the preset collection's {2} presets!";
    // {0} art type, {1} zone entry.
    static constexpr const char* NoArtTemplateMessage = "Art type {0}: zone entry {1} names no template!";
    // {0} world setting, {1} zone setting, {2} entry.
    static constexpr const char* NoRoadArtTemplateMessage =
        "Road art world setting {0}, zone setting {1}: entry {2} names no template!";
    // {0} field, {1} path.
    static constexpr const char* NoTextureMessage = "Season data: {0} names no texture \"{1}\"!";
    // {0} key.
    static constexpr const char* NoIntroTextMessage =
        "Season data: the intro text \"{0}\" is not in the English texts!";

    static std::vector<std::string> Problems(const UpdateSpecificVehicleData& vehicles);
    static std::vector<std::string> Problems(const UpdateSpecificGradientData& gradients);
    static std::vector<std::string> Problems(const UpdateSpecificArtData& art);
    static std::vector<std::string> Problems(const RoadArtData& roadArt);
    static std::vector<std::string> Problems(const UpdateSpecificSeasonData& season,
                                             const Engine::AssetDatabase& database, const Engine::TextTable& english);
    // One problem per problem of every such asset of the content, naming
    // its file.
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::Level::Art
