#pragma once
// Everything that changes from one release (city) to the next, in one data
// asset: trains, art blocks, the skyline template, release art, road art,
// vehicles and their colours, the normal run's generation data and the
// season artwork. The composition root binds the bundle of the loaded
// city's data scene and each part as a service of its own type; a part
// the release does not set is null.

#include "engine/reflect/TypeBuilder.h"

namespace Engine {
class SceneObject;
}

namespace Vellgate::Level::Generation {
class NormalRunLevelGenerationData;
}

namespace Vellgate::Level::Art {

class ArtblockChunkData;
class RoadArtData;
class TrainMeshes;
class UpdateSpecificArtData;
class UpdateSpecificGradientData;
struct UpdateSpecificSeasonData;
class UpdateSpecificVehicleData;

class UpdateSpecificData {
public:
    TrainMeshes* trainMeshes() const { return _trainMeshes; }
    ArtblockChunkData* artblockChunkData() const { return _artblockChunkData; }
    // A template: the skyline service is a new instance of it.
    Engine::SceneObject* skylineSetup() const { return _skylineSetup; }
    UpdateSpecificArtData* artData() const { return _artData; }
    RoadArtData* roadArtData() const { return _roadArtData; }
    UpdateSpecificVehicleData* vehicleData() const { return _vehicleData; }
    UpdateSpecificGradientData* vehicleGradientData() const { return _vehicleGradientData; }
    Generation::NormalRunLevelGenerationData* normalRunLevelGenerationData() const {
        return _normalRunLevelGenerationData;
    }
    UpdateSpecificSeasonData* seasonData() const { return _seasonData; }

    TrainMeshes* _trainMeshes = nullptr;
    ArtblockChunkData* _artblockChunkData = nullptr;
    Engine::SceneObject* _skylineSetup = nullptr;
    UpdateSpecificArtData* _artData = nullptr;
    RoadArtData* _roadArtData = nullptr;
    UpdateSpecificVehicleData* _vehicleData = nullptr;
    UpdateSpecificGradientData* _vehicleGradientData = nullptr;
    Generation::NormalRunLevelGenerationData* _normalRunLevelGenerationData = nullptr;
    UpdateSpecificSeasonData* _seasonData = nullptr;

    static void Reflect(Engine::TypeBuilder<UpdateSpecificData>& t);
};

} // namespace Vellgate::Level::Art
