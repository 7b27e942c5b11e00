/*
 * Ties one run together: level, missions, powerups and keycards report through events, and their
 * handlers pass the results to the run data and its analytics. The constructor decides whether the
 * run continues a saved one and subscribes the handlers, StartRun opens it, and Update and
 * FixedUpdate advance it with time scaled by the game time. SaveCurrentRunResumeData writes the
 * record that a later Run's constructor can pick up. EndRun clears that record and drops the
 * subscriptions, so no event reaches the run data through them afterwards.
 */
#include "run/Run.h"

#include "analytics/ISingleRunAnalytics.h"
#include "analytics/SingleRunAnalyticsData.h"
#include "core/values/IEventVariable.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/Loot.h"
#include "economy/MissionStartedEventArgs.h"
#include "economy/MissionUpdatedEventArgs.h"
#include "economy/SeasonPassXpLootParameters.h"
#include "economy/VaultInRunLootParameters.h"
#include "engine/base/Errors.h"
#include "engine/base/Guid.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeDescriber.h"
#include "engine/reflect/TypeRegistry.h"
#include "interactables/CoinPickup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/IInteractableObjectReaction.h"
#include "interactables/KeycardService.h"
#include "interactables/Powerup.h"
#include "interactables/PowerupHandler.h"
#include "level/IMilestoneManager.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "localization/StringID.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "rendering/Skyplate.h"
#include "run/GameException.h"
#include "run/GameMode.h"
#include "run/IMultiplierService.h"
#include "run/RunData.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"
#include "run/level/TutorialLevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <typeindex>

