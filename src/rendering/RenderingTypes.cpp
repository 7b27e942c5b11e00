/*
 * Lists the rendering types for the engine in two passes. The first hands settings, presets, enums
 * and a few classes to the type registry, which takes descriptions of names, bases, fields and
 * enum values. The second hands component classes to the component factory. A few classes go
 * through both, and some enums registered in the first pass belong to components registered in the
 * second, so a change to one list often needs a look at the other.
 */
#include "rendering/RenderingTypes.h"

#include "core/app/TimeMode.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/vfx/ParticleBurst.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/ParticleSystemStopBehavior.h"
#include "engine/vfx/TrailRenderer.h"
#include "rendering/AnimationTriggerVFX.h"
#include "rendering/AuxCameras.h"
#include "rendering/BendEffect.h"
#include "rendering/CameraSetup.h"
#include "rendering/CameraShaderVariables.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterAnimationEventReceiver.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/CharacterShaderPosition.h"
#include "rendering/CharacterTrail.h"
#include "rendering/CharacterTrailObject.h"
#include "rendering/CharacterUIAnimation.h"
#include "rendering/ColorCorrectionComponent.h"
#include "rendering/CompositeVFX.h"
#include "rendering/CullingData.h"
#include "rendering/CullingDistances.h"
#include "rendering/CustomizeFrustumCulling.h"
#include "rendering/DelayedTransformAnimator.h"
#include "rendering/DistancePlayVFX.h"
#include "rendering/DumbPlayVFX.h"
#include "rendering/FlashWarning.h"
#include "rendering/FogSettings.h"
#include "rendering/FullScreenQuad.h"
#include "rendering/GeneratedLookup.h"
#include "rendering/GibVFX.h"
#include "rendering/GlitchTextHelper.h"
#include "rendering/GradientMapper.h"
#include "rendering/GradientMappingPreset.h"
#include "rendering/GradientMappingPresetCollection.h"
#include "rendering/GraphicColorAnimator.h"
#include "rendering/HackBallCharacterAnimation.h"
#include "rendering/HardBlinkingVFX.h"
#include "rendering/IntroPresentation.h"
#include "rendering/LaserScanner.h"
#include "rendering/MatcapBlender.h"
#include "rendering/MaterialColorAnimator.h"
#include "rendering/ObstacleStumbleVFX.h"
#include "rendering/ParticleSystemVFX.h"
#include "rendering/PooledVFX.h"
#include "rendering/PooledVFXSpawner.h"
#include "rendering/RotateAround.h"
#include "rendering/RotorLightEffect.h"
#include "rendering/ScaleWithGameTime.h"
#include "rendering/Scannable.h"
#include "rendering/SceneObjectVFX.h"
#include "rendering/SegmentedVFX.h"
#include "rendering/SkylineSettings.h"
#include "rendering/SkylineSetup.h"
#include "rendering/SkyplateTrigger.h"
#include "rendering/Texture2DAtlas.h"
#include "rendering/ToggleHackBombsActiveFromAnimation.h"
#include "rendering/ToggleSceneObjectVFX.h"
#include "rendering/TrailVFX.h"
#include "rendering/TransformAnimator.h"
#include "rendering/VFX.h"
#include "rendering/WeightedRandomTexture.h"
#include "rendering/cameras/MaterialTimeOffset.h"

