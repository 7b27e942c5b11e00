/*
 * Describes the set of ready-made unlock rewards to the reflection system, pairing each loot
 * member with a name. The rewards are plain public members, and this registration is the only
 * behaviour the class has.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/UnlockLootDebugResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

// Each string repeats its member's identifier, and the order follows the declarations in the
// class. All the members share the type Economy::Loot, so the compiler accepts a name paired with
// the wrong pointer; check both halves of a line when adding or renaming one. A member added to
// the class stays out of the reflected description until it gets a line here. The group headings
// beside the declarations are not registered.
void UnlockLootDebugResources::Reflect(Engine::TypeBuilder<UnlockLootDebugResources>& t) {
    t.Name("UnlockLootDebugResources")
        .Field("hideout", &UnlockLootDebugResources::hideout)
        .Field("workshopRoom", &UnlockLootDebugResources::workshopRoom)
        .Field("missionRoom", &UnlockLootDebugResources::missionRoom)
        .Field("researchRoom", &UnlockLootDebugResources::researchRoom)
        .Field("robotRoom", &UnlockLootDebugResources::robotRoom)
        .Field("vaultRoom", &UnlockLootDebugResources::vaultRoom)
        .Field("cityJourney", &UnlockLootDebugResources::cityJourney)
        .Field("dailyRun", &UnlockLootDebugResources::dailyRun)
        .Field("microMission", &UnlockLootDebugResources::microMission)
        .Field("powerGlove", &UnlockLootDebugResources::powerGlove)
        .Field("speedSuit", &UnlockLootDebugResources::speedSuit)
        .Field("coinMagnet", &UnlockLootDebugResources::coinMagnet)
        .Field("coinMultiplier", &UnlockLootDebugResources::coinMultiplier)
        .Field("scoreMultiplier", &UnlockLootDebugResources::scoreMultiplier)
        .Field("doubleJump", &UnlockLootDebugResources::doubleJump)
        .Field("slowFall", &UnlockLootDebugResources::slowFall)
        .Field("rooftops", &UnlockLootDebugResources::rooftops)
        .Field("underground", &UnlockLootDebugResources::underground)
        .Field("megaCorp", &UnlockLootDebugResources::megaCorp)
        .Field("mall", &UnlockLootDebugResources::mall)
        .Field("docks", &UnlockLootDebugResources::docks)
        .Field("museum", &UnlockLootDebugResources::museum)
        .Field("park", &UnlockLootDebugResources::park)
        .Field("dailyGift", &UnlockLootDebugResources::dailyGift);
}

} // namespace Vellgate::Debug

#endif
