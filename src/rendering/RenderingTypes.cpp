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
#include "rendering/BendEffect.h"
#include "rendering/CameraShaderVariables.h"
#include "rendering/CullingData.h"
#include "rendering/CullingDistances.h"
#include "rendering/GeneratedLookup.h"
#include "rendering/GradientMapper.h"
#include "rendering/GradientMappingPreset.h"
#include "rendering/GradientMappingPresetCollection.h"
#include "rendering/LaserScanner.h"
#include "rendering/MaterialTimeOffset.h"
#include "rendering/Scannable.h"
#include "rendering/SkylineSetup.h"
#include "rendering/SkyplateTrigger.h"
#include "rendering/Texture2DAtlas.h"
#include "rendering/WeightedRandomTexture.h"
#include "rendering/DelayedTransformAnimator.h"
#include "rendering/GraphicColorAnimator.h"
#include "rendering/MaterialColorAnimator.h"
#include "rendering/RotateAround.h"
#include "rendering/TransformAnimator.h"

namespace Vellgate::Rendering {

void RegisterRenderingTypes(Engine::TypeRegistry& registry) {
    registry.Register<FogSettings>();
    registry.Register<SkylineSettings>();
    registry.Register<BendEffect>();
    registry.Register<CullingData>();
    registry.Register<CullingDistances>();
    registry.Register<Texture2DAtlas>();
    registry.Register<GradientMappingPreset>();
    registry.Register<GradientMappingPresetCollection>();
    registry.Register<WeightedRandomTexture::WeightedTexture>();
    registry.Register<GeneratedLookup>();
}

void RegisterRenderingComponents(Engine::ComponentFactory& components) {
    components.Register<AuxCameras>();
    components.Register<CharacterAnimation>();
    components.Register<CharacterModelVFX>();
    components.Register<CharacterShaderPosition>();
    components.Register<CharacterUIAnimation>();
    components.Register<DistancePlayVFX>();
    components.Register<CameraShaderVariables>();
    components.Register<SkylineSetup>();
    components.Register<SkyplateTrigger>();
    components.Register<GradientMapper>();
    components.Register<WeightedRandomTexture>();
    components.Register<MaterialTimeOffset>();
    components.Register<Scannable>();
    components.Register<LaserScanner>();
    components.Register<TransformAnimator>();
    components.Register<GraphicColorAnimator>();
    components.Register<MaterialColorAnimator>();
    components.Register<DelayedTransformAnimator>();
    components.Register<RotateAround>();
}

} // namespace Vellgate::Rendering
