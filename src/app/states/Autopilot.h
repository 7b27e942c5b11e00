#pragma once
// Plays the game without a person. Once the application state machine has
// reached the menu it starts a normal run (spending energy like the play
// button), lets the runner die after runSeconds of real time in the run,
// ends the run after deathSeconds more (no revive), and once back in the
// menu after `runs` runs it asks the application to quit with exit code 0.
// Any menu visit waits menuSeconds first, so the menu's entry has settled.
//
// Events: acted(text) after each action it takes ("start run", "kill
// runner", "end run", "quit").
//
// Fails: never throws; a refused start (no energy) is retried next frame.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Vellgate::App::States {

class Autopilot : public Engine::Behaviour {
public:
    int runs = 1;
    double menuSeconds = 0.5;
    double runSeconds = 2.0;
    double deathSeconds = 0.5;

    int runsStarted() const { return _runsStarted; }
    bool quitRequested() const { return _quitRequested; }
    Engine::EventView<const std::string&> acted() { return _acted.view(); }

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Menu, Running, Dead, Done };

    void Act(const char* action);

    Phase _phase = Phase::Waiting;
    double _phaseStart = 0.0;
    int _runsStarted = 0;
    bool _quitRequested = false;
    Engine::Event<const std::string&> _acted;
};

} // namespace Vellgate::App::States
