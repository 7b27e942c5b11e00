#pragma once
// The one reaction of the ten currency pickup classes. A contact raises
// pickingUpCurrency; coins and five-coins then fly to the runner's magnet
// target while the coin magnet is Active, or to the detection while double
// jump or slow fall is Active, and are otherwise taken at once; tokens,
// packs, hammers and bags are taken at once. A bag in the endless mode
// first gets the bag bonus as its level (flagged modified when above 0).
// Taking hides the pickup, then raises pickedUpCurrency; a flight does that
// when it arrives.
//
// Update(dt) advances every flight, scanning from the last to the first so
// a landing one is removed without skipping another. The run calls it
// twice a frame (as the coin and as the five-coin reaction), so flights
// move by twice the scaled frame time a frame; the magnet speed is tuned on
// that. OnEndRun (bound to the run's end) drops the flights: those pickups
// are neither hidden nor counted. A coin already in flight ignores further
// contacts, so one coin counts once however many detections touch it.
//
// Events (type-wide): pickingUpCurrency(pickup) at an accepted contact,
// pickedUpCurrency(pickup) when it is collected.

#include "engine/base/Event.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/MagnetTween.h"

#include <memory>
#include <vector>

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Interactables {

class CoinPickup;
class CoinPickupBag;
class FiveCoinPickup;
class HammerPickup;
class ICurrencyPickup;
class IPickupRunContext;
class PowerupHandler;
class TokenPickupBlue;
class TokenPickupGreen;
class TokenPickupPack;
class TokenPickupPurple;
class TokenPickupRed;
class TokenPickupYellow;

class CurrencyPickupReaction final : public IInteractableObjectReaction<CoinPickup>,
                                     public IInteractableObjectReaction<FiveCoinPickup>,
                                     public IInteractableObjectReaction<TokenPickupRed>,
                                     public IInteractableObjectReaction<TokenPickupGreen>,
                                     public IInteractableObjectReaction<TokenPickupBlue>,
                                     public IInteractableObjectReaction<TokenPickupYellow>,
                                     public IInteractableObjectReaction<TokenPickupPurple>,
                                     public IInteractableObjectReaction<TokenPickupPack>,
                                     public IInteractableObjectReaction<HammerPickup>,
                                     public IInteractableObjectReaction<CoinPickupBag> {
public:
    CurrencyPickupReaction(std::shared_ptr<PowerupHandler> powerupHandler, std::shared_ptr<IPickupRunContext> run,
                           std::shared_ptr<Crew::IBonusEffectService> bonusEffects);

    static Engine::EventView<ICurrencyPickup&> pickingUpCurrency() { return PickingUp().view(); }
    static Engine::EventView<ICurrencyPickup&> pickedUpCurrency() { return PickedUp().view(); }

    void OnPlayerCollisionEnter(CoinPickup& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(FiveCoinPickup& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(TokenPickupRed& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(TokenPickupGreen& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(TokenPickupBlue& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(TokenPickupYellow& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(TokenPickupPurple& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(TokenPickupPack& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(HammerPickup& obj, Engine::Transform* player) override;
    void OnPlayerCollisionEnter(CoinPickupBag& obj, Engine::Transform* player) override;
    void Update(float deltaTime) override;
    void OnEndRun() { _movingCurrency.clear(); }

    bool magnetIsActive() const;
    bool doubleJumpIsActive() const;
    int flightsInProgress() const { return static_cast<int>(_movingCurrency.size()); }

private:
    static Engine::Event<ICurrencyPickup&>& PickingUp();
    static Engine::Event<ICurrencyPickup&>& PickedUp();

    void CoinCollision(ICurrencyPickup& pickup, Engine::Transform* player);
    void TakeAtOnce(ICurrencyPickup& pickup);
    static void InstantPickup(ICurrencyPickup& pickup);
    void SlowMovingPickup(ICurrencyPickup& pickup, Engine::Transform* target);

    std::shared_ptr<PowerupHandler> _powerupHandler;
    std::shared_ptr<IPickupRunContext> _run;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffects;
    std::vector<MagnetTween> _movingCurrency;
};

} // namespace Vellgate::Interactables
