#pragma once
// Plays the game without a person. Once the application state machine has
// reached the menu it starts a normal run (spending energy like the play
// button), lets the runner die after runSeconds of real time in the run,
// ends the run after deathSeconds more (no revive), and once back in the
// menu after `runs` runs it asks the application to quit with exit code 0.
// Any menu visit waits menuSeconds first, so the menu's entry has settled.
//
// Given a scripted input source (steeringInput), it plays a run on a track
// by input instead: each physics step its steering looks ahead and presses
// the arrow keys the game reads like a player's, and the run ends by the
// runner's own death ("runner died"); runSeconds then only bounds a run
// that has no track to steer on.
//
// Events: acted(text) after each action it takes ("start run", "kill
// runner", "runner died", "end run", "quit").
//
// Fails: never throws; a refused start (no energy) is retried next frame.

#include "app/states/AutopilotSteering.h"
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
    Engine::ScriptedInputSource* steeringInput = nullptr;
    AutopilotSteering steering;

    int runsStarted() const { return _runsStarted; }
    bool quitRequested() const { return _quitRequested; }
    Engine::EventView<const std::string&> acted() { return _acted.view(); }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    enum class Phase { Waiting, Menu, Running, Dead, Done };

    void Act(const char* action);

    Phase _phase = Phase::Waiting;
    double _phaseStart = 0.0;
    int _runsStarted = 0;
    bool _quitRequested = false;
    // A key is down one frame and up the next: presses keep two frames apart.
    int _lastPressFrame = -2;
    Engine::Event<const std::string&> _acted;
};

} // namespace Vellgate::App::States
