/*
 * Adds the level-generation types to the type registry it is given, one call per type, and keeps
 * no state of its own. The calls run in sequence without a branch, with small value types first
 * and the settings and tutorial data that come later in the list after them.
 */
#include "level/generation/LevelGenerationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/generation/LevelArea.h"
#include "level/generation/LevelChunkCatalogue.h"
#include "level/generation/LevelChunkList.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/NormalRunLevelGenerationData.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/TutorialData.h"

namespace Vellgate::Level::Generation::LevelGenerationTypes {

void Register(Engine::TypeRegistry& registry) {
    // The first four calls pass a lambda that forwards the builder to a free function, since an
    // enum can't carry a static Reflect member as LevelGenerationSettingsData does.
    registry.Register<LevelZoneSection>([](auto& t) { ReflectLevelZoneSection(t); });
    registry.Register<LevelChunkDifficulty>([](auto& t) { ReflectLevelChunkDifficulty(t); });
    registry.Register<LevelChunkTransitionType>([](auto& t) { ReflectLevelChunkTransitionType(t); });
    registry.Register<WorldLengthType>([](auto& t) { ReflectWorldLengthType(t); });
    registry.Register<WorldLength>();
    registry.Register<ZoneLength>();
    registry.Register<WorldZoneLengths>();
    registry.Register<AllowedZoneList>();
    registry.Register<ZoneSectionPerZone>();
    registry.Register<WorldZonesAndSections>();
    registry.Register<DisallowedZoneTransition>();
    registry.Register<DistanceBeforeTransition>();
    registry.Register<LevelArea>();
    registry.Register<AllowedDifficultyEntry>();
    registry.Register<LevelDifficultySetting>();
    registry.Register<LevelDifficultyData>();
    // The types this class holds in its designer lists, such as WorldZoneLengths and
    // DisallowedZoneTransition, and the LevelDifficultyData it points to are already registered by
    // this point.
    registry.Register<LevelGenerationSettingsData>();
    registry.Register<LevelChunkDescription>();
    registry.Register<LevelChunkCatalogue>();
    registry.Register<LevelChunkList>();
    registry.Register<LevelChunkTemplatesData>();
    registry.Register<NormalRunLevelChunkTemplatesData>();
    registry.Register<NormalRunLevelGenerationData>();
    registry.Register<TutorialData>();
    registry.Register<PowerupTutorialData>();
}

} // namespace Vellgate::Level::Generation::LevelGenerationTypes
