/*
 * Registers the gold rush's payload fields under the names its data uses, on top of the challenge
 * payload's own.
 */
#include "run/GoldRushModePayload.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "run/level/LevelData.h"

namespace Vellgate::Run {

void GoldRushModePayload::Reflect(Engine::TypeBuilder<GoldRushModePayload>& t) {
    // The load check names the two pointer fields; the XP value is left out and defaults to 0.
    t.Name("GoldRushModePayload")
        .Base<ChallengeGameModePayload>()
        .Field("_xpPerCoinPickedUp", &GoldRushModePayload::_xpPerCoinPickedUp)
        .Field("_levelData", &GoldRushModePayload::_levelData)
        .Field("_chunkTemplatesData", &GoldRushModePayload::_chunkTemplatesData)
        .LoadCheck(
            [](const GoldRushModePayload& payload) { payload.CheckLoaded("_levelData", "_chunkTemplatesData"); });
}

} // namespace Vellgate::Run
