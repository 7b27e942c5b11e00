#pragma once
// The run as a level generator sees it in the generator tests: a runner
// standing at the origin, no speed, an estimated run speed and a spawn
// distance the test sets.
#include "engine/scene/Behaviour.h"
#include "level/chunks/ITrackRunner.h"
#include "level/generation/ILevelGenerationRunContext.h"

namespace RunnerTest {

class TestRunner final : public Engine::Behaviour, public Vellgate::Level::ITrackRunner {
public:
    Vellgate::Run::Character::ICharacter* asCharacter() override { return nullptr; }
};

class FixedContext final : public Vellgate::Level::Generation::ILevelGenerationRunContext {
public:
    void BeginRun(Vellgate::Run::IRun&) override {}
    void EndRun() override {}
    Vellgate::Level::ITrackRunner* character() const override { return runner; }
    const Vellgate::Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return nullptr; }
    float resumedStartDistance() const override { return 0.0f; }
    float secondsSpentInLevel() const override { return 0.0f; }
    Engine::Vector3 characterPosition() const override { return Engine::Vector3{0.0f}; }
    float runningSpeed() const override { return 0.0f; }
    float EstimatedRunSpeedForTime(float) const override { return estimatedRunSpeed; }
    float spawnDistance() const override { return distance; }
    bool highQualityGraphics() const override { return true; }
    Vellgate::Interactables::DroneRidePowerup* droneRidePowerup() const override { return droneRide; }
    float ConvertWorldUnitsToRunDistance(float units) const override { return units / 3.0f; }

    Vellgate::Level::ITrackRunner* runner = nullptr;
    float distance = 250.0f;
    float estimatedRunSpeed = 0.0f;
    Vellgate::Interactables::DroneRidePowerup* droneRide = nullptr;
};

} // namespace RunnerTest
