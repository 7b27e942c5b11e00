/*
 * Asks the providers again at each call, so the drones act on whichever powerups and clock are
 * current then.
 */
#include "run/level/DroneRideDroneContext.h"

#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPowerup.h"
#include "run/level/IGameTime.h"

namespace Vellgate::Run::Level {

bool DroneRideDroneContext::isShieldActive() const {
    Interactables::PowerupHandler* powerups = _services.powerups ? _services.powerups() : nullptr;
    Interactables::ShieldPowerup* shield = powerups ? powerups->shieldPowerup() : nullptr;
    // Every state other than Inactive counts as active, so a state added to the powerup would
    // count too.
    return shield && shield->state() != Interactables::Powerup::State::Inactive;
}

void DroneRideDroneContext::SlowDown(const Engine::AnimationCurve& curve, float duration) {
    // Without a clock the request is dropped, not kept for later.
    if (IGameTime* time = _services.gameTime ? _services.gameTime() : nullptr)
        time->AddTimeModifier(0.0f, 1.0f, duration, curve);
}

void DroneRideDroneContext::FlashScreen(float duration) {
    if (_services.flash) _services.flash(duration);
}

} // namespace Vellgate::Run::Level
