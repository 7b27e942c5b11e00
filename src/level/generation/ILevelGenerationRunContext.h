#pragma once
// What the level generator needs of the run it grows the track for and of
// the services above the level: the runner, the run's time in the level and
// its resume record, the runner's position, the game speed and its
// estimate, the spawn distance (the camera host's render distance), the
// quality flag handed to every chunk, the run's drone-ride powerup and the
// run-distance scale. The run core answers it, so the level
// needs no link upwards. BeginRun is called by the generator's Initialize
// with the run it starts.

#include "engine/base/Math.h"

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Persistence::Save {
class ResumeRunSaveData;
}

namespace Vellgate::Level {
class ITrackRunner;
}

namespace Vellgate::Interactables {
class DroneRidePowerup;
}

namespace Vellgate::Level::Generation {

class ILevelGenerationRunContext {
public:
    virtual ~ILevelGenerationRunContext() = default;
    virtual void BeginRun(Run::IRun& run) = 0;
    virtual void EndRun() = 0;
    // Null before BeginRun and after EndRun.
    virtual ITrackRunner* character() const = 0;
    virtual const Persistence::Save::ResumeRunSaveData* resumeRunData() const = 0;
    // World units at which a resumed run's first chunk starts; 0 for a new run.
    virtual float resumedStartDistance() const = 0;
    virtual float secondsSpentInLevel() const = 0;
    virtual Engine::Vector3 characterPosition() const = 0;
    virtual float runningSpeed() const = 0;
    virtual float EstimatedRunSpeedForTime(float gameTime) const = 0;
    // World units; read afresh at every use.
    virtual float spawnDistance() const = 0;
    virtual bool highQualityGraphics() const = 0;
    // The drone-ride powerup of the run's powerup handler; null when there
    // is none. Read at BeginRun's side (the generator's Initialize).
    virtual Interactables::DroneRidePowerup* droneRidePowerup() const = 0;
    virtual float ConvertWorldUnitsToRunDistance(float units) const = 0;
};

} // namespace Vellgate::Level::Generation
