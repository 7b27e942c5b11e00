#pragma once
// An obstacle's optional visual effects, held as plain behaviours (the
// effects live above the obstacles) and played through the effects side
// MovingObstacleServices gives. A missing or destroyed effect, or no
// effects side, does nothing and never plays.

namespace Engine {
class Behaviour;
}

namespace Vellgate::Interactables {

class ObstacleEffect {
public:
    static void Play(Engine::Behaviour* effect);
    static void Stop(Engine::Behaviour* effect);
    static bool IsPlaying(const Engine::Behaviour* effect);
};

} // namespace Vellgate::Interactables
