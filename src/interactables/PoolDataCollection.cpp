#include "interactables/PoolDataCollection.h"

#include "core/pools/PoolFactory.h"
#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/GetawayDronePickup.h"
#include "interactables/HackBallPickup.h"
#include "interactables/HackBallSceneObject.h"
#include "interactables/HammerPickup.h"
#include "interactables/KeycardPickup.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShortenedPowerGlovesPickup.h"
#include "interactables/ShortenedSlowFallPickup.h"
#include "interactables/ShortenedSpeedSuitPickup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SpeedBoostPickup.h"
#include "interactables/SpeedSuitPickup.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"
#include "interactables/UnskippableDoubleJumpPickup.h"
#include "interactables/UnskippablePowerGlovePickup.h"
#include "interactables/UnskippableSlowFallPickup.h"

namespace Vellgate::Interactables {

using Core::Pools::PoolFactory;

void PoolDataCollection::CreatePools() const {
    PoolFactory::Create<CoinPickup>(_coinPool);
    PoolFactory::Create<FiveCoinPickup>(_fiveCoinPool);
    PoolFactory::Create<CoinPickupBag>(_coinBagPool);
    PoolFactory::Create<CoinMagnetPickup>(_coinMagnetPickupPool);
    PoolFactory::Create<CoinMultiplierPickup>(_coinMultiplierPickupPool);
    PoolFactory::Create<ScoreBoostPickup>(_scoreBoostPickupPool);
    PoolFactory::Create<DoubleJumpPickup>(_doubleJumpPickupPool);
    PoolFactory::Create<SlowFallPickup>(_slowFallPickupPool);
    PoolFactory::Create<DroneRidePickup>(_droneRidePickupPool);
    PoolFactory::Create<ShieldPickup>(_shieldPickupPool);
    PoolFactory::Create<SpeedSuitPickup>(_speedSuitPickupPool);
    PoolFactory::Create<PowerGlovesPickup>(_powerGlovesPickupPool);
    PoolFactory::Create<MicroMissionPickup>(_mictroMissionPickupPool);
    PoolFactory::Create<TokenPickupBlue>(_tokenBluePool);
    PoolFactory::Create<TokenPickupGreen>(_tokenGreenPool);
    PoolFactory::Create<TokenPickupPurple>(_tokenPurplePool);
    PoolFactory::Create<TokenPickupRed>(_tokenRedPool);
    PoolFactory::Create<TokenPickupYellow>(_tokenYellowPool);
    PoolFactory::Create<TokenPickupPack>(_tokenPackPool);
    PoolFactory::Create<KeycardPickup>(_keycardPool);
    PoolFactory::Create<HammerPickup>(_hammerPool);
    PoolFactory::Create<ShortenedPowerGlovesPickup>(_shortenedPowerGlovePickupPool);
    PoolFactory::Create<ShortenedSpeedSuitPickup>(_shortenedSpeedSuitPickupPool);
    PoolFactory::Create<ShortenedSlowFallPickup>(_shortenedSlowFallPickupPool);
    PoolFactory::Create<UnskippablePowerGlovePickup>(_unskippablePowerGlovePickupPool);
    PoolFactory::Create<UnskippableDoubleJumpPickup>(_unskippableDoubleJumpPickupPool);
    PoolFactory::Create<UnskippableSlowFallPickup>(_unskippableSlowFallPickupPool);
    PoolFactory::Create<GetawayDronePickup>(_getAwayDroneRide);
    PoolFactory::Create<HackBallPickup>(_hackBallPickupPool);
    PoolFactory::CreateTypedPool<HackBallSceneObject>(_hackBallSceneObjectPool);
    PoolFactory::Create<SpeedBoostPickup>(_speedBoostPickupPool);
}

void PoolDataCollection::Reflect(Engine::TypeBuilder<PoolDataCollection>& t) {
    t.Name("PoolDataCollection")
        .Field("_coinPool", &PoolDataCollection::_coinPool)
        .Field("_fiveCoinPool", &PoolDataCollection::_fiveCoinPool)
        .Field("_coinBagPool", &PoolDataCollection::_coinBagPool)
        .Field("_coinMagnetPickupPool", &PoolDataCollection::_coinMagnetPickupPool)
        .Field("_coinMultiplierPickupPool", &PoolDataCollection::_coinMultiplierPickupPool)
        .Field("_scoreBoostPickupPool", &PoolDataCollection::_scoreBoostPickupPool)
        .Field("_doubleJumpPickupPool", &PoolDataCollection::_doubleJumpPickupPool)
        .Field("_slowFallPickupPool", &PoolDataCollection::_slowFallPickupPool)
        .Field("_droneRidePickupPool", &PoolDataCollection::_droneRidePickupPool)
        .Field("_shieldPickupPool", &PoolDataCollection::_shieldPickupPool)
        .Field("_speedSuitPickupPool", &PoolDataCollection::_speedSuitPickupPool)
        .Field("_powerGlovesPickupPool", &PoolDataCollection::_powerGlovesPickupPool)
        .Field("_mictroMissionPickupPool", &PoolDataCollection::_mictroMissionPickupPool)
        .Field("_tokenRedPool", &PoolDataCollection::_tokenRedPool)
        .Field("_tokenBluePool", &PoolDataCollection::_tokenBluePool)
        .Field("_tokenGreenPool", &PoolDataCollection::_tokenGreenPool)
        .Field("_tokenPurplePool", &PoolDataCollection::_tokenPurplePool)
        .Field("_tokenYellowPool", &PoolDataCollection::_tokenYellowPool)
        .Field("_tokenPackPool", &PoolDataCollection::_tokenPackPool)
        .Field("_keycardPool", &PoolDataCollection::_keycardPool)
        .Field("_hammerPool", &PoolDataCollection::_hammerPool)
        .Field("_shortenedPowerGlovePickupPool", &PoolDataCollection::_shortenedPowerGlovePickupPool)
        .Field("_shortenedSpeedSuitPickupPool", &PoolDataCollection::_shortenedSpeedSuitPickupPool)
        .Field("_shortenedSlowFallPickupPool", &PoolDataCollection::_shortenedSlowFallPickupPool)
        .Field("_unskippablePowerGlovePickupPool", &PoolDataCollection::_unskippablePowerGlovePickupPool)
        .Field("_unskippableDoubleJumpPickupPool", &PoolDataCollection::_unskippableDoubleJumpPickupPool)
        .Field("_unskippableSlowFallPickupPool", &PoolDataCollection::_unskippableSlowFallPickupPool)
        .Field("_getAwayDroneRide", &PoolDataCollection::_getAwayDroneRide)
        .Field("_hackBallPickupPool", &PoolDataCollection::_hackBallPickupPool)
        .Field("_hackBallSceneObjectPool", &PoolDataCollection::_hackBallSceneObjectPool)
        .Field("_speedBoostPickupPool", &PoolDataCollection::_speedBoostPickupPool);
}

} // namespace Vellgate::Interactables
