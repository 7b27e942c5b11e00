/*
 * Describes the celebration rewards to the reflection builder in one chain of Field calls, each
 * pairing a string with a pointer to a member. The chain follows the declaration order of the
 * header, whose group labels are comments there and are not passed on. The header forward-declares
 * the skin parameters and the celebration flow; their full definitions are included here, where
 * Field is used with pointers to them.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/CelebrationDebugResources.h"

#include "economy/SkinUnlockLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Debug {

// A member added to the class needs its own Field call here: nothing else in the class ties a
// member to a name, so without the call the builder does not learn of it.
void CelebrationDebugResources::Reflect(Engine::TypeBuilder<CelebrationDebugResources>& t) {
    // The strings are independent of the member names. Renaming a member breaks its pointer at
    // compile time but leaves the string as it was, so data stored under that string can still
    // match. When a string itself has to change, DebugResources shows a way to keep the old one:
    // two Field calls with different strings and the same member pointer.
    t.Name("CelebrationDebugResources")
        .Field("keyLoot", &CelebrationDebugResources::keyLoot)
        .Field("coinLoot", &CelebrationDebugResources::coinLoot)
        .Field("researchToken", &CelebrationDebugResources::researchToken)
        .Field("roomToken", &CelebrationDebugResources::roomToken)
        .Field("upgradeToken", &CelebrationDebugResources::upgradeToken)
        .Field("tokenBlue", &CelebrationDebugResources::tokenBlue)
        .Field("tokenGreen", &CelebrationDebugResources::tokenGreen)
        .Field("tokenPurple", &CelebrationDebugResources::tokenPurple)
        .Field("tokenRed", &CelebrationDebugResources::tokenRed)
        .Field("tokenYellow", &CelebrationDebugResources::tokenYellow)
        .Field("researchBlueprintLoot", &CelebrationDebugResources::researchBlueprintLoot)
        .Field("robotBlueprintLoot", &CelebrationDebugResources::robotBlueprintLoot)
        .Field("highscore", &CelebrationDebugResources::highscore)
        .Field("scoreMultiplier", &CelebrationDebugResources::scoreMultiplier)
        .Field("welcomePack", &CelebrationDebugResources::welcomePack)
        .Field("uncommonSkinParameters", &CelebrationDebugResources::uncommonSkinParameters)
        .Field("rareSkinParameters", &CelebrationDebugResources::rareSkinParameters)
        .Field("epicSkinParameters", &CelebrationDebugResources::epicSkinParameters)
        .Field("park", &CelebrationDebugResources::park)
        .Field("mall", &CelebrationDebugResources::mall)
        .Field("docks", &CelebrationDebugResources::docks)
        .Field("museum", &CelebrationDebugResources::museum)
        .Field("underground", &CelebrationDebugResources::underground)
        .Field("rooftops", &CelebrationDebugResources::rooftops)
        .Field("megaCorp", &CelebrationDebugResources::megaCorp)
        .Field("hideout", &CelebrationDebugResources::hideout)
        .Field("vaultRoom", &CelebrationDebugResources::vaultRoom)
        .Field("missionRoom", &CelebrationDebugResources::missionRoom)
        .Field("researchRoom", &CelebrationDebugResources::researchRoom)
        .Field("robotRoom", &CelebrationDebugResources::robotRoom)
        .Field("powerGlove", &CelebrationDebugResources::powerGlove)
        .Field("speedSuit", &CelebrationDebugResources::speedSuit)
        .Field("scoreBoost", &CelebrationDebugResources::scoreBoost)
        .Field("coinMultiplier", &CelebrationDebugResources::coinMultiplier)
        .Field("microMissions", &CelebrationDebugResources::microMissions)
        .Field("droneRide", &CelebrationDebugResources::droneRide)
        .Field("slowFall", &CelebrationDebugResources::slowFall)
        .Field("doubleJump", &CelebrationDebugResources::doubleJump)
        .Field("shieldCharge", &CelebrationDebugResources::shieldCharge)
        .Field("seasonPassEnergyCapacity", &CelebrationDebugResources::seasonPassEnergyCapacity)
        .Field("seasonPassBonusXp", &CelebrationDebugResources::seasonPassBonusXp)
        .Field("keysPackageCelebration", &CelebrationDebugResources::keysPackageCelebration)
        .Field("seasonPassPackage", &CelebrationDebugResources::seasonPassPackage);
}

} // namespace Vellgate::Debug

#endif
