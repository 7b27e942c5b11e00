#include "rendering/RenderingTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "rendering/AuxCameras.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/CharacterShaderPosition.h"
#include "rendering/CharacterUIAnimation.h"
#include "rendering/DistancePlayVFX.h"
#include "rendering/FogSettings.h"
#include "rendering/SkylineSettings.h"

namespace Vellgate::Rendering {

void RegisterRenderingTypes(Engine::TypeRegistry& registry) {
    registry.Register<FogSettings>();
    registry.Register<SkylineSettings>();
}

void RegisterRenderingComponents(Engine::ComponentFactory& components) {
    components.Register<AuxCameras>();
    components.Register<CharacterAnimation>();
    components.Register<CharacterModelVFX>();
    components.Register<CharacterShaderPosition>();
    components.Register<CharacterUIAnimation>();
    components.Register<DistancePlayVFX>();
}

} // namespace Vellgate::Rendering
