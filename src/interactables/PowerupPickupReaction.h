#pragma once
// The reaction of a powerup pickup class TPickup: a pickup that carries a
// shortened duration hands it to a duration powerup for this start; the
// pickup is hidden and the TPowerup instance started (or restarted) with
// origin Pickup. With the chance of the accumulated double-powerup bonus
// effect a second powerup starts too, chosen evenly among the handler's
// others that allow spawning and may start as a double; with none of
// those no second powerup starts. A start outside a run is refused by the
// powerup, which logs it; the pickup is hidden all the same.

#include "crew/DoublePowerupBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "engine/base/Random.h"
#include "interactables/DurationPowerup.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/IPowerupPickupShortenedDuration.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Vellgate::Interactables {

template <class TPowerup, class TPickup>
class PowerupPickupReaction : public IInteractableObjectReaction<TPickup> {
public:
    PowerupPickupReaction(std::shared_ptr<TPowerup> powerup,
                          std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                          std::shared_ptr<PowerupHandler> powerupHandler)
        : _bonusEffectService(std::move(bonusEffectService)), _powerupHandler(std::move(powerupHandler)),
          _powerup(std::move(powerup)) {
        _candidates.reserve(_powerupHandler ? _powerupHandler->powerups().size() : 0);
    }

    void OnPlayerCollisionEnter(TPickup& pickup, Engine::Transform*) override {
        if constexpr (std::is_base_of_v<IPowerupPickupShortenedDuration, TPickup> &&
                      std::is_base_of_v<DurationPowerup, TPowerup>)
            if (_powerup) _powerup->setShortenedDuration(pickup.shortenedDuration());
        pickup.setActive(false);
        if (!_powerup) return;
        _powerup->Start(PowerupOrigin::Pickup);
        const float chance = _bonusEffectService
                                 ? _bonusEffectService->GetAccumulativeEffect<Crew::DoublePowerupBonusEffect, float>()
                                 : 0.0f;
        if (Engine::Random::shared().value() < chance) StartSecondPowerup();
    }
    void Update(float) override {}

private:
    void StartSecondPowerup() {
        if (!_powerupHandler) return;
        _candidates.clear();
        for (Powerup* other : _powerupHandler->powerups())
            if (other != _powerup.get() && other->allowSpawn() && other->canBeActivatedAsDoubleUp())
                _candidates.push_back(other);
        if (_candidates.empty()) return;
        const int index = Engine::Random::shared().Range(0, static_cast<int>(_candidates.size()));
        _candidates[static_cast<std::size_t>(index)]->Start(PowerupOrigin::Pickup);
    }

    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
    std::shared_ptr<PowerupHandler> _powerupHandler;
    std::shared_ptr<TPowerup> _powerup;
    std::vector<Powerup*> _candidates;
};

} // namespace Vellgate::Interactables
