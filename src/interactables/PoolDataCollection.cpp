/*
 * Connects each row of pool data to the class its pool hands out. Reflect binds the rows to their
 * stored keys and registers CheckTemplates as the load check, so a wrong template is refused
 * before CreatePools passes the rows to the pool factory. The pools and reactions then live in the
 * factory and in static state of the pickup classes, not in this asset, which is why the reset is
 * static. A new pickup class needs an entry in each of these lists: the member, the check, the
 * creation, the reset and the reflected field.
 */
#include "interactables/PoolDataCollection.h"

#include "core/pools/PoolFactory.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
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

namespace {

// A row whose template lacks the row's pickup class would hand out
// instances without it and fail at the first spawn, far from the data.
template <class T>
void CheckRow(const Core::Pools::PoolData& row, const char* field, const char* className) {
    // A row without a template passes: there is nothing to inspect, and an unfilled row must not
    // stop the asset from loading. A row is refused only when it has a template and the component
    // lookup on that template finds nothing.
    if (!row.template_ || row.template_->GetComponent<T>()) return;
    // For a template named A in the coin row the message reads "PoolDataCollection: the template A
    // of _coinPool has no CoinPickup component", so the designer can find the row without a
    // debugger.
    throw Engine::InvalidDataError("PoolDataCollection: the template " + row.template_->name() + " of " + field +
                                   " has no " + className + " component");
}

} // namespace

// Goes through the rows in a fixed order and stops at the first bad one, since CheckRow throws.
// With two wrong templates the second is reported only after the first has been corrected. It
// changes nothing in the asset and creates no pool.
void PoolDataCollection::CheckTemplates() const {
// A macro, because the message needs the field and class as text: #field and #type turn the same
// tokens that select the member and the template argument into strings, so the names reported
// can't drift from what was checked.
#define VG_CHECK_ROW(field, type) CheckRow<type>(field, #field, #type)
    VG_CHECK_ROW(_coinPool, CoinPickup);
    VG_CHECK_ROW(_fiveCoinPool, FiveCoinPickup);
    VG_CHECK_ROW(_coinBagPool, CoinPickupBag);
    VG_CHECK_ROW(_coinMagnetPickupPool, CoinMagnetPickup);
    VG_CHECK_ROW(_coinMultiplierPickupPool, CoinMultiplierPickup);
    VG_CHECK_ROW(_scoreBoostPickupPool, ScoreBoostPickup);
    VG_CHECK_ROW(_doubleJumpPickupPool, DoubleJumpPickup);
    VG_CHECK_ROW(_slowFallPickupPool, SlowFallPickup);
    VG_CHECK_ROW(_droneRidePickupPool, DroneRidePickup);
    VG_CHECK_ROW(_shieldPickupPool, ShieldPickup);
    VG_CHECK_ROW(_speedSuitPickupPool, SpeedSuitPickup);
    VG_CHECK_ROW(_powerGlovesPickupPool, PowerGlovesPickup);
    VG_CHECK_ROW(_mictroMissionPickupPool, MicroMissionPickup);
    // The order of the token rows differs from the one in CreatePools. That does no harm to the
    // pairing, because each line names both its row and its class.
    VG_CHECK_ROW(_tokenRedPool, TokenPickupRed);
    VG_CHECK_ROW(_tokenBluePool, TokenPickupBlue);
    VG_CHECK_ROW(_tokenGreenPool, TokenPickupGreen);
    VG_CHECK_ROW(_tokenPurplePool, TokenPickupPurple);
    VG_CHECK_ROW(_tokenYellowPool, TokenPickupYellow);
    VG_CHECK_ROW(_tokenPackPool, TokenPickupPack);
    VG_CHECK_ROW(_keycardPool, KeycardPickup);
    VG_CHECK_ROW(_hammerPool, HammerPickup);
    VG_CHECK_ROW(_shortenedPowerGlovePickupPool, ShortenedPowerGlovesPickup);
    VG_CHECK_ROW(_shortenedSpeedSuitPickupPool, ShortenedSpeedSuitPickup);
    VG_CHECK_ROW(_shortenedSlowFallPickupPool, ShortenedSlowFallPickup);
    VG_CHECK_ROW(_unskippablePowerGlovePickupPool, UnskippablePowerGlovePickup);
    VG_CHECK_ROW(_unskippableDoubleJumpPickupPool, UnskippableDoubleJumpPickup);
    VG_CHECK_ROW(_unskippableSlowFallPickupPool, UnskippableSlowFallPickup);
    VG_CHECK_ROW(_getAwayDroneRide, GetawayDronePickup);
    VG_CHECK_ROW(_hackBallPickupPool, HackBallPickup);
    // This row holds a scene object and not a pickup, but its template is checked in the same way,
    // as its typed pool is also made for one class.
    VG_CHECK_ROW(_hackBallSceneObjectPool, HackBallSceneObject);
    VG_CHECK_ROW(_speedBoostPickupPool, SpeedBoostPickup);
#undef VG_CHECK_ROW
}

