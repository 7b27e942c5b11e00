#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// Ready-made unlock rewards of the development tools. Nothing in the game
// reads them.
#include "economy/Loot.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class UnlockLootDebugResources {
public:
    // "Hideout"
    Economy::Loot hideout;
    Economy::Loot workshopRoom;
    Economy::Loot missionRoom;
    Economy::Loot researchRoom;
    Economy::Loot robotRoom;
    Economy::Loot vaultRoom;
    // "City Journey"
    Economy::Loot cityJourney;
    Economy::Loot dailyRun;
    // "Power Up"
    Economy::Loot microMission;
    Economy::Loot powerGlove;
    Economy::Loot speedSuit;
    Economy::Loot coinMagnet;
    Economy::Loot coinMultiplier;
    Economy::Loot scoreMultiplier;
    Economy::Loot doubleJump;
    Economy::Loot slowFall;
    // "Worlds"
    Economy::Loot rooftops;
    Economy::Loot underground;
    Economy::Loot megaCorp;
    // "Zones"
    Economy::Loot mall;
    Economy::Loot docks;
    Economy::Loot museum;
    Economy::Loot park;
    // "Misc."
    Economy::Loot dailyGift;

    static void Reflect(Engine::TypeBuilder<UnlockLootDebugResources>& t);
};

} // namespace Vellgate::Debug

#endif
