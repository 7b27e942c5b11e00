#pragma once
// The runner and run as a jump pad drives them: the game-speed override
// for the lift, the move onto the nearest path of some kinds (path-type
// bits, as the level names them), the end of the lift, and the powerups
// (a speed suit is paused for the lift). The run's runner implements it.

#include <cstdint>

namespace Vellgate::Interactables {

class PowerupHandler;

class IJumpPadRunner {
public:
    // The path-type bit of the transitions onto roofs.
    static constexpr std::int32_t TransitionToRoofPaths = 2;

    virtual ~IJumpPadRunner() = default;
    virtual void OverrideGameSpeed(float targetSpeed, float transitionTime) = 0;
    virtual void EndGameSpeedOverride(float transitionTime) = 0;
    virtual void GoToNearestPath(std::int32_t pathTypes, float maxPathChangeDistance) = 0;
    virtual void EndJumpPad() = 0;
    virtual PowerupHandler* powerupHandler() const = 0;
};

} // namespace Vellgate::Interactables
