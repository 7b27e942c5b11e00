/*
 * Switches the runner between alive and dead and ignores a repeated call.
 */
#include "run/character/Runner.h"

namespace Vellgate::Run::Character {

void Runner::Kill(CollisionType collision) {
    if (!_alive) return;
    _alive = false;
    // Revive does not turn this back on.
    _controllerEnabled = false;
    _onDeath.Publish(collision);
}

void Runner::Revive() {
    if (_alive) return;
    _alive = true;
    _onRevive.Publish();
}

} // namespace Vellgate::Run::Character
