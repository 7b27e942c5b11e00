#pragma once
// The designer data of the powerups: one record per kind and the two
// influence matrices (which active powerup pauses which; which running
// powerup keeps the pickups of which from spawning). Initialize, run once
// by the binding when the asset is first resolved, builds the block-
// spawning matrix's maps, then the pausing matrix's.
//
// Fails: Initialize throws InvalidDataError naming the asset and the
// matrix when a matrix is short of rows or cells.

#include "interactables/CoinMagnetPowerupData.h"
#include "interactables/CoinMultiplierPowerupData.h"
#include "interactables/DoubleJumpPowerupData.h"
#include "interactables/DroneRidePowerupData.h"
#include "interactables/MicroMissionPowerupData.h"
#include "interactables/PowerGlovesPowerupData.h"
#include "interactables/PowerupInfluenceMatrix.h"
#include "interactables/ScoreBootPowerupData.h"
#include "interactables/ShieldPowerupData.h"
#include "interactables/SlowFallPowerupData.h"
#include "interactables/SpeedSuitPowerupData.h"

#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class PowerupData {
public:
    void Initialize(std::string_view assetName);

    const ShieldPowerupData& shield() const { return _shield; }
    const DroneRidePowerupData& droneRide() const { return _droneRide; }
    const SpeedSuitPowerupData& speedSuit() const { return _speedSuit; }
    const CoinMagnetPowerupData& coinMagnet() const { return _coinMagnet; }
    const CoinMultiplierPowerupData& coinMultiplier() const { return _coinMultiplier; }
    const ScoreBootPowerupData& scoreBoost() const { return _scoreBoost; }
    const DoubleJumpPowerupData& doubleJump() const { return _doubleJump; }
    const SlowFallPowerupData& slowFall() const { return _slowFall; }
    const PowerGlovesPowerupData& powerGloves() const { return _powerGloves; }
    const MicroMissionPowerupData& microMission() const { return _microMission; }
    const PowerupInfluenceMatrix& powerupPausingMatrix() const { return _powerupPausingMatrix; }
    const PowerupInfluenceMatrix& powerupBlockSpawningMatrix() const { return _powerupBlockSpawningMatrix; }

    static void Reflect(Engine::TypeBuilder<PowerupData>& t);

    ShieldPowerupData _shield;
    DroneRidePowerupData _droneRide;
    SpeedSuitPowerupData _speedSuit;
    CoinMagnetPowerupData _coinMagnet;
    CoinMultiplierPowerupData _coinMultiplier;
    ScoreBootPowerupData _scoreBoost;
    DoubleJumpPowerupData _doubleJump;
    SlowFallPowerupData _slowFall;
    PowerGlovesPowerupData _powerGloves;
    MicroMissionPowerupData _microMission;
    PowerupInfluenceMatrix _powerupPausingMatrix;
    PowerupInfluenceMatrix _powerupBlockSpawningMatrix;
};

} // namespace Vellgate::Interactables
