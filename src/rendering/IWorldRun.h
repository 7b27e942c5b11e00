#pragma once
// What the world's look knows of the run, so the skyline, the sky plate and
// the level's props follow it without the run core: the run's moments
// (created at a level origin, started, ended), the main camera and the
// game clock (its time scale and its time in game seconds; 1 and the
// engine's scaled time between runs). The camera host implements it.

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Engine {
class Camera;
}

namespace Vellgate::Rendering {

class IWorldRun {
public:
    virtual ~IWorldRun() = default;
    virtual Engine::EventView<Engine::Vector3> worldRunCreated() = 0;
    virtual Engine::EventView<> worldRunStarted() = 0;
    virtual Engine::EventView<> worldRunEnded() = 0;
    virtual Engine::Camera* worldMainCamera() const = 0;
    virtual float gameTimeScale() const = 0;
    virtual float gameTime() const = 0;
};

} // namespace Vellgate::Rendering
