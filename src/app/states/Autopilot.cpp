#include "app/states/Autopilot.h"

#include "app/root/Service.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/values/IEventVariable.h"
#include "economy/CoinParameters.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"
#include "onboarding/CelebrationPopup.h"
#include "level/generation/ILevelGenerator.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunEvents.h"
#include "run/IRunData.h"
#include "run/level/GenericGenerationStack.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "ui/core/IUISystem.h"

#include <fmt/format.h>

namespace Vellgate::App::States {

namespace {

Run::Level::Level* GeneratedLevel(const Run::IRun& run) { return dynamic_cast<Run::Level::Level*>(run.level()); }

// The level of the current run when it has a track to steer on.
Run::Level::Level* SteerableLevel(App::States::AppRunState* runState) {
    if (!runState || !runState->currentRun()) return nullptr;
    auto* level = dynamic_cast<Run::Level::Level*>(runState->currentRun()->level());
    return level && level->currentPath() ? level : nullptr;
}

// The level of the current run when it is the tutorial.
Run::Level::TutorialLevel* CurrentTutorial(App::States::AppRunState* runState) {
    if (!runState || !runState->currentRun()) return nullptr;
    return dynamic_cast<Run::Level::TutorialLevel*>(runState->currentRun()->level());
}

bool PrimaryTutorialNeeded() {
    try {
        auto tutorials = App::Root::Service::Get<Vellgate::Level::Generation::TutorialProvider>();
        return tutorials && tutorials->primaryTutorialData() && tutorials->primaryTutorialData()->tutorialNeeded();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void Autopilot::Act(const char* action) {
    _phaseStart = Engine::Time::unscaledTimeAsDouble();
    _acted.Publish(std::string(action));
}

bool Autopilot::MoreRuns(double now) const {
    if (playSeconds >= 0.0) return now - _firstMenu < playSeconds;
    return _runsStarted < runs;
}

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
    return fmt::format("run: seed={} distance={} score={} coins={} chunks={} peakLiveChunks={} frames={}", seed,
                       distance, score, coins, chunks, peak, Engine::Time::frameCount() - _runStartFrame);
}

void Autopilot::FoldBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        _digest ^= bytes[i];
        _digest *= 1099511628211ull;
    }
}

void Autopilot::FoldEvent(char marker, std::int32_t value) {
    FoldBytes(&marker, sizeof marker);
    FoldBytes(&value, sizeof value);
}

void Autopilot::WatchEvents(Run::Level::Level& level) {
    StopWatchingEvents();
    _watchedLevel = &level;
    _laneChanges = level.onLaneChangeStarted().Subscribe([this](Vellgate::Level::Paths::RelativeDirection direction) {
        FoldEvent('L', static_cast<std::int32_t>(direction));
    });
    if (level.character())
        _death = level.character()->onDeath().Subscribe(
            [this](Run::Character::CollisionType type) { FoldEvent('D', static_cast<std::int32_t>(type)); });
}

void Autopilot::StopWatchingEvents() {
    _laneChanges.Unsubscribe();
    _death.Unsubscribe();
    _watchedLevel = nullptr;
}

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
                const std::string id = Run::Level::GenericGenerationStack::Spawner::ChunkId(*entry.chunk);
                FoldBytes(id.data(), id.size());
            }
}

void Autopilot::WatchRunEnds() {
    if (_runEnds.active()) return;
    Run::IRunEvents* events = App::Root::Service::Get<Run::IGameController>()->runEvents();
    if (!events) return;
    _runEnds = events->runEnded().Subscribe([this](Run::IRun& run) { _runEnded.Publish(RunLine(run)); });
}

