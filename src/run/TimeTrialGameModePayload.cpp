/*
 * Registers the time trial payload's own fields on top of those of the challenge payload, and
 * attaches the check made on loading.
 */
#include "run/TimeTrialGameModePayload.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "run/level/LevelData.h"

namespace Vellgate::Run {

void TimeTrialGameModePayload::Reflect(Engine::TypeBuilder<TimeTrialGameModePayload>& t) {
    t.Name("TimeTrialGameModePayload")
        .Base<ChallengeGameModePayload>()
        .Field("_xpPerSpeedBoost", &TimeTrialGameModePayload::_xpPerSpeedBoost)
        .Field("_levelData", &TimeTrialGameModePayload::_levelData)
        .Field("_levelChunkTemplatesData", &TimeTrialGameModePayload::_levelChunkTemplatesData)
        .LoadCheck([](const TimeTrialGameModePayload& payload) {
            // These strings repeat the field names registered above, so a rename has to change
            // both places.
            payload.CheckLoaded("_levelData", "_levelChunkTemplatesData");
        });
}

} // namespace Vellgate::Run
