#include "engine/render/RenderContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/render/ContentMaterial.h"
#include "engine/render/ImageTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace Engine {

void RenderContentTypes::Register(TypeRegistry& registry, ComponentFactory& components) {
    registry.Register<Texture>([](TypeBuilder<Texture>& t) { t.Name("Texture"); });
    registry.Register<Material>([](TypeBuilder<Material>& t) { t.Name("Material"); });
    registry.Register<ImageTexture>();
    registry.Register<ContentMaterial>();
    // Obstacles and triggers name the renderers whose meshes they change.
    registry.Register<MeshRenderer>([](TypeBuilder<MeshRenderer>& t) { t.Name("MeshRenderer").Base<Behaviour>(); });
    components.Register<SkinnedMeshRenderer>();
}

} // namespace Engine
