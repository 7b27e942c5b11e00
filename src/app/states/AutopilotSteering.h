#pragma once
// The autopilot's eyes and thumb: each physics step it looks ahead of the
// runner in its own lane and the two beside it, with box overlaps on the
// obstacle layers, and answers what a player would do: jump a low
// obstacle (an "ObstacleOver" trigger in the way), roll under a high one
// ("ObstacleUnder" or "QueueRoll"), or change to a free neighbouring lane
// when the way is blocked ("Obstacle", "ObstacleMoving", a stumble tag or
// any other solid collider); left before right when both are free, a jump
// when neither is. Oncoming vehicles ("ObstacleMoving") are seen twice as
// far, and a lane to change to a little farther than the own. A neighbouring lane counts only where there is ground
// under it, so an outer lane's runner is not sent off the track. It acts through the keyboard of a scripted input
// source, so the game hears it exactly as a player's input, and it stays
// still while the runner changes lane or is in the air.
//
// With something to seek (a challenge's coins or speed boosts), a way that
// is free does not end the look: it counts the pickups sought within twice
// its look ahead in its own lane and the two beside it, and changes to the
// free neighbouring lane (with ground) that holds more of them than its
// own, left before right on a tie.

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Collider;
class ScriptedInputSource;
} // namespace Engine

namespace Vellgate::Run::Character {
class Character;
}

namespace Vellgate::Run::Input {
class IInputSimulation;
}

namespace Vellgate::App::States {

class AutopilotSteering {
public:
    enum class Action { None, Left, Right, Jump, Roll };
    enum class Seek { Nothing, Coins, SpeedBoosts };

    // World units ahead of the runner it looks.
    float lookAhead = 10.0f;
    float laneWidth = 2.0f;
    // The layers obstacles and their triggers are on.
    std::uint32_t obstacleLayers = 0xFFFFFFFFu;
    Seek seek = Seek::Nothing;

    Action Decide(const Run::Character::Character& runner);
    // Presses the action's key (arrows) in the given frame of the source.
    static void Press(Action action, Engine::ScriptedInputSource& source, int frame);
    // Raises the action as the swipe its key stands for (Left, Right, Up,
    // Down) through the input handler's simulation entry, for headless
    // drivers that step the runner themselves; it allocates nothing.
    static void Simulate(Action action, Run::Input::IInputSimulation& input);

private:
    enum class Lane { Free, Jumpable, Rollable, Blocked };
    // What is in the lane at x within the look ahead (and `margin` beyond
    // it; oncoming vehicles twice as far).
    Lane Probe(const Run::Character::Character& runner, float x, float margin);
    // Whether a lane at x has ground under the stretch looked at.
    bool HasGround(const Run::Character::Character& runner, float x);
    // The pickups sought in the lane at x ahead of the runner.
    int CountSought(const Run::Character::Character& runner, float x);
    // A free way: a lane change towards more of what is sought, or none.
    Action SeekAction(const Run::Character::Character& runner, float x);

    std::vector<Engine::Collider*> _hits;
};

} // namespace Vellgate::App::States
