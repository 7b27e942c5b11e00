#pragma once
// One run as the rest of the game sees it: its game mode, level, counters,
// micro missions and the resume record it continues; score boosts from the
// score-boost and speed-suit powerups; EndRun when it is disposed of. Its
// analytics read the game mode's suffix and chunk data through it (empty
// and none without a mode).

#include "analytics/IAnalyticsRun.h"
#include "core/values/EventVariableFloat.h"
#include "economy/IMicroMissionRun.h"
#include "run/IRunData.h"

#include <string>

namespace Vellgate::Economy {
class IMicroMissions;
}

namespace Vellgate::Persistence::Save {
class ResumeRunSaveData;
}

namespace Vellgate::Run {

class GameMode;
class IRunData;

namespace Level {
class ILevel;
}

class IRun : public Economy::IMicroMissionRun, public Analytics::IAnalyticsRun {
public:
    virtual GameMode* gameMode() const = 0;
    // Unique per run; a resumed run keeps the id of the run it continues.
    virtual const std::string& runId() const = 0;
    // The run's level, or null.
    virtual Level::ILevel* level() const = 0;
    virtual IRunData* runData() const = 0;
    // Null when the run has no micro missions.
    virtual Economy::IMicroMissions* microMissions() const = 0;
    // The saved record this run continues; null for a new run.
    virtual const Persistence::Save::ResumeRunSaveData* resumeRunData() const = 0;
    virtual void IncreaseScoreBoost(float boostAmount) = 0;
    virtual void DecreaseScoreBoost(float boostAmount) = 0;
    virtual void EndRun() = 0;

    // The level's and runner's events at the moment of asking; a run
    // without a level answers as IMicroMissionRun's defaults.
    Engine::EventView<Economy::CurrencyParameters&, int, bool> onPickupCurrency() override;
    Engine::EventView<> onJumpStarted() override;
    Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() override;
    Engine::EventView<Vellgate::Level::Paths::LevelPath&> onPathChanged() override;
    Engine::EventView<bool> onRoll() override;
    Engine::EventView<Character::CollisionType> onStumble() override;
    Engine::EventView<Engine::Collider&> onJumpOverObstacle() override;
    Engine::EventView<Engine::Collider&> onRollUnderObstacle() override;
    const Core::Values::IEventVariable<int>& totalDistance() const override;
    Character::Lane currentLane() const override;
    bool isNormalRunMode() const override;
    // The normal mode's world provider; other modes offer none.
    bool IsWorldAvailable(Vellgate::Level::LevelWorld world) const override;
    std::optional<Vellgate::Level::LevelWorld> currentWorld() const override;

    std::string analyticsAppendString() const override;
    const Vellgate::Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const override;

    // The run data's clock; a run without data stands at 0.
    const Core::Values::IEventVariable<float>& secondsSpentInLevel() const override {
        static const Core::Values::EventVariableFloat stopped{0.0f};
        const IRunData* data = runData();
        return data ? data->secondsSpentInLevel() : stopped;
    }
};

} // namespace Vellgate::Run
