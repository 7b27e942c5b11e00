/*
 * Makes the chunk classes known to the engine in a single call. The type registry receives
 * descriptions of types and their fields, and the component factory receives the classes that are
 * components. Some field lists are written out here, while MilestoneLevelChunk and
 * TutorialLevelChunk carry theirs in a static Reflect of their own.
 */
#include "level/chunks/LevelChunkTypes.h"

#include "core/camera/CameraTransformData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/IntroProps.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/LevelChunkAnalyticsTag.h"

namespace Vellgate::Level::LevelChunkTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    // The tag's field is described here by a lambda, and the tag is not given to the component
    // factory in this function.
    registry.Register<Generation::LevelChunkAnalyticsTag>(
        [](auto& t) { t.Name("LevelChunkAnalyticsTag").Field("_tag", &Generation::LevelChunkAnalyticsTag::_tag); });
    // A plain record: it goes to the type registry alone.
    registry.Register<ConnectionConfig>();
    components.Register<AutoTriggerReference>();
    components.Register<LevelChunk>();
    // The field list must be kept in step with the class by hand, as a member left out here is not
    // described to the registry. The string and the member may differ:
    // _securityCameraRandomIdleVariationClips is bound to
    // _securityCameraRandomIdleVariationClipNames.
    registry.Register<IntroLevelChunk>([](auto& t) {
        // The keyword template before Base is required because t has a deduced type; without it
        // the angle bracket would be read as a comparison.
        t.Name("IntroLevelChunk")
            .template Base<LevelChunk>()
            .Field("_securityCameraAnimator", &IntroLevelChunk::_securityCameraAnimator)
            .Field("_securityCameraRandomIdleVariationClips",
                   &IntroLevelChunk::_securityCameraRandomIdleVariationClipNames)
            .Field("_minDelayBetweenFreeIdles", &IntroLevelChunk::_minDelayBetweenFreeIdles)
            .Field("_maxDelayBetweenFreeIdles", &IntroLevelChunk::_maxDelayBetweenFreeIdles)
            .Field("_screenAnimator", &IntroLevelChunk::_screenAnimator)
            .Field("_truckAnimator", &IntroLevelChunk::_truckAnimator)
            .Field("_vehicleAnimator_01", &IntroLevelChunk::_vehicleAnimator_01)
            .Field("_vehicleAnimator_02", &IntroLevelChunk::_vehicleAnimator_02)
            .Field("_droneSquadron", &IntroLevelChunk::_droneSquadron)
            .Field("_introSkyline", &IntroLevelChunk::_introSkyline)
            .Field("_introSpawners", &IntroLevelChunk::_introSpawners)
            .Field("_props", &IntroLevelChunk::_props)
            .Field("_introCameraSetting", &IntroLevelChunk::_introCameraSetting)
            .Field("_endOfTransitionCameraSetting", &IntroLevelChunk::_endOfTransitionCameraSetting)
            .Field("_enableHackBall", &IntroLevelChunk::_enableHackBall)
            .Field("_allowFreeIdles", &IntroLevelChunk::_allowFreeIdles);
    });
    components.Register<IntroLevelChunk>();
    registry.Register<IntroProps>();
    components.Register<IntroProps>();
    // No lambda is passed, so a new field of this class belongs in MilestoneLevelChunk::Reflect;
    // the same goes for TutorialLevelChunk below.
    registry.Register<MilestoneLevelChunk>();
    components.Register<MilestoneLevelChunk>();
    registry.Register<TutorialLevelChunk>();
    components.Register<TutorialLevelChunk>();
}

} // namespace Vellgate::Level::LevelChunkTypes
