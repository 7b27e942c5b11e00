#pragma once
// The hack-ball mode as its pieces reach it from below the run: the ball
// pickup's reaction hands it a touched pickup, a throw trigger asks it to
// start a throw at its monitor (true when one starts). The run answers it
// (run/HackBallGameMode); IPickupRunContext::hackBallMode() finds it only
// while the current run plays that mode.

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class HackBallMonitorTarget;
class HackBallPickup;
class ThrowHackBallData;

class IHackBallMode {
public:
    virtual ~IHackBallMode() = default;
    virtual void PickupHackBall(HackBallPickup& hackBallPickup, Engine::Transform* player) = 0;
    virtual bool OnHackBallEventTriggered(const ThrowHackBallData& data, HackBallMonitorTarget& target) = 0;
};

} // namespace Vellgate::Interactables
