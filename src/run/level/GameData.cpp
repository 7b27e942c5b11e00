/*
 * Recomputes the movement data's derived values and describes the tuning fields to the reflection
 * system. The distance conversions are inverses through one factor, which must not be zero: at the
 * default of 3, 30 world units are a run distance of 10, and 10 converts back to 30.
 */
#include "run/level/GameData.h"

#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"
#include "run/character/CharacterMovementData.h"

namespace Vellgate::Run::Level {

void GameData::InitData() {
    // The derived values are refreshed only by this call, as far as this class goes; it does not
    // watch the movement data for later edits.
    if (_characterMovementData) _characterMovementData->Recalculate();
}

// Each data member of the class has an entry, so a new tuning value needs one too. The compiler
// does not check a name against its member pointer: pairing one float's name with another float
// would still build.
void GameData::Reflect(Engine::TypeBuilder<GameData>& t) {
    t.Name("GameData")
        .Field("_swipeDistanceThreshold", &GameData::_swipeDistanceThreshold)
        .Field("_minSwipeDistance", &GameData::_minSwipeDistance)
        .Field("_characterMovementData", &GameData::_characterMovementData)
        .Field("_guardFollowDelay", &GameData::_guardFollowDelay)
        .Field("_guardJumpMultiplier", &GameData::_guardJumpMultiplier)
        .Field("_guardFollowOffsetIdle", &GameData::_guardFollowOffsetIdle)
        .Field("_guardCatchupTime", &GameData::_guardCatchupTime)
        .Field("_guardFallbackTime", &GameData::_guardFallbackTime)
        .Field("_reviveAvailableOnboardingKey", &GameData::_reviveAvailableOnboardingKey)
        .Field("_requiredRunsToEnableRevive", &GameData::_requiredRunsToEnableRevive)
        .Field("_maxVideoAdRevivesPrRun", &GameData::_maxVideoAdRevivesPrRun)
        .Field("_reviveTime", &GameData::_reviveTime)
        .Field("_reviveSurfaceCheckHeight", &GameData::_reviveSurfaceCheckHeight)
        .Field("_reviveSafePointRadius", &GameData::_reviveSafePointRadius)
        .Field("_revivePopupDelayShort", &GameData::_revivePopupDelayShort)
        .Field("_revivePopupDelayMedium", &GameData::_revivePopupDelayMedium)
        .Field("_revivePopupDelayLong", &GameData::_revivePopupDelayLong)
        .Field("_metersToUnitsFactor", &GameData::_metersToUnitsFactor)
        .Field("_shieldHitGracePeriod", &GameData::_shieldHitGracePeriod)
        .Field("_shieldHitGraceSaves", &GameData::_shieldHitGraceSaves)
        .Field("_demolishDistanceMinimum", &GameData::_demolishDistanceMinimum)
        .Field("_demolishDistanceMaximum", &GameData::_demolishDistanceMaximum)
        .Field("_demolishLayerMask", &GameData::_demolishLayerMask);
}

} // namespace Vellgate::Run::Level
