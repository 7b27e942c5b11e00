/*
 * Fills the two tables it is handed, in one pass: plain types and the enum go to the type
 * registry, while the camera and skinned renderer components go to the component factory.
 */
#include "engine/render/RenderContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/ContentMaterial.h"
#include "engine/render/ImageTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

void RenderContentTypes::Register(TypeRegistry& registry, ComponentFactory& components) {
    // An enum is described by its name and by pairs of text and enumerator, so an enumerator added
    // to CameraClearFlags needs its own Value line here to be known by name.
    registry.Register<CameraClearFlags>([](TypeBuilder<CameraClearFlags>& t) {
        t.Name("CameraClearFlags")
            .Value("Skybox", CameraClearFlags::Skybox)
            .Value("SolidColor", CameraClearFlags::SolidColor)
            .Value("Depth", CameraClearFlags::Depth)
            .Value("Nothing", CameraClearFlags::Nothing);
    });
    components.Register<Camera>();
    registry.Register<Texture>([](TypeBuilder<Texture>& t) { t.Name("Texture"); });
    registry.Register<Material>([](TypeBuilder<Material>& t) { t.Name("Material"); });
    registry.Register<ImageTexture>();
    registry.Register<ContentMaterial>();
    // Obstacles and triggers name the renderers whose meshes they change.
    registry.Register<MeshRenderer>([](TypeBuilder<MeshRenderer>& t) { t.Name("MeshRenderer").Base<Behaviour>(); });
    // Goes to the factory, unlike MeshRenderer above, which is only described to the registry,
    // with Behaviour as its base.
    components.Register<SkinnedMeshRenderer>();
}

} // namespace Engine
