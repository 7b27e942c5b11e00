/*
 * Answers the level generator by reading the run, the speed provider and the game data at the
 * moment of each call, so no answer is cached. BeginRun and EndRun bracket the time in which the
 * answers about the run can be real; outside it they fall back to null, 0 or the origin. The
 * objects behind the raw pointers are borrowed and must outlive their use here.
 */
#include "run/level/RunLevelGenerationContext.h"

#include "core/values/IEventVariable.h"
#include "engine/scene/Transform.h"
#include "interactables/PowerupHandler.h"
#include "level/generation/RunDistanceScale.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/character/ICharacter.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run::Level {

RunLevelGenerationContext::RunLevelGenerationContext(IGameSpeedProvider* gameSpeedProvider, const GameData* gameData,
                                                     DistanceSource spawnDistanceSource, bool highQualityGraphics,
                                                     PowerupHandlerSource powerupHandlerSource)
    : _gameSpeedProvider(gameSpeedProvider), _gameData(gameData), _spawnDistanceSource(std::move(spawnDistanceSource)),
      _highQualityGraphics(highQualityGraphics), _powerupHandlerSource(std::move(powerupHandlerSource)) {}

// Keeps only the address, so the run must stay alive until EndRun or until another BeginRun
// replaces it.
void RunLevelGenerationContext::BeginRun(Vellgate::Run::IRun& run) { _run = &run; }

void RunLevelGenerationContext::EndRun() { _run = nullptr; }

Vellgate::Level::ITrackRunner* RunLevelGenerationContext::character() const {
    return _run && _run->level() ? _run->level()->character() : nullptr;
}

const Persistence::Save::ResumeRunSaveData* RunLevelGenerationContext::resumeRunData() const {
    return _run ? _run->resumeRunData() : nullptr;
}

float RunLevelGenerationContext::resumedStartDistance() const {
    const Persistence::Save::ResumeRunSaveData* resume = resumeRunData();
    // A resume record may lack its run data, so both are checked; a fresh run starts at 0.
    if (!resume || !resume->savedRunData() || !_gameData) return 0.0f;
    // The save holds run distance while the caller wants world units, the reverse of
    // ConvertWorldUnitsToRunDistance below.
    return _gameData->ConvertRunDistanceToWorldUnits(static_cast<float>(resume->savedRunData()->totalDistance));
}

float RunLevelGenerationContext::secondsSpentInLevel() const {
    return _run && _run->runData() ? _run->runData()->secondsSpentInLevel().value() : 0.0f;
}

Engine::Vector3 RunLevelGenerationContext::characterPosition() const {
    // Run, level, character and transform may each be null. The origin then stands in, which a
    // caller can't tell from a runner who is really there.
    Character::ICharacter* runner = _run && _run->level() ? _run->level()->character() : nullptr;
    Engine::Transform* t = runner ? runner->transform() : nullptr;
    return t ? t->position() : Engine::Vector3{0.0f};
}

float RunLevelGenerationContext::runningSpeed() const {
    return _gameSpeedProvider ? _gameSpeedProvider->runningSpeed() : 0.0f;
}

float RunLevelGenerationContext::EstimatedRunSpeedForTime(float gameTime) const {
    return _gameSpeedProvider ? _gameSpeedProvider->EstimatedRunSpeedForTime(gameTime) : 0.0f;
}

Interactables::DroneRidePowerup* RunLevelGenerationContext::droneRidePowerup() const {
    // The source is asked on every call, so a handler replaced between calls is picked up.
    Interactables::PowerupHandler* handler = _powerupHandlerSource ? _powerupHandlerSource() : nullptr;
    return handler ? handler->droneRidePowerup() : nullptr;
}

float RunLevelGenerationContext::ConvertWorldUnitsToRunDistance(float units) const {
    // Without game data a default RunDistanceScale still converts, whereas resumedStartDistance
    // answers 0 in that case.
    return _gameData ? _gameData->ConvertWorldUnitsToRunDistance(units)
                     : Vellgate::Level::Generation::RunDistanceScale{}.ConvertWorldUnitsToRunDistance(units);
}

float RunLevelGenerationContext::spawnDistance() const {
    const float distance = _spawnDistanceSource ? _spawnDistanceSource() : 0.0f;
    // A source answering 180 gives 180, one answering 0 gives 250; a NaN fails the comparison and
    // gives 250 too.
    return distance > 0.0f ? distance : DefaultSpawnDistance;
}

} // namespace Vellgate::Run::Level
