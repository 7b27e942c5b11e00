#include "run/level/Level.h"

namespace Vellgate::Run::Level {

void Level::StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) {
    (void)run;
    _generationStarted = true;
    if (onFinishedLevelGenerationPass) onFinishedLevelGenerationPass();
}

void Level::FixedUpdate(float deltaTime, bool withProgress) {
    if (!withProgress || !_runner.alive() || !_runner.controllerEnabled()) return;
    const float step = _runner.gameSpeed() * deltaTime;
    if (!(step > 0.0f)) return;
    _totalDistance += step;
    _progressUpdated.Publish(_totalDistance);
}

} // namespace Vellgate::Run::Level
