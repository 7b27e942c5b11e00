#include "level/art/LevelArtTypes.h"

#include "core/pools/PooledSceneObject.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/FlatMeshRenderer.h"
#include "level/art/MaterialCustomization.h"
#include "level/art/PooledSceneObjectSpawner.h"
#include "level/art/RendererMaterialCustomizedPoolObject.h"
#include "level/art/RendererMaterialCustomizedPooledSceneObjectSpawner.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/ShaderKeywordCustomization.h"
#include "level/art/UpdateSpecificArtPlacement.h"

namespace Vellgate::Level::Art::LevelArtTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    // Templates name the pooled base when a spawner refers to them.
    registry.Register<Core::Pools::PooledSceneObject>(
        [](auto& t) { t.Name("PooledSceneObject").template Base<Engine::Behaviour>(); });
    registry.Register<ShaderKeywordCustomization>();
    registry.Register<MaterialCustomization>();
    registry.Register<PooledSceneObjectSpawnerBase>();
    components.Register<PooledSceneObjectSpawner>();
    components.Register<FlatMeshRenderer>();
    components.Register<RendererMaterialCustomizedPoolObject>();
    using Customized = CustomizedPooledSceneObjectSpawner<RendererMaterialCustomizedPoolObject, MaterialCustomization>;
    registry.Register<Customized>([](auto& t) {
        t.Name("CustomizedPooledSceneObjectSpawner<RendererMaterialCustomizedPoolObject, MaterialCustomization>")
            .template Base<PooledSceneObjectSpawnerBase>()
            .Field("_template", &Customized::_template)
            .Field("_customization", &Customized::_customization);
    });
    registry.Register<RendererMaterialCustomizedPooledSceneObjectSpawner>(
        [](auto& t) { t.Name("RendererMaterialCustomizedPooledSceneObjectSpawner").template Base<Customized>(); });
    components.Register<RendererMaterialCustomizedPooledSceneObjectSpawner>();
    components.Register<ArtblockContainer>();
    components.Register<ArtblockChunk>();
    components.Register<RoadArtPlacement>();
    components.Register<UpdateSpecificArtPlacement>();
}

} // namespace Vellgate::Level::Art::LevelArtTypes
