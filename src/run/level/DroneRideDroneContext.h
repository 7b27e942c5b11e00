#pragma once
// What the drone-ride line's drones need of the run
// (Interactables::IDroneRideDroneContext): the shield's state from the
// powerup handler, the slow-motion through the game time and the screen
// flash through the in-game feedbacks. Every service is reached through a
// provider and may be missing: then nothing happens.

#include "interactables/IDroneRideDroneContext.h"

#include <functional>

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Run::Level {

class IGameTime;

class DroneRideDroneContext final : public Interactables::IDroneRideDroneContext {
public:
    struct Services {
        std::function<Interactables::PowerupHandler*()> powerups;
        std::function<IGameTime*()> gameTime;
        // Plays the full-screen flash for the given seconds.
        std::function<void(float)> flash;
    };

    explicit DroneRideDroneContext(Services services) : _services(std::move(services)) {}

    bool isShieldActive() const override;
    void SlowDown(const Engine::AnimationCurve& curve, float duration) override;
    void FlashScreen(float duration) override;

private:
    Services _services;
};

} // namespace Vellgate::Run::Level
