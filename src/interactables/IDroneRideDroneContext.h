#pragma once
// What a drone on a drone-ride pickup line needs of the run when the ridden
// drone hits it, seen from below the run: whether the shield runs, the
// short slow-motion after a hit and the full-screen flash. The run answers
// it (run/level/DroneRideDroneContext); DroneRideDroneObstacle reaches it
// through its class-wide provider.

namespace Engine {
class AnimationCurve;
}

namespace Vellgate::Interactables {

class IDroneRideDroneContext {
public:
    virtual ~IDroneRideDroneContext() = default;
    virtual bool isShieldActive() const = 0;
    // The game time scale from 0 back to 1 over duration, along curve.
    virtual void SlowDown(const Engine::AnimationCurve& curve, float duration) = 0;
    virtual void FlashScreen(float duration) = 0;
};

} // namespace Vellgate::Interactables