bool Autopilot::AnswerRevivalPopup() {
    std::shared_ptr<UI::Run::RevivalPopup> popup;
    try {
        popup = App::Root::Service::Get<UI::Run::RevivalPopup>();
    } catch (const std::exception&) {
        return false;
    }
    if (!popup || !popup->isOpen() || popup->answered()) return false;
    UI::Run::RevivalPopup::Result answer;
    if (_popupsAnswered < reviveScript.size()) answer = reviveScript[_popupsAnswered];
    ++_popupsAnswered;
    Act(answer.didRevive ? "revive" : "no revive");
    popup->Answer(answer);
    return answer.didRevive;
}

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
        _gateAnswered = nullptr;
        return false;
    }
    if (_gateAnswered == screen) return true;
    _gateAnswered = screen;
    int frame = Engine::Time::frameCount() + 1;
    auto press = [this, &frame](Engine::KeyCode key) {
        steeringInput->Key(frame, key);
        frame += 2;
    };
    if (age) {
        if (steeringInput) {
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
    if (!host || !host->stateMachine().hasInitialized()) return nullptr;
    return host->stateMachine().currentState();
}

std::string Autopilot::digest() const { return fmt::format("{:016x}", _digest); }

void Autopilot::Update() {
    if (_phase == Phase::Done) return;
    App::States::AppState* state = CurrentAppState();
    const double now = Engine::Time::unscaledTimeAsDouble();
    const bool inMenu = dynamic_cast<App::States::AppMenuState*>(state) != nullptr;
    auto* runState = dynamic_cast<App::States::AppRunState*>(state);
    if (runState && runState->currentRun()) Fold(*runState->currentRun());

    switch (_phase) {
    case Phase::Waiting:
    case Phase::Dead:
        if (inMenu) {
            if (_firstMenu < 0.0) _firstMenu = now;
            _phase = Phase::Menu;
            _phaseStart = now;
            return;
        }
        if (_phase != Phase::Dead || !runState) return;
        if (AnswerRevivalPopup()) {
            _phase = Phase::Running;
            _runnerSeenAlive = false;
            return;
        }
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
        if (!inMenu || now - _phaseStart < menuSeconds) return;
        if (DismissCelebrations()) return;
        if (!MoreRuns(now)) {
            _phase = Phase::Done;
            _quitRequested = true;
            Act("quit");
            Engine::Application::Quit(0);
            return;
        }
        WatchRunEnds();
        // The menu's play button: the tutorial run costs no energy.
        if (auto* menu = dynamic_cast<App::States::AppMenuState*>(state); menu && menu->Play()) {
            // The last run's level is gone (a new one may take its address).
            StopWatchingEvents();
            ++_runsStarted;
            _popupsAnswered = 0;
            _runStartFrame = Engine::Time::frameCount();
            _phase = Phase::Running;
            _runnerSeenAlive = false;
            _tutorialRewound = false;
            Act("start run");
        }
        return;
    case Phase::Running:
        if (inMenu) {
            _phase = Phase::Menu;
            _phaseStart = now;
            return;
        }
        if (Run::Level::TutorialLevel* tutorial = CurrentTutorial(runState); tutorial && tutorial->isTutorialRewinding()) {
            // Not a death: the tutorial winds its runner back.
            // Told, but the run's clock runs on.
            if (!_tutorialRewound) _acted.Publish(std::string("tutorial rewind"));
            _tutorialRewound = true;
            return;
        }
        if (steeringInput) {
            if (Run::Level::Level* level = SteerableLevel(runState)) {
                if (level->runner().alive()) {
                    _runnerSeenAlive = true;
                } else if (_runnerSeenAlive) {
                    _phase = Phase::Dead;
                    Act("runner died");
                    return;
                }
            }
        }
        if (!runState || now - _phaseStart < runSeconds) return;
        // A steered tutorial run goes on until the tutorial is done; unsteered,
        // it would never get past its obstacles.
        if (steeringInput && CurrentTutorial(runState) && PrimaryTutorialNeeded()) return;
        if (auto* level = dynamic_cast<Run::Level::Level*>(runState->currentRun() ? runState->currentRun()->level() : nullptr))
            level->runner().Kill(Run::Character::CollisionType::None);
        _phase = Phase::Dead;
        Act("kill runner");
        return;
    case Phase::Done:
        return;
    }
}

void Autopilot::FixedUpdate() {
    if (_phase != Phase::Running || !steeringInput) return;
    auto* runState = dynamic_cast<App::States::AppRunState*>(CurrentAppState());
    Run::Level::Level* level = SteerableLevel(runState);
    if (!level) return;
    // A new player meets the tutorial's first obstacle head on.
    if (CurrentTutorial(runState) && !_tutorialRewound) return;
    const int frame = Engine::Time::frameCount() + 1;
    if (frame < _lastPressFrame + 2) return;
    const AutopilotSteering::Action action = steering.Decide(level->runner());
    if (action == AutopilotSteering::Action::None) return;
    AutopilotSteering::Press(action, *steeringInput, frame);
    _lastPressFrame = frame;
}

} // namespace Vellgate::App::States
