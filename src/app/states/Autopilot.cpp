/*
 * Plays the application unattended, from the menu through its runs to the quit. Update is a phase
 * machine: the menu leads to a start, a death or the time limit ends the running phase, and a
 * revive or the next menu leads on from there. FixedUpdate steers while a run is in its running
 * phase, through scripted key presses that Steer may delay or miss as a player would. Meanwhile
 * Update folds the run's state into a digest and reports what was pressed, shown and earned
 * through events. Each start calls BeginRun to reset the per-run state, then Act to restart the
 * phase clock.
 */
#include "app/states/Autopilot.h"

#include "app/root/Service.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "app/states/AutopilotHackBallScreen.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/values/IEventVariable.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "level/IMilestoneManager.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ILevelGenerator.h"
#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "liveops/events/IMedal.h"
#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "run/ChallengeGameMode.h"
#include "run/GameMode.h"
#include "run/HackBallGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "run/InRunStateIdle.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/NormalRunMode.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/PausePopup.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <iterator>

namespace Vellgate::App::States {

namespace {

// Null when the run has no level or one of another type, so callers test the result before use.
Run::Level::Level* GeneratedLevel(const Run::IRun& run) { return dynamic_cast<Run::Level::Level*>(run.level()); }

// The level of the current run when it has a track to steer on.
Run::Level::Level* SteerableLevel(App::States::AppRunState* runState) {
    if (!runState || !runState->currentRun()) return nullptr;
    auto* level = dynamic_cast<Run::Level::Level*>(runState->currentRun()->level());
    // A level without a current path gives null: FixedUpdate then does not steer, and Update does
    // not judge whether the runner is alive.
    return level && level->currentPath() ? level : nullptr;
}

// The level of the current run when it is the tutorial.
Run::Level::TutorialLevel* CurrentTutorial(App::States::AppRunState* runState) {
    if (!runState || !runState->currentRun()) return nullptr;
    return dynamic_cast<Run::Level::TutorialLevel*>(runState->currentRun()->level());
}

// The names stand in the order of the enum's values, which index them: 5 gives "Stumble", 12
// "FallBackwards" and 13 "Unknown". A value added to the enum needs its name at the same place
// here.
const char* CollisionName(Run::Character::CollisionType type) {
    static constexpr const char* Names[] = {"Default", "StraightLow", "StraightHigh", "StraightLowHigh", "Moving",
                                            "Stumble", "GrazingLeft", "GrazingRight", "HardLeft",        "HardRight",
                                            "Fall",    "Fallback",    "FallBackwards"};
    // The unsigned cast turns a negative value into a huge index, so the one upper bound check
    // covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

// Takes the name from the reflected enum, and falls back to the plain number when the type is not
// registered, is not an enum or has no entry of that value.
std::string DifficultyName(int difficulty) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Default().Find<Vellgate::Level::LevelChunkDifficulty>();
    const Engine::EnumInfo::Entry* entry =
        type && type->enumInfo() ? type->enumInfo()->FindByValue(difficulty) : nullptr;
    return entry ? entry->name : std::to_string(difficulty);
}

// The run's speed over its first speed (1 when it cannot be read).
float NormalizedSpeed(App::States::AppRunState* runState) {
    Run::GameMode* mode = runState ? runState->currentMode() : nullptr;
    auto* speed = mode ? dynamic_cast<Run::Level::IGameSpeedProvider*>(mode->gameSpeedProvider()) : nullptr;
    // At 1 the speed part of the mistake chance in Steer is zero, so an unreadable speed leaves
    // the base chance alone.
    return speed ? speed->normalizedSpeed() : 1.0f;
}

// The challenge event of the loading payload's data asset of that id, made
// through its kind's bound factory; null (with the ids there are in known)
// when the payload has none of that id.
std::shared_ptr<LiveOps::Events::IChallengeEvent> MakeChallengeEvent(const std::string& id, std::string& known) {
    using namespace LiveOps::Events;
    auto payload = App::Root::Service::Get<App::States::AppLoadingStatePayload>();
    std::shared_ptr<IChallengeEvent> made;
    auto look = [&](const auto& list, auto factory) {
        for (auto* data : list) {
            if (!data) continue;
            // Ids are gathered for the whole of each list, past a match too; StartChallenge shows
            // them when nothing matched.
            known += (known.empty() ? "" : ", ") + data->id();
            // The content keeps the asset for the application's life.
            using Data = std::remove_pointer_t<std::remove_reference_t<decltype(data)>>;
            // The first match over the three lists wins and a later duplicate is only listed. The
            // pointer handed to the factory shares an empty owner, so dropping it never deletes
            // the asset.
            if (!made && data->id() == id)
                made = (*factory)(std::shared_ptr<const Data>(std::shared_ptr<void>(), data));
        }
    };
    // The event hub's order: time trials, hack balls, gold rushes.
    look(payload->timeTrialChallengeEventData, App::Root::Service::Get<TimeTrialChallengeEvent::Factory>());
    look(payload->hackBallChallengeEventData, App::Root::Service::Get<HackBallChallengeEvent::Factory>());
    look(payload->goldRushChallengeEventData, App::Root::Service::Get<GoldRushChallengeEvent::Factory>());
    return made;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

std::string MedalName(const LiveOps::Events::IMedal* medal) { return medal ? medal->id() : "none"; }

// Turns a service that throws while it is resolved into null, so that callers have one case to
// test and can try again on a later frame.
template <class T>
std::shared_ptr<T> TryService() {
    try {
        return App::Root::Service::Get<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Without a tutorial provider or its data the answer is no, which leaves a steered tutorial run
// bound by its time limit alone.
bool PrimaryTutorialNeeded() {
    try {
        auto tutorials = App::Root::Service::Get<Vellgate::Level::Generation::TutorialProvider>();
        return tutorials && tutorials->primaryTutorialData() && tutorials->primaryTutorialData()->tutorialNeeded();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Restarts the phase clock as well as telling the action, so the waits in Update count from the
// latest action. Places that must keep the clock running publish to _acted directly.
void Autopilot::Act(const char* action) {
    _phaseStart = Engine::Time::unscaledTimeAsDouble();
    _acted.Publish(std::string(action));
}

// A play time of zero or more takes over and the run count is ignored. Only the menu phase asks,
// so a run under way when the time is up is still played out. Resumed runs count too, because
// BeginRun counts them.
bool Autopilot::MoreRuns(double now) const {
    if (playSeconds >= 0.0) return now - _firstMenu < playSeconds;
    return _runsStarted < runs;
}

// Figures the run cannot supply stay 0. The milestones, hardest chunk, frame count and ending come
// from this object's own fields, so the line must be made before the next BeginRun resets them.
std::string Autopilot::RunLine(const Run::IRun& run) const {
    int distance = 0, score = 0, coins = 0;
    if (const Run::IRunData* data = run.runData()) {
        distance = data->totalDistance().value();
        score = data->score().value();
        for (const auto& [currency, amount] : data->currencyAmount())
            if (dynamic_cast<const Economy::CoinParameters*>(currency)) coins += amount;
    }
    int chunks = 0, peak = 0;
    if (Run::Level::Level* level = GeneratedLevel(run); level && level->levelGenerator()) {
        chunks = level->levelGenerator()->chunksSpawned();
        peak = level->levelGenerator()->peakLiveChunks();
    }
    return fmt::format("run: seed={} distance={} score={} coins={} chunks={} peakLiveChunks={} frames={} milestones={} "
                       "hardest={} end={}",
                       seed, distance, score, coins, chunks, peak, Engine::Time::frameCount() - _runStartFrame,
                       _milestones, DifficultyName(_hardest), _ending);
}

// Each byte is XORed in before the multiplication, the FNV-1a order, so the same bytes in another
// order give another digest. Values are folded as they lie in memory, so digests compare only
// between platforms with the same byte order and float format.
void Autopilot::FoldBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        _digest ^= bytes[i];
        _digest *= 1099511628211ull;
    }
}

// The marker keeps equal values of different kinds apart: a lane change with value 1 and a death
// with value 1 fold differently. Marker and value are folded one by one, so no padding bytes get
// in.
void Autopilot::FoldEvent(char marker, std::int32_t value) {
    FoldBytes(&marker, sizeof marker);
    FoldBytes(&value, sizeof value);
}

// Drops the former level's subscriptions first and remembers the level, so that Fold subscribes
// once for each level and not on every frame.
void Autopilot::WatchEvents(Run::Level::Level& level) {
    StopWatchingEvents();
    _watchedLevel = &level;
    _laneChanges = level.onLaneChangeStarted().Subscribe([this](Vellgate::Level::Paths::RelativeDirection direction) {
        FoldEvent('L', static_cast<std::int32_t>(direction));
    });
    if (level.character())
        _death = level.character()->onDeath().Subscribe([this](Run::Character::CollisionType type) {
            // Kept for Update, which names the cause of death in the run's ending when it later
            // finds the runner no longer alive.
            _lastDeath = type;
            FoldEvent('D', static_cast<std::int32_t>(type));
        });
    _chunks = level.onTraversedToNewChunk().Subscribe(
        [this](Vellgate::Level::LevelChunk*, Vellgate::Level::LevelChunk* chunk) {
            // Keeps the highest difficulty value entered since BeginRun set it to 0. It goes into
            // the run line, not into the digest.
            if (chunk) _hardest = std::max(_hardest, static_cast<int>(chunk->difficulty()));
        });
}

void Autopilot::StopWatchingEvents() {
    _laneChanges.Unsubscribe();
    _death.Unsubscribe();
    _chunks.Unsubscribe();
    _watchedLevel = nullptr;
}

// Adds one sample to the digest: runner position, score, then the ids of the live chunk paths. The
// order and the number of calls are part of the result, and whatever the run lacks adds nothing.
void Autopilot::Fold(const Run::IRun& run) {
    Run::Level::Level* level = GeneratedLevel(run);
    if (level && level != _watchedLevel) WatchEvents(*level);
    if (level && level->character()) {
        if (Engine::Transform* runner = level->character()->transform()) {
            const Engine::Vector3 p = runner->position();
            const float xyz[3] = {p.x, p.y, p.z};
            FoldBytes(xyz, sizeof xyz);
        }
    }
    if (const Run::IRunData* data = run.runData()) {
        const int score = data->score().value();
        FoldBytes(&score, sizeof score);
    }
    if (level && level->levelGenerator())
        for (const auto& entry : level->levelGenerator()->availableChunkPaths())
            if (entry.chunk) {
                // The id is folded and not the chunk's pointer, as addresses can differ from one
                // process to the next.
                const std::string id = Run::Level::GenericGenerationStack::Spawner::ChunkId(*entry.chunk);
                FoldBytes(id.data(), id.size());
            }
}

// Called before every start, but subscribes only while no subscription is active; one serves all
// later runs. Without run events it leaves everything unset, so the next start tries again.
void Autopilot::WatchRunEnds() {
    if (_runEnds.active()) return;
    Run::IRunEvents* events = App::Root::Service::Get<Run::IGameController>()->runEvents();
    if (!events) return;
    _runEnds = events->runEnded().Subscribe([this](Run::IRun& run) {
        // A completed run overrides the ending set so far, and has to do so before RunLine reads
        // it on the next line.
        if (const Run::IRunData* data = run.runData(); data && data->runCompleted().value()) _ending = "completed";
        _runEnded.Publish(RunLine(run));
        // Wallet changes are gathered from the moment a challenge run has ended, so they belong to
        // its payout and not to the play before it.
        if (_challengeEvent && dynamic_cast<Run::ChallengeGameMode*>(run.gameMode())) WatchChallengeGameOver();
    });
    try {
        if (auto milestones = App::Root::Service::Get<Vellgate::Level::IMilestoneManager>())
            _milestoneReached = milestones->milestoneReached().Subscribe(
                [this](const Vellgate::Level::MilestoneReachedEventArgs&) { ++_milestones; });
    } catch (const std::exception&) {
        // A game without milestones counts none.
    }
}

// True only when a revive button was clicked. False covers a popup not yet ready, one already
// answered and a declined revive; in each case the dead phase goes on waiting to end the run.
bool Autopilot::AnswerRevivalPopup() {
    std::shared_ptr<UI::Run::RevivalPopup> popup;
    try {
        popup = App::Root::Service::Get<UI::Run::RevivalPopup>();
    } catch (const std::exception&) {
        return false;
    }
    if (!popup) return false;
    // Once the popup is seen closed, its next showing counts as a new one, though it is the same
    // object.
    if (!popup->isOpen()) _answeredPopup = nullptr;
    // One answer per showing, given once the popup is on top and shown.
    std::shared_ptr<UI::Core::IUISystem> ui = App::Root::Service::Get<UI::Core::IUISystem>();
    if (_answeredPopup == popup.get() || !popup->acceptsPresses() || !popup->showed() || !ui ||
        ui->currentPopup() != popup.get())
        return false;
    _answeredPopup = popup.get();
    UI::Run::RevivalPopup::Result answer;
    // The script is read by showing: with two entries the first two popups of a run take them and
    // the third keeps the default result. The count goes up for declined popups as well, and
    // BeginRun sets it back to 0.
    if (_popupsAnswered < reviveScript.size()) answer = reviveScript[_popupsAnswered];
    ++_popupsAnswered;
    // The answer is given with the popup's own buttons; one it does not
    // offer, or no revive, closes it as the back key does.
    Engine::Button* button = nullptr;
    if (answer.didRevive) {
        if (answer.revivalType == UI::Run::RevivalType::FreeRevive) button = popup->_reviveForFreeButton;
        // Without enough keys no button is chosen, and the popup is closed as for no revive.
        if (answer.revivalType == UI::Run::RevivalType::ChipRevive && CanPayKeyRevive())
            button = popup->_reviveWithKeysButton;
        if (answer.revivalType == UI::Run::RevivalType::AdRevive) button = popup->_reviveWithAdButton;
    }
    // A button the popup has hidden or disabled is not clicked, and control falls through to the
    // closing below.
    if (button && button->sceneObject() && button->sceneObject()->activeInHierarchy() && button->interactable()) {
        Act("revive");
        button->Click();
        return true;
    }
    Act("no revive");
    ui->CloseCurrentPopup();
    return false;
}

// Compares the wallet with the run's present key cost. Anything missing on the way counts as
// unable to pay, so the revive is declined.
bool Autopilot::CanPayKeyRevive() {
    App::States::AppRunState* runState = CurrentRunState();
    Run::IRun* run = runState ? runState->currentRun() : nullptr;
    Run::IRunData* data = run ? run->runData() : nullptr;
    if (!data) return false;
    try {
        auto wallet = App::Root::Service::Get<Economy::Wallet>();
        auto currencies = App::Root::Service::Get<Economy::CurrencyData>();
        if (!wallet || !currencies || !currencies->keyParameters()) return false;
        return wallet->CanSpend(Economy::CurrencyItem(currencies->keyParameters(), data->reviveKeyCost()));
    } catch (const std::exception&) {
        return false;
    }
}

// True only if the restart has already left the menu state when the click returns. On false,
// Update goes on to the menu's own play button in the same frame.
bool Autopilot::PressGameOverGo() {
    auto ui = TryService<UI::Core::IUISystem>();
    auto screen = TryService<UI::Run::GameOverScreen>();
    if (!ui || !screen || ui->currentScreen() != screen.get() || ui->currentPopup()) return false;
    screen->RestartClicked();
    return dynamic_cast<App::States::AppMenuState*>(CurrentAppState()) == nullptr;
}

// Dismisses one popup per call. Act restarts the clock, so the menu waits its full menuSeconds
// again before it dismisses the next or starts a run.
bool Autopilot::DismissCelebrations() {
    std::shared_ptr<Onboarding::CelebrationPopup> popup;
    try {
        popup = App::Root::Service::Get<Onboarding::CelebrationPopup>();
    } catch (const std::exception&) {
        return false;
    }
    if (!popup || !popup->isOpen()) return false;
    popup->Dismiss();
    Act("dismiss celebration");
    return true;
}

// The gate's screens are answered through their own controls: with keys
// the player would press (the age's digits, then Return; Return or N on
// the consent), or, without an input to press them into, by clicking their
// buttons. Each showing is answered once.
bool Autopilot::AnswerAgeGate() {
    std::shared_ptr<UI::Core::IUISystem> ui;
    try {
        ui = App::Root::Service::Get<UI::Core::IUISystem>();
    } catch (const std::exception&) {
        return false;
    }
    UI::Core::View* screen = ui ? ui->currentScreen() : nullptr;
    auto* age = dynamic_cast<Shop::AgeGateScreen*>(screen);
    auto* consent = dynamic_cast<Shop::ConsentScreen*>(screen);
    if (!age && !consent) {
        // Forgetting the answered screen once neither gate is current lets a later showing be
        // answered again.
        _gateAnswered = nullptr;
        return false;
    }
    // True though nothing is pressed: the menu phase stays held until the answered screen has
    // gone.
    if (_gateAnswered == screen) return true;
    _gateAnswered = screen;
    // Keys start on the next frame and leave one frame free between them. With age 25 in frame
    // 100, the 2 goes to frame 101, the 5 to 103 and Return to 105.
    int frame = Engine::Time::frameCount() + 1;
    auto press = [this, &frame](Engine::KeyCode key) {
        steeringInput->Key(frame, key);
        frame += 2;
    };
    if (age) {
        if (steeringInput) {
            // The digit is added to Alpha0, which relies on the key codes of the ten digits
            // following one another: '7' gives Alpha0 + 7.
            for (char digit : std::to_string(answerAge))
                press(static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + (digit - '0')));
            press(Engine::KeyCode::Return);
        } else {
            age->SelectAge(answerAge);
            if (age->_okButton) age->_okButton->Click();
        }
        Act("answer age");
        return true;
    }
    if (steeringInput) {
        press(skipConsent ? Engine::KeyCode::N : Engine::KeyCode::Return);
    } else if (Engine::Button* button = skipConsent ? consent->_skipButton : consent->_playButton) {
        button->Click();
    }
    Act(skipConsent ? "skip consent" : "accept consent");
    return true;
}

App::States::AppState* Autopilot::CurrentAppState() {
    // The host is looked for again only when it is gone: a search walks the
    // whole scene, live track included, and this runs twice a frame.
    auto* host = _stateMachineHost.get();
    if (!host) {
        host = Engine::SceneObject::FindObjectOfType<App::States::StateMachineBehaviour>(true);
        _stateMachineHost = Engine::Handle<App::States::StateMachineBehaviour>(host);
    }
    // Null until the machine has initialized. Every cast of it in Update then fails too, so the
    // waiting phase simply goes on.
    if (!host || !host->stateMachine().hasInitialized()) return nullptr;
    return host->stateMachine().currentState();
}

App::States::AppRunState* Autopilot::CurrentRunState() {
    return dynamic_cast<App::States::AppRunState*>(CurrentAppState());
}

// Sixteen hexadecimal digits with leading zeros, so that digests have one width: 255 would read
// 00000000000000ff.
std::string Autopilot::digest() const { return fmt::format("{:016x}", _digest); }

// Resets what belongs to a single run, but not the phase clock, which the Act after it restarts.
// The digest and the mistake generator carry on from run to run.
void Autopilot::BeginRun() {
    ++_runsStarted;
    // The ending reported if nothing more exact, such as a death, the time limit or completion,
    // replaces it before the run ends.
    _ending = "stopped";
    _milestones = 0;
    _hardest = 0;
    _reviveAnswered = false;
    _pending = AutopilotSteering::Action::None;
    _lookAgainTime = 0.0;
    _popupsAnswered = 0;
    _runStartFrame = Engine::Time::frameCount();
    _phase = Phase::Running;
    _runnerSeenAlive = false;
    _tutorialRewound = false;
    _pausePressed = false;
    _pauseDone = false;
}

// Pauses and resumes a run once, spread over several frames. True means a pause is under way and
// keeps Update from applying the time limit in that frame. A negative pauseSeconds turns it off,
// and tutorials are left alone.
bool Autopilot::PauseOnce(App::States::AppRunState& runState, double now) {
    if (pauseSeconds < 0.0 || _pauseDone || CurrentTutorial(&runState)) return false;
    auto ui = TryService<UI::Core::IUISystem>();
    auto popup = TryService<UI::Run::PausePopup>();
    if (!ui || !popup) return false;
    if (_pausePressed) {
        // The press takes effect over later frames, so this holds until the popup is on top and
        // fully shown before it resumes.
        if (ui->currentPopup() != popup.get() || !popup->showed()) return true;
        _pauseDone = true;
        popup->ResumeButtonClicked();
        _acted.Publish(std::string("press resume"));
        return true;
    }
    auto* hud = dynamic_cast<UI::Run::IngameScreenBase*>(ui->currentScreen());
    // Besides the time, the HUD's buttons must be active and the run in its normal state;
    // otherwise the press is tried again on a later frame.
    if (now - _phaseStart < pauseSeconds || !hud || !hud->buttonsActive() ||
        !dynamic_cast<Run::InRunStateNormal*>(runState.currentInRunState()))
        return false;
    // Told without restarting the run's clock.
    _pausePressed = true;
    hud->PauseButtonPressed();
    _acted.Publish(std::string("press pause"));
    return true;
}

// Sampling and reporting come before the phase logic, so they also cover frames in which a phase
// returns early. In Done nothing is sampled any more.
void Autopilot::Update() {
    if (_phase == Phase::Done) return;
    App::States::AppState* state = CurrentAppState();
    const double now = Engine::Time::unscaledTimeAsDouble();
    const bool inMenu = dynamic_cast<App::States::AppMenuState*>(state) != nullptr;
    auto* runState = dynamic_cast<App::States::AppRunState*>(state);
    if (runState && runState->currentRun()) Fold(*runState->currentRun());
    ReportViews();
    // Holds the screen's show count from before the challenge began, or -1 once it is reported.
    // With 2 stored, the report is made when the count reads 3 and a payload is there.
    if (_challengeScreenShows >= 0) {
        auto screen = TryService<UI::Run::Challenges::ChallengeGameOverScreen>();
        if (screen && screen->timesShown() > _challengeScreenShows && screen->lastPayload()) ReportChallenge();
    }

    // A run resumed from the save waits behind the pause screen: the
    // autopilot unpauses it and plays it to its end like one it started.
    if ((_phase == Phase::Waiting || _phase == Phase::Menu) && runState && runState->currentRun() &&
        runState->currentRun()->resumeRunData() && dynamic_cast<Run::InRunStatePause*>(runState->currentInRunState())) {
        // The play time counts from the first menu, or from here when a resumed run comes before
        // any menu.
        if (_firstMenu < 0.0) _firstMenu = now;
        WatchRunEnds();
        StopWatchingEvents();
        BeginRun();
        // Its resume button, when the popup is up; the run itself otherwise.
        auto popup = TryService<UI::Run::PausePopup>();
        auto ui = TryService<UI::Core::IUISystem>();
        if (popup && ui && ui->currentPopup() == popup.get()) popup->ResumeButtonClicked();
        else App::Root::Service::Get<Run::IGameController>()->ResumeRun();
        Act("resume run");
        return;
    }

    switch (_phase) {
    case Phase::Waiting:
    case Phase::Dead:
        // Waiting and Dead both end when the menu appears; only Dead goes on below to the revive
        // and to ending the run.
        if (inMenu) {
            if (_firstMenu < 0.0) _firstMenu = now;
            _phase = Phase::Menu;
            _phaseStart = now;
            return;
        }
        if (_phase != Phase::Dead || !runState) return;
        if (AnswerRevivalPopup()) {
            _phase = Phase::Running;
            // The runner may not be alive yet on the next frames. Cleared, the flag keeps Running
            // from taking that for a second death.
            _runnerSeenAlive = false;
            _reviveAnswered = true;
            _ending = "stopped";
            return;
        }
        // Act restarts the clock, so if the run is still there the request is repeated only after
        // another deathSeconds.
        if (now - _phaseStart >= deathSeconds) {
            App::Root::Service::Get<Run::IGameController>()->EndRun();
            Act("end run");
        }
        return;
    case Phase::Menu:
        if (inMenu && AnswerAgeGate()) {
            _phaseStart = now;
            return;
        }
        // menuSeconds must have passed since the menu appeared or since the last action in it.
        if (!inMenu || now - _phaseStart < menuSeconds) return;
        if (DismissCelebrations()) return;
        if (!MoreRuns(now)) {
            // Done is set before the quit, so frames that still run before the application closes
            // do nothing here.
            _phase = Phase::Done;
            _quitRequested = true;
            Act("quit");
            Engine::Application::Quit(0);
            return;
        }
        WatchRunEnds();
        if (!challengeEventId.empty()) {
            StopWatchingEvents();
            // False either means the popup is not up yet, and the menu phase calls again next
            // frame, or that the start was refused and the phase is already Done.
            if (!StartChallenge()) return;
            BeginRun();
            Act("start challenge");
            return;
        }
        // The game-over screen's Go, else the menu's play button: the
        // tutorial run costs no energy.
        if (auto* menu = dynamic_cast<App::States::AppMenuState*>(state); menu && (PressGameOverGo() || menu->Play())) {
            // The last run's level is gone (a new one may take its address).
            StopWatchingEvents();
            BeginRun();
            Act("start run");
        }
        return;
    case Phase::Running:
        // The run can also end without passing through Dead; the menu being current is enough to
        // leave the phase.
        if (inMenu) {
            _phase = Phase::Menu;
            _phaseStart = now;
            return;
        }
        if (Run::Level::TutorialLevel* tutorial = CurrentTutorial(runState);
            tutorial && tutorial->isTutorialRewinding()) {
            // Not a death: the tutorial winds its runner back.
            // Told, but the run's clock runs on.
            if (!_tutorialRewound) _acted.Publish(std::string("tutorial rewind"));
            _tutorialRewound = true;
            return;
        }
        // Without steering input deaths are not looked for, and the run lasts until runSeconds are
        // over.
        if (steeringInput) {
            if (Run::Level::Level* level = SteerableLevel(runState)) {
                if (level->runner().alive()) {
                    _runnerSeenAlive = true;
                    ReportRevive(level);
                } else if (_runnerSeenAlive) {
                    // Only a change from alive to not alive is a death; a runner not yet alive at
                    // the start of a run is not.
                    _phase = Phase::Dead;
                    // The same popup object serves every death, so the last answer must be
                    // forgotten for this one to be given.
                    _answeredPopup = nullptr;
                    _ending = std::string("died:") + CollisionName(_lastDeath);
                    Act("runner died");
                    return;
                }
            }
        }
        if (!runState) return;
        // A run waiting for the menu to let go (the navigation bar sliding
        // out) has not begun: its time counts from its start.
        if (dynamic_cast<Run::InRunStateIdle*>(runState->currentInRunState())) {
            _phaseStart = now;
            return;
        }
        if (PauseOnce(*runState, now)) return;
        if (steeringInput && CurrentTutorial(runState)) {
            // A steered tutorial run goes on until the tutorial is done (its
            // deaths wind the runner back, so nothing else ends it).
            if (now - _phaseStart < std::min(runSeconds, tutorialRunSeconds) || PrimaryTutorialNeeded()) return;
        } else if (now - _phaseStart < runSeconds) {
            // Unsteered, a tutorial run would never get past its obstacles.
            return;
        }
        if (auto* level =
                dynamic_cast<Run::Level::Level*>(runState->currentRun() ? runState->currentRun()->level() : nullptr))
            level->runner().Kill(Run::Character::CollisionType::None);
        // Set here by hand, as this path returns before Running could notice the death. A run
        // stopped this way is treated like any death: a revive popup is answered, and a revive
        // starts the clock afresh.
        _phase = Phase::Dead;
        _answeredPopup = nullptr;
        _ending = steeringInput && CurrentTutorial(runState) ? "tutorial" : "cap";
        Act("kill runner");
        return;
    case Phase::Done:
        return;
    }
}

// Called on each menu frame until it returns true or refuses. The checks are repeated every time,
// but the event is made once and kept for later attempts.
bool Autopilot::StartChallenge() {
    if (!_challengeEvent) {
        std::string known;
        _challengeEvent = MakeChallengeEvent(challengeEventId, known);
        if (!_challengeEvent) {
            Refuse("no challenge event " + challengeEventId + " (the content has " + (known.empty() ? "none" : known) +
                   ")");
            return false;
        }
    }
    LiveOps::Events::IChallengeEvent& event = *_challengeEvent;
    std::shared_ptr<Run::ChallengeGameMode> mode = event.gameMode();
    if (!mode) {
        Refuse("the challenge event " + challengeEventId + " has no game mode");
        return false;
    }
    // With 3 free attempts and 2 made, 1 is left and the start goes on; with 3 made the result is
    // 0 and the start is refused.
    if (event.freeAttemptsAmount() - event.attemptsMadeToday() < 1) {
        Refuse("the challenge event " + challengeEventId + " has no free attempt left today");
        return false;
    }
    // A hack-ball throw's timing game is the autopilot's to tap.
    if (auto* hackBall = dynamic_cast<Run::HackBallGameMode*>(mode.get())) {
        if (!_hackBallScreen) _hackBallScreen = std::make_shared<AutopilotHackBallScreen>();
        _hackBallScreen->tapping = hackBallTaps;
        // The mode gets a plain pointer, so the screen has to outlive its use there; this object
        // keeps it, and the destructor takes the pointer back.
        hackBall->setHackBallScreen(_hackBallScreen.get());
    }
    // The event's popup and its play button, as the player starts it: the
    // button starts the run and counts the attempt, or (no energy) rebuilds
    // the normal run and opens the offer.
    auto ui = App::Root::Service::Get<UI::Core::IUISystem>();
    auto& popup = ui->popups().Get<UI::Menu::Challenges::ChallengeEventPopup>("challengeEventPopup");
    if (ui->currentPopup() != &popup) {
        // Shown once its screenshot is in: pressed on a later frame.
        if (!_challengePopupRequested) popup.Show({_challengeEvent});
        // Remembered so that the popup is not requested anew on every frame until it is current,
        // and cleared once it is.
        _challengePopupRequested = true;
        return false;
    }
    _challengePopupRequested = false;
    const int attemptsBefore = event.attemptsMadeToday();
    if (popup._playButton) popup._playButton->OnPlayClicked();
    // The attempt count tells whether the click started a run: unchanged means it did not.
    if (event.attemptsMadeToday() == attemptsBefore) {
        Refuse("the challenge event " + challengeEventId + " did not start: not enough energy");
        return false;
    }
    const std::string type = event.challengeType();
    steering.seek = type == "GoldRush"    ? AutopilotSteering::Seek::Coins
                    : type == "TimeTrial" ? AutopilotSteering::Seek::SpeedBoosts
                                          : AutopilotSteering::Seek::Nothing;
    auto screen = TryService<UI::Run::Challenges::ChallengeGameOverScreen>();
    // Taken before the run can end, so that an earlier showing of the screen is not reported as
    // this challenge's result.
    _challengeScreenShows = screen ? screen->timesShown() : 0;
    auto celebrations = TryService<Onboarding::CelebrationPopup>();
    // Also the index of the first celebration this challenge can add, from which ReportChallenge
    // reads.
    _celebrationsBefore = celebrations ? celebrations->shown().size() : 0;
    return true;
}

// Ends the whole session and not just the attempt. The application quits with RefusedExitCode,
// where the regular end passes 0.
void Autopilot::Refuse(const std::string& reason) {
    _refused.Publish(reason);
    _phase = Phase::Done;
    _quitRequested = true;
    Act("quit");
    Engine::Application::Quit(RefusedExitCode);
}

// Gains and spendings arrive without their source, so they wait in a pending list until the change
// event names it. Both lists are emptied first, so one challenge's changes do not show up in the
// next report.
void Autopilot::WatchChallengeGameOver() {
    _walletChanges.clear();
    _pendingWalletChanges.clear();
    auto wallet = TryService<Economy::Wallet>();
    if (!wallet) return;
    _walletGained = wallet->onCurrencyGained().Subscribe([this](Economy::CurrencyParameters& kind, int amount) {
        _pendingWalletChanges.emplace_back(kind.name(), amount);
    });
    _walletSpent = wallet->onCurrencySpent().Subscribe([this](const Economy::CurrencyItem& item) {
        _pendingWalletChanges.emplace_back(item.type() ? item.type()->name() : std::string("?"), -item.count());
    });
    // A change's source comes once after its items.
    _walletChanged = wallet->onChanged().Subscribe([this](const std::string& source) {
        // The sign is always written: a gain of 50 ends in +50 and a spending of 3, stored
        // negative, in -3.
        for (const auto& [kind, amount] : _pendingWalletChanges)
            _walletChanges.push_back(fmt::format("{} {} {:+d}", source, kind, amount));
        _pendingWalletChanges.clear();
    });
}

// Compares each view with its state in the last call and reports changes only, so a view that
// stays up is told once. The HUD is reported both ways, the pause and revive popups only when they
// appear.
void Autopilot::ReportViews() {
    if (auto ui = TryService<UI::Core::IUISystem>()) {
        auto* hud = dynamic_cast<UI::Run::IngameScreen*>(ui->currentScreen());
        const bool hudShown = hud && hud->showed();
        if (hudShown != _hudReported) _viewReported.Publish(hudShown ? "hud shown" : "hud hidden");
        _hudReported = hudShown;
        auto pause = TryService<UI::Run::PausePopup>();
        const bool paused = pause && ui->currentPopup() == pause.get() && pause->showed();
        if (paused && !_pausePopupReported) _viewReported.Publish("pause popup shown");
        _pausePopupReported = paused;
    }
    auto popup = TryService<UI::Run::RevivalPopup>();
    const bool shown = popup && popup->isOpen() && popup->showed();
    if (shown && !_revivalPopupReported)
        _viewReported.Publish(fmt::format("revive popup shown: keys {} ad {} goal {}", popup->payload().reviveCost,
                                          popup->reviveWithAdOption() ? "offered" : "none", popup->nextGoalType()));
    _revivalPopupReported = shown;
    auto screen = TryService<UI::Run::GameOverScreen>();
    // The stored count moves on only when there is a payload, so a showing whose payload is not
    // there yet is looked at again on the next call.
    if (!screen || screen->timesShown() <= _gameOverShows || !screen->lastPayload()) return;
    _gameOverShows = screen->timesShown();
    const UI::Run::GameOverScreen::Payload& shownPayload = *screen->lastPayload();
    _viewReported.Publish(fmt::format("game over screen shown: score {} coins {} journey rewards {}",
                                      shownPayload.score, shownPayload.coinsEarned,
                                      shownPayload.playersJourneyLoot.size()));
}

void Autopilot::ReportChallenge() {
    auto screen = TryService<UI::Run::Challenges::ChallengeGameOverScreen>();
    // Set before anything can return, so that a challenge is reported once at most.
    _challengeScreenShows = -1;
    // The wallet is no longer watched from here on, which keeps later purchases and rewards out of
    // this report.
    _walletGained.Unsubscribe();
    _walletSpent.Unsubscribe();
    _walletChanged.Unsubscribe();
    if (!screen || !screen->lastPayload()) return;
    const UI::Run::ChallengeGameOverPayload& result = *screen->lastPayload();
    std::vector<std::string> goals;
    // Looks only at celebrations added since the start, and in them only at challenge medals;
    // other loot is passed over.
    if (auto celebrations = TryService<Onboarding::CelebrationPopup>())
        for (std::size_t i = _celebrationsBefore; i < celebrations->shown().size(); ++i)
            for (const auto& object : celebrations->shown()[i].loot)
                if (auto* medal = dynamic_cast<const Onboarding::ChallengeMedalPresentationObject*>(object.get()))
                    for (const LiveOps::Events::IChallengeEventGoal* goal : medal->achievedGoals)
                        if (goal) goals.push_back(MedalName(goal->medal()) + " " + goal->text());
    // Puts the separator between parts only, and gives "none" for an empty list so that the report
    // line keeps its form.
    auto joined = [](const std::vector<std::string>& parts, const char* separator) {
        std::string text;
        for (const std::string& part : parts)
            text += (text.empty() ? "" : separator) + part;
        return text.empty() ? std::string("none") : text;
    };
    _challengeReported.Publish(fmt::format("challenge: {} completed={} score={} medal={} previous={} new={} best={}",
                                           challengeEventId, YesNo(result.runCompleted), result.score,
                                           MedalName(result.medalForScore), MedalName(result.previousMedal),
                                           MedalName(result.newMedal), YesNo(result.isPersonalBest)));
    _challengeReported.Publish(fmt::format("challenge: xp base={} multiplier={} total={} eventCompleted={}",
                                           result.baseXp, result.multiplierXp, result.totalXp,
                                           YesNo(result.eventCompleted)));
    _challengeReported.Publish("challenge: goals " + joined(goals, ", "));
    _challengeReported.Publish("challenge: wallet " + joined(_walletChanges, "; "));
}

void Autopilot::ReportRevive(Run::Level::Level* level) {
    if (!_reviveAnswered) return;
    // Cleared at the first sight of a living runner, so each answered revive is told once. The Act
    // that follows also restarts the run's clock.
    _reviveAnswered = false;
    Act(level->lastRevivePlacedAhead() ? "revived on the track" : "revived in place");
}

// Replaces the run and pause times, the player and the revive script, so settings of one's own
// must come after this call. The first SessionRevives popups of each run then ask for the free
// revive.
void Autopilot::PlayAsSession() {
    runSeconds = SessionRunSeconds;
    pauseSeconds = SessionPauseSeconds;
    player = FairPlayer();
    UI::Run::RevivalPopup::Result freeRevive;
    freeRevive.didRevive = true;
    freeRevive.revivalType = UI::Run::RevivalType::FreeRevive;
    reviveScript.assign(SessionRevives, freeRevive);
}

// The mode would otherwise keep a plain pointer to a screen that may go with this object.
Autopilot::~Autopilot() {
    // The event outlives this only while a run still holds its mode.
    if (_hackBallScreen && _challengeEvent)
        if (auto* hackBall = dynamic_cast<Run::HackBallGameMode*>(_challengeEvent->gameMode().get()))
            hackBall->setHackBallScreen(nullptr);
}

// A player who normally presses 0.2 seconds after deciding, and after 0.2 + 0.25 = 0.45 seconds
// when late. Half of the mistakes are misses, each costing a second of looking away.
Autopilot::Player Autopilot::FairPlayer() {
    Player fair;
    fair.reactionSeconds = 0.2;
    fair.mistakeChance = 0.06;
    fair.mistakeChancePerSpeed = 0.15;
    fair.missShare = 0.5;
    fair.missSeconds = 1.0;
    fair.lateSeconds = 0.25;
    return fair;
}

// Works in two steps, a decision now and its press once the reaction time is over, with one action
// pending at most. Needs steeringInput to be set, which FixedUpdate checks.
void Autopilot::Steer(Run::Level::Level& level, int frame) {
    const double now = Engine::Time::unscaledTimeAsDouble();
    if (_pending != AutopilotSteering::Action::None) {
        if (now < _pendingTime) return;
        const AutopilotSteering::Action action = _pending;
        _pending = AutopilotSteering::Action::None;
        // The pending action is already cleared, so one decided before a death is dropped and not
        // pressed after a revive.
        if (!level.runner().alive()) return;
        AutopilotSteering::Press(action, *steeringInput, frame);
        _lastPressFrame = frame;
        // What the swipe did is seen a reaction time later.
        _lookAgainTime = now + player.reactionSeconds;
        return;
    }
    // After a press for frame 100 the next decision comes for frame 102 at the earliest. Several
    // physics steps can fall in one frame, and the gap keeps them from pressing twice.
    if (frame < _lastPressFrame + 2 || now < _lookAgainTime) return;
    const AutopilotSteering::Action action = steering.Decide(level.runner());
    if (action == AutopilotSteering::Action::None) return;
    // The tutorial teaches and winds the runner back: it is played without
    // fault, as its steps ask.
    const Player faultless;
    const Player& how = CurrentTutorial(CurrentRunState()) ? faultless : player;
    double delay = how.reactionSeconds;
    // With the fair player at 1.4 times the first speed this is 0.06 + 0.15 * 0.4 = 0.12. Speeds
    // below the first do not lower the chance.
    const double chance =
        how.mistakeChance +
        how.mistakeChancePerSpeed * std::max(0.0, static_cast<double>(NormalizedSpeed(CurrentRunState())) - 1.0);
    // A faultless player draws no random numbers, so tutorial play leaves the sequence of mistakes
    // where it was.
    if (chance > 0.0) {
        if (!_mistakesSeeded) {
            // Seeded once for all runs, so the same seed and the same decisions give the same
            // mistakes; seeding for each run would repeat them.
            _mistakes = Engine::Random(static_cast<std::int32_t>(seed));
            _mistakesSeeded = true;
        }
        if (_mistakes.value() < chance) {
            // A second draw, made only after a mistake, picks its kind. An added or removed draw
            // would shift all later mistakes of a seed.
            if (_mistakes.value() < how.missShare) {
                // Looking away: this decision and the next ones are missed.
                _lookAgainTime = now + how.missSeconds;
                FoldEvent('M', 1);
                return;
            }
            delay += how.lateSeconds;
            // Misses fold 1 and late presses 0, so the digest tells the two kinds apart.
            FoldEvent('M', 0);
        }
    }
    // Without any delay the press is made in this same step, and no look-again time is set.
    if (delay <= 0.0) {
        AutopilotSteering::Press(action, *steeringInput, frame);
        _lastPressFrame = frame;
        return;
    }
    _pending = action;
    _pendingTime = now + delay;
}

// Decisions are made in physics steps, on the runner as it stands there, and only while Running; a
// dead or finished phase presses nothing.
void Autopilot::FixedUpdate() {
    if (_phase != Phase::Running || !steeringInput) return;
    auto* runState = dynamic_cast<App::States::AppRunState*>(CurrentAppState());
    Run::Level::Level* level = SteerableLevel(runState);
    if (!level) return;
    // A new player meets the tutorial's first obstacle head on.
    if (CurrentTutorial(runState) && !_tutorialRewound) return;
    // Presses are scripted for the coming frame, the same numbering that the two-frame gap in
    // Steer compares against.
    Steer(*level, Engine::Time::frameCount() + 1);
}

} // namespace Vellgate::App::States
