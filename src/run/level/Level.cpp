#include "run/level/Level.h"

namespace Vellgate::Run::Level {

void Level::StartGeneration(IRun& run, std::function<void()> onFinishedLevelGenerationPass) {
    (void)run;
    _generationStarted = true;
    if (onFinishedLevelGenerationPass) onFinishedLevelGenerationPass();
}

} // namespace Vellgate::Run::Level
