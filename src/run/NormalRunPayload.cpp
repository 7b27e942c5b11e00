/*
 * Registers the normal run's data fields with the reflection system, under the names of the
 * members.
 */
#include "run/NormalRunPayload.h"

#include "economy/HighscoreLoot.h"
#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"
#include "run/level/LevelData.h"

namespace Vellgate::Run {

void NormalRunPayload::Reflect(Engine::TypeBuilder<NormalRunPayload>& t) {
    // The strings repeat the member names with their underscore, so renaming a member means
    // changing its string here as well. The three loots are held by value; the other five fields
    // are pointers that stay null until they are set.
    t.Name("NormalRunPayload")
        .Field("_levelData", &NormalRunPayload::_levelData)
        .Field("_highscoreLoot", &NormalRunPayload::_highscoreLoot)
        .Field("_playersJourneyUnlock", &NormalRunPayload::_playersJourneyUnlock)
        .Field("_playersJourneyUnlockLoot", &NormalRunPayload::_playersJourneyUnlockLoot)
        .Field("_firstRunCelebrationLoot", &NormalRunPayload::_firstRunCelebrationLoot)
        .Field("_vaultRoomUnlockLoot", &NormalRunPayload::_vaultRoomUnlockLoot)
        .Field("_hideoutOnboardingSaveKey", &NormalRunPayload::_hideoutOnboardingSaveKey)
        .Field("_characterTokenOnboardingSaveKey", &NormalRunPayload::_characterTokenOnboardingSaveKey);
}

} // namespace Vellgate::Run
