/*
 * Holds the celebration rewards as plain public data that callers read directly, with Reflect
 * naming the fields for the builder. Loot is stored by value, so its header is included; the skin
 * parameters and the celebration flow are raw pointers, for which forward declarations are enough.
 */
#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// Ready-made rewards for the celebration commands of the development tools,
// grouped as the designers see them. Nothing in the game reads them.
#include "economy/Loot.h"

namespace Engine {
// A declaration is enough because Reflect takes the builder by reference; the source file includes
// the definition.
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class SkinUnlockLootParameters;
}
namespace Vellgate::Onboarding {
class AbstractCelebrationFlowBase;
}

namespace Vellgate::Debug {

class CelebrationDebugResources {
public:
    // "Currency"
    Economy::Loot keyLoot;
    Economy::Loot coinLoot;
    Economy::Loot researchToken;
    Economy::Loot roomToken;
    Economy::Loot upgradeToken;
    // "Tokens"
    Economy::Loot tokenBlue;
    Economy::Loot tokenGreen;
    Economy::Loot tokenPurple;
    Economy::Loot tokenRed;
    Economy::Loot tokenYellow;
    // "Blueprints"
    Economy::Loot researchBlueprintLoot;
    Economy::Loot robotBlueprintLoot;
    // "Highscore"
    Economy::Loot highscore;
    // "Score Multiplier"
    Economy::Loot scoreMultiplier;
    // "Welcome Pack"
    Economy::Loot welcomePack;
    // "Unlocks"
    Economy::SkinUnlockLootParameters* uncommonSkinParameters = nullptr;
    // Like the other pointers here, this one is null until something assigns it, and the class
    // does not delete it: readers have to allow for null, and the object needs an owner elsewhere.
    Economy::SkinUnlockLootParameters* rareSkinParameters = nullptr;
    Economy::SkinUnlockLootParameters* epicSkinParameters = nullptr;
    Economy::Loot park;
    Economy::Loot mall;
    Economy::Loot docks;
    Economy::Loot museum;
    Economy::Loot underground;
    Economy::Loot rooftops;
    Economy::Loot megaCorp;
    Economy::Loot hideout;
    Economy::Loot vaultRoom;
    Economy::Loot missionRoom;
    Economy::Loot researchRoom;
    Economy::Loot robotRoom;
    Economy::Loot powerGlove;
    Economy::Loot speedSuit;
    Economy::Loot scoreBoost;
    Economy::Loot coinMultiplier;
    Economy::Loot microMissions;
    Economy::Loot droneRide;
    Economy::Loot slowFall;
    Economy::Loot doubleJump;
    // "Misc"
    Economy::Loot shieldCharge;
    // "Season pass"
    Economy::Loot seasonPassEnergyCapacity;
    Economy::Loot seasonPassBonusXp;
    // Refers to a celebration flow, not to a Loot like its neighbours, and starts out null.
    Onboarding::AbstractCelebrationFlowBase* keysPackageCelebration = nullptr;
    Economy::Loot seasonPassPackage;

    static void Reflect(Engine::TypeBuilder<CelebrationDebugResources>& t);
};

} // namespace Vellgate::Debug

#endif
