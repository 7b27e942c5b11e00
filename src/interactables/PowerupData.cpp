/*
 * Names the powerup records and both matrices for the type builder and has the matrices turn their
 * raw rows into lookup maps. The rows must be filled before Initialize, and a matrix queried
 * before it throws, because its maps are still empty.
 */
#include "interactables/PowerupData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void PowerupData::Initialize(std::string_view assetName) {
    // The names serve only the error text. If this matrix is refused, the pausing matrix below is
    // not built either.
    _powerupBlockSpawningMatrix.Initialize(assetName, "powerupBlockSpawningMatrix");
    _powerupPausingMatrix.Initialize(assetName, "powerupPausingMatrix");
}

void PowerupData::Reflect(Engine::TypeBuilder<PowerupData>& t) {
    t.Name("PowerupData")
        .Field("shield", &PowerupData::_shield)
        .Field("droneRide", &PowerupData::_droneRide)
        .Field("speedSuit", &PowerupData::_speedSuit)
        .Field("coinMagnet", &PowerupData::_coinMagnet)
        .Field("coinMultiplier", &PowerupData::_coinMultiplier)
        .Field("scoreBoost", &PowerupData::_scoreBoost)
        .Field("doubleJump", &PowerupData::_doubleJump)
        .Field("slowFall", &PowerupData::_slowFall)
        .Field("powerGloves", &PowerupData::_powerGloves)
        .Field("microMission", &PowerupData::_microMission)
        .Field("powerupPausingMatrix", &PowerupData::_powerupPausingMatrix)
        .Field("powerupBlockSpawningMatrix", &PowerupData::_powerupBlockSpawningMatrix);
}

} // namespace Vellgate::Interactables
