#include "level/chunks/LevelChunkTypes.h"

#include "core/camera/CameraTransformData.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/chunks/AutoTriggerReference.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/LevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/LevelChunkAnalyticsTag.h"

namespace Vellgate::Level::LevelChunkTypes {

void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    registry.Register<Generation::LevelChunkAnalyticsTag>(
        [](auto& t) { t.Name("LevelChunkAnalyticsTag").Field("_tag", &Generation::LevelChunkAnalyticsTag::_tag); });
    registry.Register<ConnectionConfig>();
    components.Register<AutoTriggerReference>();
    components.Register<LevelChunk>();
    registry.Register<IntroLevelChunk>([](auto& t) {
        t.Name("IntroLevelChunk")
            .template Base<LevelChunk>()
            .Field("_introCameraSetting", &IntroLevelChunk::_introCameraSetting)
            .Field("_endOfTransitionCameraSetting", &IntroLevelChunk::_endOfTransitionCameraSetting);
    });
    components.Register<IntroLevelChunk>();
    registry.Register<MilestoneLevelChunk>();
    components.Register<MilestoneLevelChunk>();
    registry.Register<TutorialLevelChunk>();
    components.Register<TutorialLevelChunk>();
}

} // namespace Vellgate::Level::LevelChunkTypes
