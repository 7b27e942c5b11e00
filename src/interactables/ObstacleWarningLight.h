#pragma once
// A moving obstacle's handle on the headlight warning below it: looked for
// at the first Init (inactive lights too) and kept, set up with the runner
// at every Init and cleaned up when the chunk goes. A copy (a template
// instantiated) starts empty and finds its own. Without a light, or
// without the effects side, every call does nothing.

namespace Engine {
class Behaviour;
class Transform;
} // namespace Engine

namespace Vellgate::Interactables {

class ObstacleWarningLight {
public:
    ObstacleWarningLight() = default;
    ObstacleWarningLight(const ObstacleWarningLight&) {}
    ObstacleWarningLight& operator=(const ObstacleWarningLight&) { return *this; }

    void Init(Engine::Transform& obstacle, const Engine::Transform* runner);
    void Cleanup();
    // Null before the first Init or when the obstacle has none.
    Engine::Behaviour* light() const;

private:
    Engine::Behaviour* _light = nullptr;
    bool _searched = false;
};

} // namespace Vellgate::Interactables
