#pragma once
// What the level generator asks of the run (its runner, time in the level,
// resume record) and of the services above the level (game speed, the
// spawn distance, the quality flag), answered for the run the generator's
// Initialize starts. The spawn distance is the camera host's render
// distance when the composition root gives a source for it, else
// DefaultSpawnDistance; a source that answers 0 or less (no camera yet)
// also gives the default. The drone-ride powerup is the one of the powerup
// handler the source answers, when there is a source.

#include "level/generation/ILevelGenerationRunContext.h"

#include <functional>

namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Vellgate::Run::Level {

class GameData;
class IGameSpeedProvider;

class RunLevelGenerationContext final : public Vellgate::Level::Generation::ILevelGenerationRunContext {
public:
    using DistanceSource = std::function<float()>;
    using PowerupHandlerSource = std::function<Interactables::PowerupHandler*()>;
    static constexpr float DefaultSpawnDistance = 250.0f;

    RunLevelGenerationContext(IGameSpeedProvider* gameSpeedProvider, const GameData* gameData,
                              DistanceSource spawnDistanceSource = nullptr, bool highQualityGraphics = true,
                              PowerupHandlerSource powerupHandlerSource = nullptr);

    void BeginRun(Vellgate::Run::IRun& run) override;
    void EndRun() override;
    Vellgate::Level::ITrackRunner* character() const override;
    const Persistence::Save::ResumeRunSaveData* resumeRunData() const override;
    float resumedStartDistance() const override;
    float secondsSpentInLevel() const override;
    Engine::Vector3 characterPosition() const override;
    float runningSpeed() const override;
    float EstimatedRunSpeedForTime(float gameTime) const override;
    float spawnDistance() const override;
    bool highQualityGraphics() const override { return _highQualityGraphics; }
    Interactables::DroneRidePowerup* droneRidePowerup() const override;
    float ConvertWorldUnitsToRunDistance(float units) const override;

private:
    IGameSpeedProvider* _gameSpeedProvider;
    const GameData* _gameData;
    DistanceSource _spawnDistanceSource;
    bool _highQualityGraphics;
    PowerupHandlerSource _powerupHandlerSource;
    Vellgate::Run::IRun* _run = nullptr;
};

} // namespace Vellgate::Run::Level
