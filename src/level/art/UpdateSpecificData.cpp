/*
 * Describes the release bundle to reflection, one named field for each part, all held as plain
 * pointers. The header only forward-declares the part types; their definitions are included here,
 * where the field registrations are instantiated.
 */
#include "level/art/UpdateSpecificData.h"

#include "engine/scene/SceneObject.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/RoadArtData.h"
#include "level/art/TrainMeshes.h"
#include "level/art/UpdateSpecificArtData.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/generation/NormalRunLevelGenerationData.h"

namespace Vellgate::Level::Art {

void UpdateSpecificData::Reflect(Engine::TypeBuilder<UpdateSpecificData>& t) {
    // A new part needs a Field line here as well as its member in the header, or reflection will
    // not know of it and the pointer keeps its null default.
    t.Name("UpdateSpecificData")
        .Field("_trainMeshes", &UpdateSpecificData::_trainMeshes)
        .Field("_artblockChunkData", &UpdateSpecificData::_artblockChunkData)
        .Field("_skylineSetup", &UpdateSpecificData::_skylineSetup)
        .Field("_artData", &UpdateSpecificData::_artData)
        .Field("_roadArtData", &UpdateSpecificData::_roadArtData)
        .Field("_vehicleData", &UpdateSpecificData::_vehicleData)
        .Field("_vehicleGradientData", &UpdateSpecificData::_vehicleGradientData)
        .Field("_normalRunLevelGenerationData", &UpdateSpecificData::_normalRunLevelGenerationData)
        .Field("_seasonData", &UpdateSpecificData::_seasonData);
}

} // namespace Vellgate::Level::Art
