#pragma once
// One run: built by its game mode through the run factory with the level,
// the mode and the mode's game-speed provider; its counters come from the
// run-data factory. Least form: it keeps its parts and the life-cycle
// calls the run state makes (start, pause, resume-data saves, end); the
// run-core issue adds the per-frame update and the resume record.
//
// Fails: a null level, game mode or run-data factory (or a factory that
// returns none) throws ArgumentNullError naming it.

#include "run/IRun.h"

#include <functional>
#include <memory>

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {
class IGameSpeedProviderAdmin;
}

namespace Vellgate::Run {

class Run : public IRun {
public:
    using RunDataFactory = std::function<std::shared_ptr<IRunData>(IRun& run)>;

    Run(std::shared_ptr<Level::ILevel> level, std::shared_ptr<GameMode> gameMode,
        std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider, const RunDataFactory& runDataFactory);
    ~Run() override;

    GameMode* gameMode() const override { return _gameMode.get(); }
    Level::ILevel* level() const override { return _level.get(); }
    IRunData* runData() const override { return _runData.get(); }
    Level::IGameSpeedProviderAdmin* gameSpeedProvider() const { return _gameSpeedProvider.get(); }
    // The level's runner, or null without a level.
    Character::ICharacter* character() const;

    void StartRun();
    // Ends the run's systems; idempotent.
    void EndRun();
    // Nothing to do yet: the in-run pause state stops the updates.
    void PauseRun() {}
    void SaveCurrentRunResumeData();

    bool started() const { return _started; }
    bool ended() const { return _ended; }
    int resumeDataSaves() const { return _resumeDataSaves; }

private:
    std::shared_ptr<Level::ILevel> _level;
    std::shared_ptr<GameMode> _gameMode;
    std::shared_ptr<Level::IGameSpeedProviderAdmin> _gameSpeedProvider;
    std::shared_ptr<IRunData> _runData;
    bool _started = false;
    bool _ended = false;
    int _resumeDataSaves = 0;
};

} // namespace Vellgate::Run
