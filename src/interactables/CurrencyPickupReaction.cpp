/*
 * Turns a player's contact with a currency pickup into a collection, announced by one event when
 * the contact is accepted and by another when the pickup is taken. The typed collision overloads
 * only choose a path: coins and five-coins go to CoinCollision, the rest to TakeAtOnce.
 * CoinCollision either finishes in InstantPickup or queues a flight in _movingCurrency, which
 * Update advances and lands. Both events are function-local statics, so a listener hears the
 * pickups of every instance.
 */
#include "interactables/CurrencyPickupReaction.h"

#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/HammerPickup.h"
#include "interactables/IPickupRunContext.h"
#include "interactables/PowerupHandler.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/TokenPickupBlue.h"
#include "interactables/TokenPickupGreen.h"
#include "interactables/TokenPickupPack.h"
#include "interactables/TokenPickupPurple.h"
#include "interactables/TokenPickupRed.h"
#include "interactables/TokenPickupYellow.h"

namespace Vellgate::Interactables {

CurrencyPickupReaction::CurrencyPickupReaction(std::shared_ptr<PowerupHandler> powerupHandler,
                                               std::shared_ptr<IPickupRunContext> run,
                                               std::shared_ptr<Crew::IBonusEffectService> bonusEffects)
    : _powerupHandler(std::move(powerupHandler)), _run(std::move(run)), _bonusEffects(std::move(bonusEffects)) {
    // Up to 64 flights can be in the air before the vector has to reallocate.
    _movingCurrency.reserve(64);
}

Engine::Event<ICurrencyPickup&>& CurrencyPickupReaction::PickingUp() {
    static Engine::Event<ICurrencyPickup&> event;
    return event;
}

Engine::Event<ICurrencyPickup&>& CurrencyPickupReaction::PickedUp() {
    static Engine::Event<ICurrencyPickup&> event;
    return event;
}

// A missing handler or magnet reads as inactive, so callers need no null test of their own.
bool CurrencyPickupReaction::magnetIsActive() const {
    return _powerupHandler && _powerupHandler->coinMagnetPowerup() &&
           _powerupHandler->coinMagnetPowerup()->state() == Powerup::State::Active;
}

// Slow fall counts as much as double jump here; either one being Active is enough.
bool CurrencyPickupReaction::doubleJumpIsActive() const {
    if (!_powerupHandler) return false;
    const auto* slowFall = _powerupHandler->slowFallPowerup();
    const auto* doubleJump = _powerupHandler->doubleJumpPowerup();
    return (slowFall && slowFall->state() == Powerup::State::Active) ||
           (doubleJump && doubleJump->state() == Powerup::State::Active);
}

// Flights are matched by the pickup's address, and the test comes before the first event, so a
// repeated contact raises nothing at all.
void CurrencyPickupReaction::CoinCollision(ICurrencyPickup& pickup, Engine::Transform* player) {
    // A flying coin stays visible, so the other detection may touch it
    // again on its way: it is already being collected.
    for (const MagnetTween& flight : _movingCurrency)
        if (&flight.currencyPickup() == &pickup) return;
    PickingUp().Publish(pickup);
    // The magnet is asked first and therefore wins when both kinds of powerup are active. Without
    // a run, or when the run names no target, the coin flies to the transform that touched it.
    if (magnetIsActive()) {
        Engine::Transform* target = _run ? _run->MagnetPickupTarget(player) : nullptr;
        SlowMovingPickup(pickup, target ? target : player);
    } else if (doubleJumpIsActive()) {
        SlowMovingPickup(pickup, player);
    } else {
        InstantPickup(pickup);
    }
}

void CurrencyPickupReaction::TakeAtOnce(ICurrencyPickup& pickup) {
    PickingUp().Publish(pickup);
    InstantPickup(pickup);
}

void CurrencyPickupReaction::InstantPickup(ICurrencyPickup& pickup) {
    pickup.setActive(false);
    PickedUp().Publish(pickup);
}

void CurrencyPickupReaction::SlowMovingPickup(ICurrencyPickup& pickup, Engine::Transform* target) {
    // The run's speed is sampled once, when the flight starts; 1 stands in when there is no run.
    _movingCurrency.emplace_back(pickup, target, _run ? _run->normalizedSpeed() : 1.0f);
}

void CurrencyPickupReaction::OnPlayerCollisionEnter(CoinPickup& obj, Engine::Transform* player) {
    CoinCollision(obj, player);
}
void CurrencyPickupReaction::OnPlayerCollisionEnter(FiveCoinPickup& obj, Engine::Transform* player) {
    CoinCollision(obj, player);
}
void CurrencyPickupReaction::OnPlayerCollisionEnter(TokenPickupRed& obj, Engine::Transform*) { TakeAtOnce(obj); }
void CurrencyPickupReaction::OnPlayerCollisionEnter(TokenPickupGreen& obj, Engine::Transform*) { TakeAtOnce(obj); }
void CurrencyPickupReaction::OnPlayerCollisionEnter(TokenPickupBlue& obj, Engine::Transform*) { TakeAtOnce(obj); }
void CurrencyPickupReaction::OnPlayerCollisionEnter(TokenPickupYellow& obj, Engine::Transform*) { TakeAtOnce(obj); }
void CurrencyPickupReaction::OnPlayerCollisionEnter(TokenPickupPurple& obj, Engine::Transform*) { TakeAtOnce(obj); }
void CurrencyPickupReaction::OnPlayerCollisionEnter(TokenPickupPack& obj, Engine::Transform*) { TakeAtOnce(obj); }
void CurrencyPickupReaction::OnPlayerCollisionEnter(HammerPickup& obj, Engine::Transform*) { TakeAtOnce(obj); }

void CurrencyPickupReaction::OnPlayerCollisionEnter(CoinPickupBag& obj, Engine::Transform*) {
    // In any other mode the bag keeps the level and the modified flag it already has.
    if (_run && _run->isNormalRunMode()) {
        const float level =
            _bonusEffects ? _bonusEffects->GetAccumulativeEffect<Crew::CoinBagMultiplierBonusEffect, float>() : 0.0f;
        // The level must be set before TakeAtOnce, since listeners of either event may read the
        // value. By the base formula, a level of 0.5 on a base value of 10 and a base level of 1
        // gives 15; a level of 0 leaves 10 and the bag unmodified.
        obj.SetMultiplicationLevel(level);
        obj.SetIsModified(level > 0.0f);
    }
    TakeAtOnce(obj);
}

void CurrencyPickupReaction::Update(float deltaTime) {
    // With three flights, landing number 1 shifts number 2 into its slot, but number 2 has already
    // been advanced in this call, so none moves twice or is missed.
    for (std::size_t i = _movingCurrency.size(); i-- > 0;) {
        MagnetTween& flight = _movingCurrency[i];
        flight.MoveTowardsTarget(deltaTime);
        if (!flight.IsCloseToTarget()) continue;
        // The pickup is fetched before the erase, which ends the validity of the flight reference.
        // Erasing before the event means flightsInProgress no longer counts this flight when
        // listeners run.
        ICurrencyPickup& pickup = flight.currencyPickup();
        pickup.setActive(false);
        _movingCurrency.erase(_movingCurrency.begin() + static_cast<std::ptrdiff_t>(i));
        PickedUp().Publish(pickup);
    }
}

} // namespace Vellgate::Interactables
