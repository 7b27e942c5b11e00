#pragma once
// One run: built by its game mode through the run factory, started by the
// run state, driven by the in-run states once a frame (Update) and once a
// physics step (FixedUpdate), ended when the run state disposes of it.
//
// Each frame game time is updated first; its time scale scales the frame
// time, the physics step and the runner's animation speed, so a time scale
// of 0 freezes the run. withProgress says whether the game speed, the coin
// reactions, the powerups and the time spent advance (not during death or
// the intro).
//
// The level's events become run data: progress turns into distance, score
// and XP, currencies and demolished obstacles are counted, and entering a
// chunk marks the area visited and reports a world transition the runner
// ran past. A powerup going from Inactive to Active counts as picked up; a
// micro mission's reward is counted, and a season-pass XP, currency or
// in-run vault reward is also shown as in-run payout feedback.
//
// Resume: when the device record holds a resumable record, the run
// continues it (resumeRunData is a copy); the first skyplate created after
// that is switched to the saved state at once, and only that one. New runs
// store their first resume record when they start. EndRun clears the
// device record's resume record, stops the micro missions and drops every
// subscription; it is idempotent.
//
// Parts other than the level, game mode, game time and run-data factory
// may be null (not bound yet): what they would feed is skipped.
//
// Fails: a null level, game mode, game time or run-data factory (or a
// factory that returns none) throws ArgumentNullError naming it; Update
// without a level or runner throws GameException "Invalid run state: level
// is null" / "Invalid run state: character is null".

#include "engine/base/Subscription.h"
#include "run/IRun.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vellgate::Economy {
struct MissionUpdatedEventArgs;
}

namespace Vellgate::Interactables {
class CoinPickup;
class FiveCoinPickup;
template <class T>
class IInteractableObjectReaction;
class KeycardService;
class Powerup;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Level {
class IMilestoneManager;
class LevelChunk;
} // namespace Vellgate::Level

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run::Character {
class ICharacter;
}

namespace Vellgate::Run::Level {
class IGameSpeedProviderAdmin;
class IGameTime;
} // namespace Vellgate::Run::Level

namespace Vellgate::Run {

class IMultiplierService;
class RunData;

class Run : public IRun {
public:
    using RunDataFactory =
        std::function<std::shared_ptr<RunData>(IRun& run, const Persistence::Save::ResumeRunSaveData* resumeData)>;

    Run(std::shared_ptr<Level::ILevel> level, std::shared_ptr<GameMode> gameMode,
        std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
        std::shared_ptr<Interactables::IInteractableObjectReaction<Interactables::CoinPickup>> coinReaction,
        std::shared_ptr<Interactables::IInteractableObjectReaction<Interactables::FiveCoinPickup>> fiveCoinReaction,
        std::shared_ptr<Level::IGameTime> gameTime, std::shared_ptr<Interactables::PowerupHandler> powerupHandler,
        std::shared_ptr<Economy::IMicroMissions> microMissions, std::shared_ptr<IMultiplierService> multiplierService,
        std::shared_ptr<Vellgate::Level::IMilestoneManager> milestoneManager,
        std::shared_ptr<Interactables::KeycardService> keycardService, std::shared_ptr<UI::Core::IUISystem> ui,
        const RunDataFactory& runDataFactory);
    ~Run() override;

    GameMode* gameMode() const override { return _gameMode.get(); }
    const std::string& runId() const override { return _runId; }
    Level::ILevel* level() const override { return _level.get(); }
    IRunData* runData() const override;
    Economy::IMicroMissions* microMissions() const override { return _microMissions.get(); }
    const Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return _resumeRunData.get(); }
    void IncreaseScoreBoost(float boostAmount) override;
    void DecreaseScoreBoost(float boostAmount) override;
    void EndRun() override;

    RunData& data() const { return *_runData; }
    Level::IGameSpeedProviderAdmin* gameSpeedProvider() const { return _gameSpeedProvider.get(); }
    Level::IGameTime& gameTime() const { return *_gameTime; }
    Interactables::PowerupHandler* powerupHandler() const { return _powerupHandler.get(); }
    // The level's runner, or null without a level.
    Character::ICharacter* character() const;

    void StartRun();
    // Nothing to do: the in-run pause state stops the updates.
    void PauseRun() {}
    // Replaces the device record's resume record; nothing on a tutorial
    // level, which is never resumed.
    void SaveCurrentRunResumeData();
    void Update(bool withProgress);
    void FixedUpdate(bool withProgress);

    bool started() const { return _started; }
    bool ended() const { return _ended; }
    int resumeDataSaves() const { return _resumeDataSaves; }

private:
    void OnTraversedToNewChunk(const Vellgate::Level::LevelChunk* oldChunk,
                               const Vellgate::Level::LevelChunk* newChunk);
    void OnMicroMissionCompleted(const Economy::MissionUpdatedEventArgs& e);
    void OnPowerUpStateChange(Interactables::Powerup& powerup, int newState, int oldState);

    std::shared_ptr<Level::ILevel> _level;
    std::shared_ptr<GameMode> _gameMode;
    std::shared_ptr<RunData> _runData;
    std::shared_ptr<Economy::IMicroMissions> _microMissions;
    std::shared_ptr<Interactables::IInteractableObjectReaction<Interactables::CoinPickup>> _coinReaction;
    std::shared_ptr<Interactables::IInteractableObjectReaction<Interactables::FiveCoinPickup>> _fiveCoinReaction;
    std::shared_ptr<Interactables::PowerupHandler> _powerupHandler;
    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<Level::IGameTime> _gameTime;
    std::shared_ptr<Level::IGameSpeedProviderAdmin> _gameSpeedProvider;
    std::shared_ptr<IMultiplierService> _multiplierService;
    std::shared_ptr<Vellgate::Level::IMilestoneManager> _milestoneManager;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Interactables::KeycardService> _keycardService;
    std::unique_ptr<Persistence::Save::ResumeRunSaveData> _resumeRunData;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::Subscription _skyplateCreated;
    std::string _runId;
    bool _started = false;
    bool _ended = false;
    int _resumeDataSaves = 0;
};

} // namespace Vellgate::Run
