#pragma once
// One timed powerup of a run and its state: Inactive, Active (running down
// its duration) or Paused. Least form: the state machine without
// durations or effects; the interactables issue adds them.
//
// Events: stateChanged(powerup, newState, oldState, origin) on every state
// change. A request the state does not allow (Pause when not Active,
// Resume when not Paused, End when Inactive, Activate when not Inactive)
// changes nothing and raises nothing.

#include "engine/base/Event.h"
#include "interactables/PowerupOrigin.h"

#include <cstdint>
#include <string>

namespace Vellgate::Interactables {

class Powerup {
public:
    enum class State : std::int32_t { Inactive = 0, Active = 1, Paused = 2 };

    explicit Powerup(std::string lowerCaseName) : _lowerCaseName(std::move(lowerCaseName)) {}
    virtual ~Powerup() = default;

    State state() const { return _state; }
    const std::string& lowerCaseName() const { return _lowerCaseName; }
    bool allowSpawn() const { return _state == State::Inactive; }
    Engine::EventView<Powerup&, State, State, PowerupOrigin> stateChanged() { return _stateChanged.view(); }

    void Activate(PowerupOrigin origin);
    void End();
    void Pause();
    void Resume();
    // The time a running powerup has been active; the interactables issue
    // turns it into its duration.
    virtual void Update(float deltaTime);
    float activeTime() const { return _activeTime; }

private:
    void ChangeState(State newState, PowerupOrigin origin);

    std::string _lowerCaseName;
    State _state = State::Inactive;
    float _activeTime = 0.0f;
    Engine::Event<Powerup&, State, State, PowerupOrigin> _stateChanged;
};

} // namespace Vellgate::Interactables