namespace Vellgate::Rendering {

// A call that passes only a type carries no description here; classes such as SegmentedVFX have a
// static Reflect for that. Where a lambda is passed, it is the description, so a new enumerator
// needs its own Value line in it.
void RegisterRenderingTypes(Engine::TypeRegistry& registry) {
    registry.Register<FogSettings>();
    registry.Register<SkylineSettings>();
    registry.Register<BendEffect>();
    registry.Register<CullingData>();
    registry.Register<CullingDistances>();
    registry.Register<Texture2DAtlas>();
    registry.Register<GradientMappingPreset>();
    registry.Register<GradientMappingPresetCollection>();
    // The entry type nested in WeightedRandomTexture is registered by itself; the class around it
    // is a component and goes to the factory below.
    registry.Register<WeightedRandomTexture::WeightedTexture>();
    registry.Register<GeneratedLookup>();
    // The value names of this enum are kept in ReflectTimeMode in the core code, so the lambda
    // only forwards the builder and a new time mode is not added here.
    registry.Register<Core::App::TimeMode>([](auto& t) { Core::App::ReflectTimeMode(t); });
    // An enum cannot have a static member function, so its description has to be passed in. The
    // strings are independent of the C++ identifiers: renaming an enumerator leaves its registered
    // name as it was until the string is changed too.
    registry.Register<Engine::ParticleSystemStopBehavior>([](auto& t) {
        t.Name("ParticleSystemStopBehavior")
            .Value("StopEmittingAndClear", Engine::ParticleSystemStopBehavior::StopEmittingAndClear)
            .Value("StopEmitting", Engine::ParticleSystemStopBehavior::StopEmitting);
    });
    // The registered name joins the outer class and the enum with a dot, not with the C++ scope
    // operator. The values are the three states SegmentedVFX moves through: Stopped is 0, Starting
    // 1 and Looping 2.
    registry.Register<SegmentedVFX::PlayState>([](auto& t) {
        t.Name("SegmentedVFX.PlayState")
            .Value("Stopped", SegmentedVFX::PlayState::Stopped)
            .Value("Starting", SegmentedVFX::PlayState::Starting)
            .Value("Looping", SegmentedVFX::PlayState::Looping);
    });
    registry.Register<Engine::ParticleBurst>();
    // The effect base class is registered as a type only and does not appear in the factory list.
    // SegmentedVFX and SceneObjectVFX name it as their base when they describe themselves, while
    // they are the ones registered as components.
    registry.Register<VFX>();
    registry.Register<GlitchTextHelper::FontSizeMaterialPreset>();
    // The outer class in the name keeps this enum apart from other nested enums with short,
    // similar names, such as SegmentedVFX.PlayState.
    registry.Register<MatcapBlender::PlayMode>([](auto& t) {
        t.Name("MatcapBlender.PlayMode")
            .Value("Controlled", MatcapBlender::PlayMode::Controlled)
            .Value("PulseOnEnable", MatcapBlender::PlayMode::PulseOnEnable)
            .Value("FlashOnEnable", MatcapBlender::PlayMode::FlashOnEnable);
    });
    registry.Register<Engine::CameraClearFlags>([](auto& t) {
        t.Name("CameraClearFlags")
            .Value("Skybox", Engine::CameraClearFlags::Skybox)
            .Value("SolidColor", Engine::CameraClearFlags::SolidColor)
            .Value("Depth", Engine::CameraClearFlags::Depth)
            .Value("Nothing", Engine::CameraClearFlags::Nothing);
    });
    // Registered with the factory as well, further down.
    registry.Register<CameraSetup>();
    // Header-only: named here.
    registry.Register<ColorCorrectionComponent>([](Engine::TypeBuilder<ColorCorrectionComponent>& t) {
        // Gives just a name and the Behaviour base. No field is listed, so a field added to the
        // class stays undescribed until a Field call is added here.
        t.Name("ColorCorrectionComponent").Base<Engine::Behaviour>();
    });
    // TimedAnimator has no include of its own above; its declaration arrives through another
    // header, so removing an include that looks unused can break these two registrations. The
    // class itself is in neither list, only its enums are.
    registry.Register<TimedAnimator::TimeScaleMode>([](auto& t) {
        t.Name("TimedAnimator.TimeScaleMode")
            .Value("EngineTimeScale", TimedAnimator::TimeScaleMode::EngineTimeScale)
            .Value("GameTimeScale", TimedAnimator::TimeScaleMode::GameTimeScale);
    });
    registry.Register<TimedAnimator::AnimationMode>([](auto& t) {
        t.Name("TimedAnimator.AnimationMode")
            .Value("None", TimedAnimator::AnimationMode::None)
            .Value("PingPong", TimedAnimator::AnimationMode::PingPong)
            .Value("Loop", TimedAnimator::AnimationMode::Loop)
            .Value("Continuous", TimedAnimator::AnimationMode::Continuous);
    });
}

// Adding a component here takes an include above and one line below. Any enum or nested type that
// its fields use is registered separately, in RegisterRenderingTypes.
void RegisterRenderingComponents(Engine::ComponentFactory& components) {
    components.Register<AuxCameras>();
    components.Register<CharacterAnimation>();
    components.Register<HackBallCharacterAnimation>();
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
    // These two are engine classes, registered here beside the components that work with them:
    // ScaleWithGameTime, for one, looks up a ParticleSystem on its own object.
    components.Register<Engine::ParticleSystem>();
    components.Register<Engine::TrailRenderer>();
    components.Register<ParticleSystemVFX>();
    components.Register<GibVFX>();
    components.Register<TrailVFX>();
    components.Register<SceneObjectVFX>();
    components.Register<ToggleSceneObjectVFX>();
    components.Register<AnimationTriggerVFX>();
    components.Register<HardBlinkingVFX>();
    components.Register<CompositeVFX>();
    components.Register<SegmentedVFX>();
    components.Register<PooledVFX>();
    components.Register<PooledVFXSpawner>();
    components.Register<ScaleWithGameTime>();
    components.Register<DumbPlayVFX>();
    components.Register<ObstacleStumbleVFX>();
    components.Register<CharacterTrail>();
    components.Register<CharacterTrailObject>();
    components.Register<MatcapBlender>();
    components.Register<FlashWarning>();
    components.Register<FullScreenQuad>();
    components.Register<RotorLightEffect>();
    components.Register<GlitchTextHelper>();
    components.Register<ToggleHackBombsActiveFromAnimation>();
    components.Register<IntroPresentation>();
    components.Register<CameraSetup>();
    components.Register<CharacterAnimationEventReceiver>();
    components.Register<CustomizeFrustumCulling>();
    // The description of this class is the lambda in RegisterRenderingTypes; this line only makes
    // it known to the factory.
    components.Register<ColorCorrectionComponent>();
}

} // namespace Vellgate::Rendering
