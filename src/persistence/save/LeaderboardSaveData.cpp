/*
 * Describes the claimed score and the newly unlocked flag to the type builder, so both belong to
 * the reflected form of the record.
 */
#include "persistence/save/LeaderboardSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void LeaderboardSaveData::Reflect(Engine::TypeBuilder<LeaderboardSaveData>& t) {
    t.Name("LeaderboardSaveData")
        .Field("claimedSinglePlayerLeaderboardScore", &LeaderboardSaveData::claimedSinglePlayerLeaderboardScore)
        .Field("isNewlyUnlocked", &LeaderboardSaveData::isNewlyUnlocked);
}

} // namespace Vellgate::Persistence::Save
