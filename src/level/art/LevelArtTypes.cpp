/*
 * Enters the level's art types with the engine in two passes. Register takes the spawners, their
 * customisations and the components that sit on scene objects; RegisterData takes the enums, the
 * data assets and the interfaces they are reached through. Abstract spawner bases go to the type
 * registry alone, while components that are created by type go to the component factory. The
 * passes complement each other: ArtblockSlot comes from the first, but the Side enum of its _side
 * field is described in the second.
 */
#include "level/art/LevelArtTypes.h"

#include "core/pools/PooledSceneObject.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/ArtblockSlot.h"
#include "level/art/FlatMeshRenderer.h"
#include "level/art/IGradientMappingPresetCollection.h"
#include "level/art/LoadingBackgroundContainer.h"
#include "level/art/MaterialCustomization.h"
#include "level/art/ObstacleSpawner.h"
#include "level/art/PooledSceneObjectSpawner.h"
#include "level/art/RendererMaterialCustomizedPoolObject.h"
#include "level/art/RendererMaterialCustomizedPooledSceneObjectSpawner.h"
#include "level/art/RoadArtData.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/ShaderKeywordCustomization.h"
#include "level/art/TrackTextures.h"
#include "level/art/TrainMeshes.h"
#include "level/art/UpdateSpecificArtData.h"
#include "level/art/UpdateSpecificArtObject.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/art/UpdateSpecificData.h"
#include "level/art/UpdateSpecificDataContainer.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/art/UpdateSpecificVehicleSpawner.h"
#include "level/art/VehicleType.h"

namespace Vellgate::Level::Art::LevelArtTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    // Templates name the pooled base when a spawner refers to them.
    registry.Register<Core::Pools::PooledSceneObject>(
        [](auto& t) { t.Name("PooledSceneObject").template Base<Engine::Behaviour>(); });
    // Both customisation structs are plain values held inside a spawner, not components, so the
    // factory has no entry for them.
    registry.Register<ShaderKeywordCustomization>();
    registry.Register<MaterialCustomization>();
    // This base has pure virtual template accessors and cannot be created. It is described because
    // the concrete spawners name it as their Base and take fields such as _spawnWithChunk from it.
    registry.Register<PooledSceneObjectSpawnerBase>();
    // A template that is only pooled (a parked vehicle) carries the plain one.
    components.Register<Core::Pools::PooledSceneObject>();
    components.Register<PooledSceneObjectSpawner>();
    components.Register<ObstacleSpawner>();
    components.Register<FlatMeshRenderer>();
    components.Register<RendererMaterialCustomizedPoolObject>();
    using Customized = CustomizedPooledSceneObjectSpawner<RendererMaterialCustomizedPoolObject, MaterialCustomization>;
    // The class template has no Reflect of its own, so this instantiation is described here. A new
    // field in the template must be added to this list to be part of the description.
    registry.Register<Customized>([](auto& t) {
        // The name is written out by hand and spells both template arguments; another
        // instantiation would need its own name and entry.
        t.Name("CustomizedPooledSceneObjectSpawner<RendererMaterialCustomizedPoolObject, MaterialCustomization>")
            .template Base<PooledSceneObjectSpawnerBase>()
            .Field("_template", &Customized::_template)
            .Field("_customization", &Customized::_customization);
    });
    // Adds no fields: _template and _customization come from the Customized entry, and the
    // spawning flags from the base below that.
    registry.Register<RendererMaterialCustomizedPooledSceneObjectSpawner>(
        [](auto& t) { t.Name("RendererMaterialCustomizedPooledSceneObjectSpawner").template Base<Customized>(); });
    // Unlike Customized, whose constructors are protected, this class is the one that content can
    // place, so it goes to the factory too.
    components.Register<RendererMaterialCustomizedPooledSceneObjectSpawner>();
    components.Register<ArtblockContainer>();
    components.Register<ArtblockChunk>();
    components.Register<RoadArtPlacement>();
    components.Register<UpdateSpecificArtPlacement>();
    components.Register<ArtblockSlot>();
    components.Register<UpdateSpecificArtObject>();
    components.Register<UpdateSpecificVehicleSpawner>();
    components.Register<LoadingBackgroundContainer>();
    components.Register<UpdateSpecificDataContainer>();
}

// The types nested in an asset are registered ahead of the asset that encloses them; keep that
// grouping when adding one.
void RegisterData(Engine::TypeRegistry& registry) {
    // The enums are described by free function templates that accept whatever builder they get,
    // hence the forwarding lambdas. Side is a set of flags: a block that allows both sides holds 1
    // | 2 = 3, a value without a name of its own.
    registry.Register<Side>([](auto& t) { ReflectArtblockSide(t); });
    registry.Register<ArtblockChunk::SpecialChunkType>([](auto& t) { ReflectSpecialChunkType(t); });
    registry.Register<ArtObjectType>([](auto& t) { ReflectArtObjectType(t); });
    registry.Register<RoadArtType>([](auto& t) { ReflectRoadArtType(t); });
    registry.Register<VehicleType>([](auto& t) { ReflectVehicleType(t); });
    registry.Register<ZoneFolderSetting>();
    registry.Register<ZoneFolderSettings>();
    registry.Register<ArtblockDataEntry>();
    registry.Register<ArtblockDataList>();
    registry.Register<ArtblockChunkData>();
    registry.Register<UpdateSpecificArtData::ZoneEntry>();
    registry.Register<UpdateSpecificArtData::ArtTypeEntry>();
    registry.Register<UpdateSpecificArtData>();
    registry.Register<RoadArtData::RoadArtEntry>();
    registry.Register<RoadArtData::ZoneSetting>();
    registry.Register<RoadArtData::WorldSetting>();
    registry.Register<RoadArtData>();
    registry.Register<TrainMeshSet>();
    registry.Register<TrainMeshes>();
    registry.Register<TrackTextures>();
    registry.Register<UpdateSpecificSeasonData>();
    // An interface has no fields to list, so its entry is just a name.
    registry.Register<IGradientMappingPresetCollection>([](auto& t) { t.Name("IGradientMappingPresetCollection"); });
    registry.Register<UpdateSpecificGradientData::GradientDataGroup>();
    registry.Register<UpdateSpecificGradientData>();
    registry.Register<UpdateSpecificVehicleData::WeightedVehicleObject>();
    registry.Register<UpdateSpecificVehicleData::WeightedVehicleObjectGroup>();
    registry.Register<UpdateSpecificVehicleData>();
    registry.Register<UpdateSpecificData>();
    registry.Register<IUpdateSpecificArtProvider>([](auto& t) { t.Name("IUpdateSpecificArtProvider"); });
    // Implements ties the generator to the interface entry above. No field is listed, so its state
    // is not described here.
    registry.Register<ArtblockGeneration>(
        [](auto& t) { t.Name("ArtblockGeneration").template Implements<IUpdateSpecificArtProvider>(); });
}

} // namespace Vellgate::Level::Art::LevelArtTypes