// Pairs each class with its row a second time, independently of CheckTemplates. All rows have the
// same type, PoolData, so the compiler accepts a class given the wrong row, and the load check
// doesn't notice it either, as it reads its own list. Keep the pairs in both lists equal when you
// change one.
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
    // Token pools are made in the order blue, green, purple, red, yellow, pack. Keep it when you
    // add a row, as the creation order is meant to be fixed.
    PoolFactory::Create<TokenPickupBlue>(_tokenBluePool);
    PoolFactory::Create<TokenPickupGreen>(_tokenGreenPool);
    PoolFactory::Create<TokenPickupPurple>(_tokenPurplePool);
    PoolFactory::Create<TokenPickupRed>(_tokenRedPool);
    PoolFactory::Create<TokenPickupYellow>(_tokenYellowPool);
    PoolFactory::Create<TokenPickupPack>(_tokenPackPool);
    PoolFactory::Create<KeycardPickup>(_keycardPool);
    PoolFactory::Create<HammerPickup>(_hammerPool);
    // The shortened and unskippable variants are classes of their own with their own rows, so
    // their pools are separate from those of the plain pickups and can have different templates.
    PoolFactory::Create<ShortenedPowerGlovesPickup>(_shortenedPowerGlovePickupPool);
    PoolFactory::Create<ShortenedSpeedSuitPickup>(_shortenedSpeedSuitPickupPool);
    PoolFactory::Create<ShortenedSlowFallPickup>(_shortenedSlowFallPickupPool);
    PoolFactory::Create<UnskippablePowerGlovePickup>(_unskippablePowerGlovePickupPool);
    PoolFactory::Create<UnskippableDoubleJumpPickup>(_unskippableDoubleJumpPickupPool);
    PoolFactory::Create<UnskippableSlowFallPickup>(_unskippableSlowFallPickupPool);
    PoolFactory::Create<GetawayDronePickup>(_getAwayDroneRide);
    PoolFactory::Create<HackBallPickup>(_hackBallPickupPool);
    // The one row that doesn't go through Create. Its pool is kept by type in the factory, and a
    // second pool for the same type is an error, so this is the line that throws when CreatePools
    // is run again without a reset.
    PoolFactory::CreateTypedPool<HackBallSceneObject>(_hackBallSceneObjectPool);
    PoolFactory::Create<SpeedBoostPickup>(_speedBoostPickupPool);
}

