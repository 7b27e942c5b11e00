#include "interactables/Powerup.h"

namespace Vellgate::Interactables {

void Powerup::Activate(PowerupOrigin origin) {
    if (_state == State::Inactive) ChangeState(State::Active, origin);
}

void Powerup::End() {
    if (_state != State::Inactive) ChangeState(State::Inactive, PowerupOrigin::Internal);
}

void Powerup::Pause() {
    if (_state == State::Active) ChangeState(State::Paused, PowerupOrigin::Internal);
}

void Powerup::Resume() {
    if (_state == State::Paused) ChangeState(State::Active, PowerupOrigin::Internal);
}

void Powerup::Update(float deltaTime) {
    if (_state == State::Active) _activeTime += deltaTime;
}

void Powerup::ChangeState(State newState, PowerupOrigin origin) {
    const State oldState = _state;
    _state = newState;
    if (newState == State::Inactive) _activeTime = 0.0f;
    _stateChanged.Publish(*this, newState, oldState, origin);
}

} // namespace Vellgate::Interactables
