#pragma once
// The data asset listing the pickup pools: one PoolData per pickup class.
// CreatePools, run by the loading state, makes and preloads them in a fixed
// order: each pickup class gets its class pool (PoolFactory::Create), the
// hack ball a typed pool. Field names are the stored keys of the designer
// data (including "_mictroMissionPickupPool").
//
// CheckTemplates (run when the asset loads) refuses a row whose template
// lacks the row's pickup class with InvalidDataError naming the template,
// the field and the class.
//
// Fails: CreatePools twice throws from the typed hack-ball pool (a second
// pool for one type); a pool without template logs its error and fails
// only when it must instantiate.

#include "core/pools/PoolData.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

class PoolDataCollection {
public:
    void CreatePools() const;
    void CheckTemplates() const;
    // Forgets every pickup class's pool and reaction (with the services a
    // reaction holds) and the factory's pools, so that a test can start
    // the game again.
    static void ResetPickupClassesForTests();

    static void Reflect(Engine::TypeBuilder<PoolDataCollection>& t);

    Core::Pools::PoolData _coinPool;
    Core::Pools::PoolData _fiveCoinPool;
    Core::Pools::PoolData _coinBagPool;
    Core::Pools::PoolData _coinMagnetPickupPool;
    Core::Pools::PoolData _coinMultiplierPickupPool;
    Core::Pools::PoolData _scoreBoostPickupPool;
    Core::Pools::PoolData _doubleJumpPickupPool;
    Core::Pools::PoolData _slowFallPickupPool;
    Core::Pools::PoolData _droneRidePickupPool;
    Core::Pools::PoolData _shieldPickupPool;
    Core::Pools::PoolData _speedSuitPickupPool;
    Core::Pools::PoolData _powerGlovesPickupPool;
    Core::Pools::PoolData _mictroMissionPickupPool;
    Core::Pools::PoolData _tokenRedPool;
    Core::Pools::PoolData _tokenBluePool;
    Core::Pools::PoolData _tokenGreenPool;
    Core::Pools::PoolData _tokenPurplePool;
    Core::Pools::PoolData _tokenYellowPool;
    Core::Pools::PoolData _tokenPackPool;
    Core::Pools::PoolData _keycardPool;
    Core::Pools::PoolData _hammerPool;
    Core::Pools::PoolData _shortenedPowerGlovePickupPool;
    Core::Pools::PoolData _shortenedSpeedSuitPickupPool;
    Core::Pools::PoolData _shortenedSlowFallPickupPool;
    Core::Pools::PoolData _unskippablePowerGlovePickupPool;
    Core::Pools::PoolData _unskippableDoubleJumpPickupPool;
    Core::Pools::PoolData _unskippableSlowFallPickupPool;
    Core::Pools::PoolData _getAwayDroneRide;
    Core::Pools::PoolData _hackBallPickupPool;
    Core::Pools::PoolData _hackBallSceneObjectPool;
    Core::Pools::PoolData _speedBoostPickupPool;
};

} // namespace Vellgate::Interactables