// Works on static state alone and needs no loaded asset. Each pickup class made through
// PoolFactory::Create has a pair of lines here; a class left out would carry its pool and reaction
// over into the next test.
void PoolDataCollection::ResetPickupClassesForTests() {
    // Also drops the typed pool of HackBallSceneObject, which is why that class has no lines
    // below. Without this call the next CreatePools would fail on a second pool for that type.
    PoolFactory::ResetForTests();
    CoinPickup::setPool(nullptr);
    // Clearing the pool alone isn't enough: the provider is separate static state, and the
    // reaction behind it can keep services of the finished game alive. The same pair repeats for
    // each class below.
    CoinPickup::setReactionProvider({});
    FiveCoinPickup::setPool(nullptr);
    FiveCoinPickup::setReactionProvider({});
    CoinPickupBag::setPool(nullptr);
    CoinPickupBag::setReactionProvider({});
    CoinMagnetPickup::setPool(nullptr);
    CoinMagnetPickup::setReactionProvider({});
    CoinMultiplierPickup::setPool(nullptr);
    CoinMultiplierPickup::setReactionProvider({});
    ScoreBoostPickup::setPool(nullptr);
    ScoreBoostPickup::setReactionProvider({});
    DoubleJumpPickup::setPool(nullptr);
    DoubleJumpPickup::setReactionProvider({});
    SlowFallPickup::setPool(nullptr);
    SlowFallPickup::setReactionProvider({});
    DroneRidePickup::setPool(nullptr);
    DroneRidePickup::setReactionProvider({});
    ShieldPickup::setPool(nullptr);
    ShieldPickup::setReactionProvider({});
    SpeedSuitPickup::setPool(nullptr);
    SpeedSuitPickup::setReactionProvider({});
    PowerGlovesPickup::setPool(nullptr);
    PowerGlovesPickup::setReactionProvider({});
    MicroMissionPickup::setPool(nullptr);
    MicroMissionPickup::setReactionProvider({});
    TokenPickupBlue::setPool(nullptr);
    TokenPickupBlue::setReactionProvider({});
    TokenPickupGreen::setPool(nullptr);
    TokenPickupGreen::setReactionProvider({});
    TokenPickupPurple::setPool(nullptr);
    TokenPickupPurple::setReactionProvider({});
    TokenPickupRed::setPool(nullptr);
    TokenPickupRed::setReactionProvider({});
    TokenPickupYellow::setPool(nullptr);
    TokenPickupYellow::setReactionProvider({});
    TokenPickupPack::setPool(nullptr);
    TokenPickupPack::setReactionProvider({});
    KeycardPickup::setPool(nullptr);
    KeycardPickup::setReactionProvider({});
    HammerPickup::setPool(nullptr);
    HammerPickup::setReactionProvider({});
    // Variants are cleared by name like the plain pickups, matching the separate pools CreatePools
    // gives them.
    ShortenedPowerGlovesPickup::setPool(nullptr);
    ShortenedPowerGlovesPickup::setReactionProvider({});
    ShortenedSpeedSuitPickup::setPool(nullptr);
    ShortenedSpeedSuitPickup::setReactionProvider({});
    ShortenedSlowFallPickup::setPool(nullptr);
    ShortenedSlowFallPickup::setReactionProvider({});
    UnskippablePowerGlovePickup::setPool(nullptr);
    UnskippablePowerGlovePickup::setReactionProvider({});
    UnskippableDoubleJumpPickup::setPool(nullptr);
    UnskippableDoubleJumpPickup::setReactionProvider({});
    UnskippableSlowFallPickup::setPool(nullptr);
    UnskippableSlowFallPickup::setReactionProvider({});
    GetawayDronePickup::setPool(nullptr);
    GetawayDronePickup::setReactionProvider({});
    HackBallPickup::setPool(nullptr);
    HackBallPickup::setReactionProvider({});
    SpeedBoostPickup::setPool(nullptr);
    SpeedBoostPickup::setReactionProvider({});
}

// The strings are what stored data is matched by. Renaming a member is possible as long as its
// string stays the same, but the message of CheckTemplates would then show the new member name and
// no longer the stored key.
void PoolDataCollection::Reflect(Engine::TypeBuilder<PoolDataCollection>& t) {
    // The load check is a lambda without captures that receives the loaded collection, so it
    // checks that object's rows and holds no reference to any other.
    t.Name("PoolDataCollection")
        .LoadCheck([](const PoolDataCollection& collection) { collection.CheckTemplates(); })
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