namespace Vellgate::Run {

using Interactables::Powerup;
using Vellgate::Level::LevelChunkTransitionType;
using Vellgate::Level::LevelWorld;

namespace {

// The game mode's class name as the resume record stores it.
std::string GameModeName(const GameMode& mode) {
    // The registered name takes precedence. Otherwise the demangled name is cut after its last
    // colon: in "Run::NormalRunMode" that colon is at index 4, so substr(5) gives "NormalRunMode".
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find(std::type_index(typeid(mode))))
        return info->name();
    std::string name = Engine::Detail::DemangleTypeName(typeid(mode).name());
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The mission's analytics id; empty for an event without a mission.
std::string MissionId(const Economy::IMicroMission* mission) {
    return mission ? mission->GetAnalyticsId() : std::string();
}

} // namespace

Run::Run(std::shared_ptr<Level::ILevel> level, std::shared_ptr<GameMode> gameMode,
         std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
         std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
         std::shared_ptr<Interactables::IInteractableObjectReaction<Interactables::CoinPickup>> coinReaction,
         std::shared_ptr<Interactables::IInteractableObjectReaction<Interactables::FiveCoinPickup>> fiveCoinReaction,
         std::shared_ptr<Level::IGameTime> gameTime, std::shared_ptr<Interactables::PowerupHandler> powerupHandler,
         std::shared_ptr<Economy::IMicroMissions> microMissions, std::shared_ptr<IMultiplierService> multiplierService,
         std::shared_ptr<Vellgate::Level::IMilestoneManager> milestoneManager,
         std::shared_ptr<Interactables::KeycardService> keycardService, std::shared_ptr<UI::Core::IUISystem> ui,
         const RunDataFactory& runDataFactory)
    : _level(std::move(level)), _gameMode(std::move(gameMode)), _microMissions(std::move(microMissions)),
      _coinReaction(std::move(coinReaction)), _fiveCoinReaction(std::move(fiveCoinReaction)),
      _powerupHandler(std::move(powerupHandler)), _ui(std::move(ui)), _gameTime(std::move(gameTime)),
      _gameSpeedProvider(std::move(gameSpeedProvider)), _multiplierService(std::move(multiplierService)),
      _milestoneManager(std::move(milestoneManager)), _saveGame(std::move(saveGame)),
      _keycardService(std::move(keycardService)) {
    // The level, mode, game time and factory are required. The other services may be null and are
    // tested where they are used, so keep that test when adding a use.
    if (!_level) throw Engine::ArgumentNullError("level");
    if (!_gameMode) throw Engine::ArgumentNullError("gameMode");
    if (!_gameTime) throw Engine::ArgumentNullError("gameTime");
    if (!runDataFactory) throw Engine::ArgumentNullError("runDataFactory");

    if (_saveGame) {
        Persistence::Save::ResumeRunSaveData& saved = _saveGame->device().resumeRunData;
        if (saved.IsResumable(_saveGame->stats().lastPaidRunId())) {
            // The resumed run keeps its old id, so it stays the same run in the records it writes
            // from here on.
            _runId = saved.runId;
            // Besides carrying the saved values, a non-null _resumeRunData is what tells StartRun
            // that this is not a new run.
            _resumeRunData = std::make_unique<Persistence::Save::ResumeRunSaveData>(
                saved.savedRunData(), saved.savedGameSpeedData(), saved.savedRunAnalyticsData(), saved.savedLevelData(),
                saved.savedMilestoneData(), saved.gameMode());
            const bool skyplateActive = _resumeRunData->savedLevelData()->skyplateActive;
            // Only the first skyplate after this run was made takes the
            // saved state; a later one (another city, another run) must not.
            _skyplateCreated =
                Rendering::Skyplate::instanceCreated().Subscribe([this, skyplateActive](Rendering::Skyplate& skyplate) {
                    _skyplateCreated.Unsubscribe();
                    if (skyplateActive) skyplate.Enable(0.0f);
                    else skyplate.Disable(0.0f);
                });
        }
    }

    // Still empty only if nothing was resumed.
    if (_runId.empty()) _runId = Engine::Guid::NewGuid().ToString();
    // The factory receives this run while it is still being constructed: the level, mode, services
    // and id are set, but runData() is null until the factory returns. The second argument is null
    // for a new run.
    _runData = runDataFactory(*this, _resumeRunData.get());
    // The rest of the class uses _runData without a check, so a factory that returns nothing has
    // to fail here.
    if (!_runData) throw Engine::ArgumentNullError("runData");

    // The service is given the run's starting state before the subscription below is made, so a
    // change it raises inside this call is not written back to the run data.
    if (_keycardService) _keycardService->RunStarted(_runData->hasKeycard().value());
    if (_keycardService)
        _subscriptions.push_back(
            _keycardService->onKeycardAvailabilityChanged().Subscribe([this](bool v) { _runData->SetHasKeycard(v); }));
    if (_multiplierService) _runData->SetBaseScoreMultiplier(_multiplierService->scoreMultiplier());
    // Several handlers below capture this reference, not the run data, so the run data must keep
    // the same analytics object for as long as they are subscribed.
    Analytics::ISingleRunAnalytics& analytics = _runData->singleRunAnalytics();
    if (_microMissions) {
        _subscriptions.push_back(
            _microMissions->missionStarted().Subscribe([&analytics](const Economy::MissionStartedEventArgs& e) {
                analytics.StartedMicroMission(MissionId(e.started));
            }));
        // This handler only reports the success; the reward is booked by a separate subscription
        // to the same event further down.
        _subscriptions.push_back(
            _microMissions->missionSucceded().Subscribe([&analytics](const Economy::MissionUpdatedEventArgs& e) {
                analytics.CompletedMicroMission(MissionId(e.microMission));
            }));
        _subscriptions.push_back(
            _microMissions->missionStopped().Subscribe([&analytics](const Economy::MissionUpdatedEventArgs& e) {
                analytics.StoppedMicroMission(MissionId(e.microMission));
            }));
    }
    // Both the handler and its drone ride can be missing, and then no ride is reported.
    if (Interactables::DroneRidePowerup* ride = _powerupHandler ? _powerupHandler->droneRidePowerup() : nullptr)
        _subscriptions.push_back(
            ride->onDroneRideEnded().Subscribe([&analytics](bool completed, int seconds, int length) {
                analytics.DroneRideEnded(completed, seconds, length);
            }));
    _subscriptions.push_back(
        _level->onPickupCurrency().Subscribe([this](Economy::CurrencyParameters& type, int amount, bool isModified) {
            _runData->AddCurrency(type, amount, isModified);
        }));
    _subscriptions.push_back(
        _level->onWorldEnter().Subscribe([&analytics](LevelWorld world) { analytics.WorldEntered(world); }));
    _subscriptions.push_back(_level->onZoneEnter().Subscribe(
        [&analytics](Vellgate::Level::LevelZone zone) { analytics.ZoneEntered(zone); }));
    _subscriptions.push_back(_level->onTraversedToNewChunk().Subscribe(
        [this](Vellgate::Level::LevelChunk* oldChunk, Vellgate::Level::LevelChunk* newChunk) {
            OnTraversedToNewChunk(oldChunk, newChunk);
        }));
    _subscriptions.push_back(_level->onSingleObstacleDemolished().Subscribe(
        [this](Interactables::Obstacle& obstacle) { _runData->ObstacleDestroyed(obstacle); }));
    // The distance is set, not added, so the level has to report the total so far: 10 followed by
    // 25 leaves 25, not 35.
    _subscriptions.push_back(
        _level->progressUpdated().Subscribe([this](float distance) { _runData->SetTotalDistanceRun(distance); }));
    if (_microMissions)
        _subscriptions.push_back(_microMissions->missionSucceded().Subscribe(
            [this](const Economy::MissionUpdatedEventArgs& e) { OnMicroMissionCompleted(e); }));
    // Only the powerups the handler holds now are watched; one added to it later would not be
    // counted. The states travel as int and are cast back in OnPowerUpStateChange.
    if (_powerupHandler)
        for (Powerup* powerup : _powerupHandler->powerups())
            _subscriptions.push_back(powerup->stateChanged().Subscribe(
                [this](Powerup& p, Powerup::State newState, Powerup::State oldState, Interactables::PowerupOrigin) {
                    OnPowerUpStateChange(p, static_cast<int>(newState), static_cast<int>(oldState));
                }));
}

Run::~Run() = default;

IRunData* Run::runData() const { return _runData.get(); }

Character::ICharacter* Run::character() const { return _level ? _level->character() : nullptr; }

void Run::IncreaseScoreBoost(float boostAmount) { _runData->IncreaseScoreBoost(boostAmount); }

void Run::DecreaseScoreBoost(float boostAmount) { _runData->DecreaseScoreBoost(boostAmount); }

void Run::StartRun() {
    _started = true;
    // The mode is told before the first record is written, so that record reflects the run after
    // the mode's own start.
    if (_gameMode) _gameMode->RunStarting();
    // A resumed run skips this: its data was built from the saved record, and treating it as new
    // would count it a second time as a fresh run.
    if (!_resumeRunData) {
        _runData->OnNewRun();
        SaveCurrentRunResumeData();
    }
    // Read again because the multiplier may have changed since construction; for a new run it is
    // applied after OnNewRun.
    if (_multiplierService) _runData->SetBaseScoreMultiplier(_multiplierService->scoreMultiplier());
}

void Run::SaveCurrentRunResumeData() {
    // A tutorial is never resumed: quitting it starts it over.
    if (dynamic_cast<const Level::TutorialLevel*>(_level.get())) return;
    // Counts requests outside the tutorial, including those made without a save game, so it can
    // exceed the number of records written.
    ++_resumeDataSaves;
    if (!_saveGame) return;
    // The record keeps counters only: rewards and bag coins still waiting
    // for the HUD would be lost by a resumed run, so they count as collected now.
    _runData->SettlePendingPayouts();
    // World and zone keep their defaults when the level has no current node or the node has no
    // chunk.
    Persistence::Save::LevelCollection levelData;
    if (const Vellgate::Level::Generation::LevelTreeNode* node = _level->currentNode())
        if (node->levelChunk()) {
            levelData.world = node->levelChunk()->world();
            levelData.zone = node->levelChunk()->zone();
        }
    Rendering::Skyplate* skyplate = Rendering::Skyplate::instance();
    // Without a skyplate the record says true, so a run resumed from it enables the first skyplate
    // that is created.
    levelData.skyplateActive = skyplate ? skyplate->currentlyEnabled() : true;
    Persistence::Save::GameSpeedCollection speed =
        _gameSpeedProvider ? _gameSpeedProvider->GetCurrentSpeedSettings() : Persistence::Save::GameSpeedCollection{};
    Persistence::Save::MilestoneCollection milestones =
        _milestoneManager ? _milestoneManager->GetCurrentSaveData() : Persistence::Save::MilestoneCollection{};
    // A reference into the device data, so the assignment below replaces the saved record in
    // place.
    Persistence::Save::ResumeRunSaveData& record = _saveGame->device().resumeRunData;
    record = Persistence::Save::ResumeRunSaveData(_runData->GetCurrentSaveData(), std::move(speed),
                                                  _runData->singleRunAnalytics().GetCurrentSaveData(), levelData,
                                                  std::move(milestones), GameModeName(*_gameMode));
    // Must follow the assignment, which replaces the whole record and is not given the id. The
    // constructor takes the id from here when the run is resumed.
    record.runId = _runId;
}

void Run::Update(bool withProgress) {
    if (!_level) throw GameException("Invalid run state: level is null");
    Character::ICharacter* runner = _level->character();
    if (!runner) throw GameException("Invalid run state: character is null");
    // Comes before the scale is read, so that the whole frame uses the current value.
    _gameTime->Update();
    const float s = _gameTime->timeScale().value();
    runner->SetAnimationSpeed(s);
    // With a scale of 0.5 and a frame of 0.02 seconds dt is 0.01; a scale of 0 makes it 0. The
    // animation speed above gets the bare scale, since it is a rate and not a time step.
    const float dt = s * Engine::Time::deltaTime();
    _level->Update(dt);
    // Without progress the game time, runner animation and level still advance, but speed, coin
    // reactions, powerups and the time spent stand still.
    if (!withProgress) return;
    if (_gameSpeedProvider) _gameSpeedProvider->DoUpdate(dt);
    if (_coinReaction) _coinReaction->Update(dt);
    if (_fiveCoinReaction) _fiveCoinReaction->Update(dt);
    if (_powerupHandler) _powerupHandler->Update(dt);
    // Counts scaled time: ten seconds at half scale add five.
    _runData->IncrementTimeSpent(dt);
}

void Run::FixedUpdate(bool withProgress) {
    // Uses the scale as it stands, without updating the game time, which is left to Update. The
    // progress flag is not tested here but handed to the level, which gets the call either way.
    _level->FixedUpdate(_gameTime->timeScale().value() * Engine::Time::fixedDeltaTime(), withProgress);
}

void Run::OnTraversedToNewChunk(const Vellgate::Level::LevelChunk* oldChunk,
                                const Vellgate::Level::LevelChunk* newChunk) {
    Analytics::ISingleRunAnalytics& analytics = _runData->singleRunAnalytics();
    // A passed transition can only be judged from two neighbouring chunks, so it is skipped when
    // either is missing.
    if (oldChunk && newChunk) {
        if (oldChunk->transitionType() == LevelChunkTransitionType::MainToRoof) {
            // The runner has left a chunk that leads to the roofs without arriving there.
            // MainToRoof followed by a Rooftops chunk reports nothing; followed by a chunk of any
            // other world it reports Rooftops as passed. The underground case below works the same
            // way.
            if (newChunk->world() != LevelWorld::Rooftops) analytics.WorldTransitionPassed(LevelWorld::Rooftops);
        } else if (oldChunk->transitionType() == LevelChunkTransitionType::MainToUnder) {
            if (newChunk->world() != LevelWorld::Underground) analytics.WorldTransitionPassed(LevelWorld::Underground);
        }
    }
    // Called even when one chunk is null, unlike ChunkEntered, which takes a reference and needs a
    // new chunk.
    analytics.OnChunkTransition(oldChunk, newChunk);
    if (newChunk) _runData->ChunkEntered(*newChunk);
}

void Run::OnMicroMissionCompleted(const Economy::MissionUpdatedEventArgs& e) {
    if (!e.microMission) return;
    const Economy::Loot& reward = e.microMission->reward();
    Economy::LootParameters* parameters = reward.parameters();
    if (!parameters) return;
    std::string sprite = reward.icon();
    // The big icon stands in only when the normal one is empty; if both are, the feedback has no
    // sprite name.
    if (sprite.empty()) sprite = reward.iconBig();
    // Booked before anything is decided about the display, so a missing UI or a kind without
    // feedback costs only the message, not the reward.
    _runData->AddMicroMissionReward(parameters->name(), reward.amount());
    // Season pass XP, currency and vault rewards are shown, including types derived from these;
    // other kinds are booked silently.
    const bool showsFeedback = dynamic_cast<Economy::SeasonPassXpLootParameters*>(parameters) ||
                               dynamic_cast<Economy::CurrencyLootParameters*>(parameters) ||
                               dynamic_cast<Economy::VaultInRunLootParameters*>(parameters);
    if (!showsFeedback || !_ui) return;
    UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload payload;
    payload.feedbackSprite = std::move(sprite);
    // The same amount as booked above, so the message and the run data agree.
    payload.feedbackText = std::to_string(reward.amount());
    payload.lootType = parameters;
    payload.feedbackHeadlineID = Localization::StringID::IngameFeedbackMicroMissionCompleted;
    payload.rewardIncreasedByBonus = e.microMission->appliedBonus() > 0.0f;
    _ui->ingameFeedbacks().payoutFeedbackTemplate().Enqueue(std::move(payload));
}

void Run::OnPowerUpStateChange(Powerup& powerup, int newState, int oldState) {
    // Only the step from Inactive to Active is a pickup. A change to Active from some other state
    // is not counted again.
    if (static_cast<Powerup::State>(oldState) == Powerup::State::Inactive &&
        static_cast<Powerup::State>(newState) == Powerup::State::Active)
        _runData->PowerupPickedUp(powerup.lowerCaseName());
}

void Run::EndRun() {
    if (_keycardService) _keycardService->RunEnded();
    // The steps below run once per run, however often EndRun is called.
    if (_ended) return;
    _ended = true;
    // An ended run must not be offered for resuming.
    if (_saveGame) _saveGame->device().resumeRunData.ClearSave();
    // Has to come before the subscriptions are cleared, so that a stop reported during this call
    // still reaches the analytics.
    if (_microMissions) _microMissions->Stop();
    _subscriptions.clear();
    // If no skyplate was created during a resumed run, the handler is still waiting and would
    // apply this run's state to a later run's skyplate.
    _skyplateCreated.Unsubscribe();
}

} // namespace Vellgate::Run
