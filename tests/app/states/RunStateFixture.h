/*
 * Brings an application host up to its menu and lets a test drive the run state from there through
 * fakes that record what they are told. The fixture's constructor binds the services in a map,
 * installs that map as the global resolver, then runs frames through loading into the menu.
 * Prepare builds a run from the test game mode and preloads it, Start enters the run state and
 * releases the menu's hide animation, and EndToGameOver or QuitToMenu leave again. Calls into the
 * fakes go to one shared order journal, the run state's published events to another list. Several
 * callbacks that normally wait for an animation or a dialog are stored, so the test decides when
 * they run. The resolver is global and cleared by the destructor, so one fixture can be alive at a
 * time.
 */
#pragma once
// A run state wired to least runs and recording fakes of the services it
// resolves, inside an engine runtime (the camera host and intro chunks are
// components).

#include "../../crew/CrewStandIn.h"
#include "../../run/FakeLevel.h"
#include "../../run/MemorySaveGame.h"
#include "AnalyticsJournal.h"
#include "JourneyStandIn.h"
#include "LogCapture.h"
#include "NoBonusXpWeekend.h"
#include "analytics/PerformanceAnalytics.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "analytics/SingleRunAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "app/build/LoadingStats.h"
#include "app/root/IServiceResolver.h"
#include "app/root/Service.h"
#include "app/states/AppGameOverState.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/values/EventVariableFloat.h"
#include "crew/CharacterDataService.h"
#include "economy/IDailyGoalsService.h"
#include "economy/Wallet.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/services/progression/SeasonPassService.h"
#include "online/DefaultNotificationsPlatform.h"
#include "online/IAgeGate.h"
#include "online/services/IAppRunState.h"
#include "online/services/RemindersRedirect.h"
#include "persistence/save/GameSpeedCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "rendering/TrailVFX.h"
#include "run/GameMode.h"
#include "run/GameOverSequence.h"
#include "run/IGameController.h"
#include "run/IRunEvents.h"
#include "run/NormalRunMode.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/camera/CameraIdleState.h"
#include "run/camera/CameraRunState.h"
#include "run/character/Character.h"
#include "run/character/ICharacter.h"
#include "run/level/GameData.h"
#include "run/level/GameSpeedProvider.h"
#include "run/level/GameSpeedSettings.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"
#include "run/level/ILevelFactory.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/ChallengeIntroScreen.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/IngameScreenBase.h"
#include "ui/run/RevivalPopup.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {

using App::States::AppRunState;
using Vellgate::Run::IRun;

// Services are keyed by the address of their type's registry entry, so a lookup matches the exact
// type used in Bind; a base class or a derived class of it is a different key.
class MapServiceResolver : public App::Root::IServiceResolver {
public:
    // T decides the key and also which subobject the void pointer addresses, so a fake has to be
    // bound with its interface named explicitly. Deduced from NotOwned(&ui), the key would be
    // FakeUISystem and a lookup of IUISystem would throw. Binding the same T again replaces the
    // earlier value.
    template <class T>
    void Bind(std::shared_ptr<T> value) {
        _map[&Engine::TypeRegistry::Default().Get<T>()] = std::move(value);
    }
    std::shared_ptr<void> Get(const Engine::TypeInfo& type) override {
        auto it = _map.find(&type);
        // A service nobody bound throws with its type name, which shows a new dependency of the
        // states by name instead of handing them a null pointer.
        if (it == _map.end()) throw Engine::InvalidOperationError("No test binding for " + type.fullName());
        return it->second;
    }

private:
    std::map<const Engine::TypeInfo*, std::shared_ptr<void>> _map;
};

// Wraps an object that something else owns, such as a fixture member or an engine component. The
// empty deleter means the pointer does not keep the object alive, so the real owner has to outlast
// the use of every copy.
template <class T>
std::shared_ptr<T> NotOwned(T* p) {
    return std::shared_ptr<T>(p, [](T*) {});
}

// What the application states did, in order, across the fakes that share it.
using OrderJournal = std::vector<std::string>;

class FakeUISystem : public UI::Core::IUISystem {
public:
    // Null switches the journaling off; the fixture points it at its own journal.
    OrderJournal* order = nullptr;
    UI::Core::View* currentScreen() const override { return screen; }
    // Counts the request but leaves screen as it is, so currentScreen still returns the same view
    // afterwards.
    void HideCurrentScreen() override { ++hides; }
    void KillIngameFeedback() override {
        if (order) order->push_back("kill");
    }
    UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    // The events behind screenChanged and lastPopupClosed are private and are not published by
    // this fake, so code that subscribes to them hears nothing; popupShown and popupClosed do
    // fire.
    Engine::EventView<UI::Core::View*> screenChanged() override { return _changed.view(); }
    Engine::EventView<UI::Core::View*> popupShown() override { return _popup.view(); }
    Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
    Engine::EventView<Vellgate::UI::Core::View*> popupClosed() override { return _popupClosedEvent.view(); }
    void ShowPopup(Vellgate::UI::Core::View& view) override {
        // As the UI system drops a request while another popup waits for
        // its screenshot.
        if (dropShows > 0) {
            // With dropShows at 2, the first two requests only raise dropped to 2, with no stack
            // entry and no popupShown event, and the third goes through.
            --dropShows;
            ++dropped;
            return;
        }
        popups.push_back(&view);
        _popup.Publish(&view);
    }
    void CloseCurrentPopup() override {
        if (popups.empty()) return;
        UI::Core::View* top = popups.back();
        // The popup leaves the stack before it is told, because its callback may show another
        // popup at once. That one is then pushed on a stack that no longer holds the closed view,
        // and it is not the one popped here. Listeners of popupClosed hear about it after the
        // callback has returned.
        popups.pop_back();
        top->OnClosedAsPopup();
        _popupClosedEvent.Publish(top);
    }
    bool IsPopupActive() const override { return !popups.empty(); }
    UI::Core::View* currentPopup() const override { return popups.empty() ? nullptr : popups.back(); }
    void SetLayerCamerasActive(bool active) override { layerCameras = active; }
    // Works as a stack: the last entry is the current popup, and closing it uncovers the one
    // below.
    std::vector<UI::Core::View*> popups;
    bool layerCameras = true;
    int dropShows = 0;
    int dropped = 0;
    Engine::Event<Vellgate::UI::Core::View*> _popupClosedEvent;
    UI::Core::View* screen = nullptr;
    UI::Core::InGameFeedbackResources feedbacks;
    int hides = 0;

private:
    Engine::Event<UI::Core::View*> _changed, _popup;
    Engine::Event<> _closed;
};

// The revive popup as the run core sees it: each offer takes the next
// scripted answer at once, or waits for Answer; closing it hands the answer
// (no revive without one) to the payload's onHid, once.
class ScriptedRevivalPopup : public UI::Run::RevivalPopup {
public:
    // While this is null the popup can be opened and answered but does not reach a stack, so
    // Answer stores the result without closing.
    FakeUISystem* ui = nullptr;
    std::deque<Result> script;

    void Show(Payload payload) override {
        _offer = std::move(payload);
        _answer.reset();
        _open = true;
        _lastReviveCost = _offer.reviveCost;
        ++_timesOpened;
        // Has to come before the scripted answer: Answer closes the popup only if it is on top of
        // the stack. If the UI system drops this show, the answer is kept and is handed over when
        // the popup is shown again and closed.
        ShowAgain();
        if (!script.empty()) {
            Result next = script.front();
            // Taken off the script before it is used, since Answer can run onHid, and an onHid
            // that opens a new offer must get the following entry, not this one again.
            script.pop_front();
            Answer(next);
        }
    }
    void ShowAgain() override {
        // Does nothing for a closed offer or one already on top, so repeated calls do not stack
        // the popup twice in a row.
        if (_open && ui && !isOnStack()) ui->ShowPopup(*this);
    }
    bool isOpen() const override { return _open; }
    // Looks at the top of the stack alone: with another popup above it this is false although the
    // popup is still in the list.
    bool isOnStack() override { return ui && ui->currentPopup() == this; }
    void Answer(const Result& result) {
        // The first answer counts; later ones, and answers to a closed popup, are ignored.
        if (!_open || _answer) return;
        _answer = result;
        if (isOnStack()) ui->CloseCurrentPopup();
    }
    void OnClosedAsPopup() override {
        if (!_open) return;
        // The popup is marked closed and its offer cleared before onHid runs, so onHid may call
        // Show for a new offer without that offer being wiped afterwards. A second close finds
        // _open false and returns, which keeps the callback to one call.
        _open = false;
        const Result result = _answer.value_or(Result{});
        auto onHid = std::move(_offer.onHid);
        _offer = {};
        if (onHid) onHid(result);
    }
    int lastReviveCost() const { return _lastReviveCost; }
    int timesOpened() const { return _timesOpened; }

private:
    Payload _offer;
    std::optional<Result> _answer;
    bool _open = false;
    int _lastReviveCost = 0;
    int _timesOpened = 0;
};

// A journey of one chapter whose first reward needs 100, reached.
class FakeJourney : public JourneyStandIn {
public:
    FakeJourney() {
        total = 100;
        _chapters.resize(1);
        _chapters[0]._chapterRewards.resize(1);
        _chapters[0]._chapterRewards[0]._requiredScore = 100;
    }
};

// Writes each call as text, for example "nav off animated" for SetNavigationActive(false, false,
// ...), so a test can compare the whole sequence of calls.
class FakeMainScreen : public UI::Menu::MainScreen {
public:
    void SetNavigationActive(bool active, bool instant, std::function<void()> onComplete) override {
        calls.push_back(std::string("nav ") + (active ? "on" : "off") + (instant ? " instant" : " animated"));
        if (instant) {
            if (onComplete) onComplete();
        } else {
            // An animated change finishes when the test calls pending. The next animated call
            // replaces a callback that was not yet run, even with an empty one.
            pending = std::move(onComplete);
        }
    }
    void HideMainPageButtons(bool hide, bool instant) override {
        calls.push_back(std::string("buttons ") + (hide ? "hidden" : "shown") + (instant ? " instant" : " animated"));
    }
    std::vector<std::string> calls;
    std::function<void()> pending;
};

// Records the modifiers and base changes it is given; its time scale is
// the base alone.
class FakeGameTime : public Vellgate::Run::Level::IGameTime {
public:
    float GetTimeScale() const override { return _base.value(); }
    void AddTimeModifier(float timeScale, float duration, Core::Util::Easings::Functions) override {
        modifiers.push_back({timeScale, duration});
    }
    // The second value is ignored; the record holds the start value and the duration, as for the
    // other overloads.
    void AddTimeModifier(float startValue, float, float duration, Core::Util::Easings::Functions) override {
        modifiers.push_back({startValue, duration});
    }
    void AddTimeModifier(float startValue, float, float duration, const Engine::AnimationCurve&) override {
        modifiers.push_back({startValue, duration});
    }
    // Counts the call and keeps the recorded modifiers, so a test can still read what was added
    // before the clear.
    void RemoveTimeModifiers() override { ++modifierClears; }
    void Update() override {
        ++updates;
        // Advances by the frame time times the base scale: with a base of 0.5, a frame of 0.02
        // seconds adds 0.01. The base starts at 0, so time stands still until someone sets it.
        _time.setValue(_time.value() + _base.value() * Engine::Time::deltaTime());
    }
    Core::Values::EventVariableFloat& baseTimeScale() override { return _base; }
    const Core::Values::IEventVariable<float>& timeScale() const override { return _base; }
    const Core::Values::IEventVariable<float>& time() const override { return _time; }
    // Fixed at zero even while time advances in Update, so anything scaled by this value does not
    // move.
    float deltaTime() const override { return 0.0f; }
    std::vector<std::pair<float, float>> modifiers;
    int modifierClears = 0, updates = 0;

private:
    Core::Values::EventVariableFloat _base{0.0f};
    Core::Values::EventVariableFloat _time{0.0f};
};

// A bare runner (no scene object) whose calls the tests read.
class FakeCharacter : public Vellgate::Run::Character::Character {
public:
    Engine::Transform* transform() const override { return at; }
    // Returns the fake's own event, so a test kills the runner by publishing a collision type on
    // death; revive works the same way.
    Engine::EventView<Vellgate::Run::Character::CollisionType> onDeath() override { return death.view(); }
    Engine::EventView<> onRevive() override { return revive.view(); }
    void SkipIntroSequence() override { ++introSkips; }
    void ChangeGameSpeed(float s) override { speed = s; }
    void ToggleCharacterController(bool e) override { controller = e; }
    void SetAnimationSpeed(float s) override { animationSpeed = s; }
    bool isCharacterDangerState() const override { return false; }
    Vellgate::Run::Character::CollisionType lastCollisionType() const override { return lastCollision; }
    Vellgate::Run::Character::CollisionType lastCollision = Vellgate::Run::Character::CollisionType::Default;
    Engine::Event<Vellgate::Run::Character::CollisionType> death;
    Engine::Event<> revive;
    Engine::Transform* at = nullptr;
    int introSkips = 0;
    // The animation speed starts at -1 so that a test can tell a speed that was set to 0 from one
    // that was not set at all.
    float speed = 0, animationSpeed = -1;
    bool controller = false;
};

// The level stand-in with the run state's own runner.
class FakeLevel : public RunTest::FakeLevel {
public:
    // The base is pointed at the member below, so the runner lives exactly as long as this level.
    // Tests reach it through the game mode's lastLevel.
    FakeLevel() { runnerOf = &runner; }
    FakeCharacter runner;
};

class FakeIngameScreen : public UI::Run::IngameScreen {
public:
    void Show() override { ++shows; }
    void PauseRun(std::function<void()> shown) override {
        ++pauses;
        // The callback waits here until the test calls it, which lets a test look at the state
        // between the pause request and the moment the pause is shown.
        pendingPause = std::move(shown);
    }
    int shows = 0, pauses = 0;
    std::function<void()> pendingPause;
};

class FakeChallengeIntroScreen : public UI::Run::ChallengeIntroScreen {
public:
    void Show(Payload payload) override { shown.push_back(std::move(payload)); }
    std::vector<Payload> shown;
};

// A schedule that never leaves its initial 12.5.
// The daily goals the menu refreshes: none are built here.
class NoDailyGoals final : public Vellgate::Economy::IDailyGoalsService {
public:
    int claimedCount() const override { return 0; }
    // The three event accessors share one event that is not published, so subscribing works but
    // nothing arrives. The only thing recorded is the number of unlock refreshes.
    Engine::EventView<> onClaimedCountChanged() override { return _event.view(); }
    Engine::EventView<> onGoalCompleted() override { return _event.view(); }
    int claimedMax() const override { return 0; }
    bool isUnlocked() override { return false; }
    Engine::DateTime expireTime() const override { return Engine::DateTime::MinValue; }
    std::vector<std::optional<Vellgate::Economy::Loot>> goalRewards() const override { return {}; }
    bool unclaimedObjectivesSeen() const override { return false; }
    bool HasUnclaimedObjectives() const override { return false; }
    bool HasClaimedAllRewards() const override { return true; }
    const ObjectiveList& objectives() const override { return _none; }
    Engine::EventView<> objectivesChanged() override { return _event.view(); }
    bool TryClaim(Vellgate::Economy::DailyGoalsObjective&, std::optional<Vellgate::Economy::Loot>&) override {
        return false;
    }
    bool IsObjectiveLocked(const Vellgate::Economy::DailyGoalsObjective&) const override { return true; }
    void OnObjectiveCompleted(Vellgate::Economy::DailyGoalsObjective&) override {}
    void RefreshUnlockStatus() override { ++refreshes; }
    void SetUnclaimedRewardsSeen() override {}
    int refreshes = 0;

private:
    Engine::Event<> _event;
    ObjectiveList _none;
};

// Keeps the real provider's behaviour and adds a count of updates, so a test can see whether a run
// was driven in a frame.
class FixedSpeed : public Vellgate::Run::Level::GameSpeedProvider {
public:
    // The base receives a pointer to the settings, so they have to outlive every instance; the
    // function-local static in Settings gives them that lifetime. The speed is initialized here,
    // before any run uses the provider.
    FixedSpeed() : GameSpeedProvider(&Settings(), nullptr) { InitializeSpeed(nullptr); }
    void DoUpdate(float deltaTime) override {
        ++updates;
        GameSpeedProvider::DoUpdate(deltaTime);
    }
    int updates = 0;
    static const Vellgate::Run::Level::GameSpeedSettings& Settings() {
        static const Vellgate::Run::Level::GameSpeedSettings settings = [] {
            Vellgate::Run::Level::GameSpeedSettings s;
            s._initialGameSpeed = 12.5f;
            return s;
        }();
        return settings;
    }
};

// Counts the game overs handed to it.
class CountingGameOverSequence final : public Vellgate::Run::GameOverSequence {
public:
    CountingGameOverSequence() : GameOverSequence(nullptr, nullptr) {}
    std::vector<IRun*> gameOvers;

protected:
    void InternalHandleGameOver(IRun& run, bool) override {
        // Stores plain pointers, so a test that looks into a run here has to keep that run alive
        // itself.
        gameOvers.push_back(&run);
        if (order && *order) (*order)->push_back("HandleGameOver");
    }

public:
    // Points at the game mode's order member, not at the journal. The mode is given its journal
    // after construction, and this extra step lets the sequence see the later assignment. Both
    // levels are checked for null before writing.
    OrderJournal** order = nullptr;

protected:
    // Stores no statistics and reports that there is no new high score.
    void SaveRunStats(IRun&, bool& isNewHighScore) override { isNewHighScore = false; }
};

class TestGameMode : public Vellgate::Run::GameMode {
public:
    OrderJournal* order = nullptr;
    // Creates the sequence and the speed provider first and passes them on, so that the base class
    // and this class's typed members share the same two objects.
    TestGameMode() : TestGameMode(std::make_shared<CountingGameOverSequence>(), std::make_shared<FixedSpeed>()) {}
    // The accessor is const but has to return a mutable screen, hence the cast; mode objects are
    // created non-const by the fixture.
    UI::Run::IngameScreenBase* ingameScreen() const override { return const_cast<FakeIngameScreen*>(&screen); }
    bool canRevive() const override { return true; }
    std::string analyticsAppendString() const override { return ""; }
    Vellgate::Run::GameModeAreas area() const override { return Vellgate::Run::GameModeAreas::NormalRun; }
    std::vector<IRun*>& gameOvers() { return _sequence->gameOvers; }

    FakeIngameScreen screen;
    std::shared_ptr<FixedSpeed> speed;
    std::shared_ptr<Vellgate::Run::Level::GameData> gameData = std::make_shared<Vellgate::Run::Level::GameData>();
    // Given by the fixture that owns them; null parts are skipped by the run.
    std::shared_ptr<Vellgate::Run::Level::IGameTime> gameTime;
    std::shared_ptr<UI::Core::IUISystem> ui;
    std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
    // Read when the next level is created, so it has to be set before the run is prepared. It
    // stays set for later levels too.
    Level::IntroLevelChunk* nextIntroChunk = nullptr;
    std::shared_ptr<FakeLevel> lastLevel;

protected:
    std::shared_ptr<Vellgate::Run::Level::ILevel> CreateLevel() override {
        auto level = std::make_shared<FakeLevel>();
        level->intro = nextIntroChunk;
        // Keeps the newest level, and the runner in it, alive and readable for the test even after
        // its run is gone.
        lastLevel = level;
        return level;
    }
    std::shared_ptr<Vellgate::Run::Run> CreateRun(std::shared_ptr<Vellgate::Run::Level::ILevel> level) override {
        // The factory below captures this shared pointer and not the mode, so replacing gameData
        // later does not change the data of a run that already exists.
        auto data = gameData;
        // shared_from_this needs the mode to be owned by a shared_ptr, so it has to be built with
        // make_shared. The speed, save game, game time and UI are read at this moment; a test that
        // swaps one of them has to do so before Prepare.
        return std::make_shared<Vellgate::Run::Run>(
            level, shared_from_this(), speed, saveGame, nullptr, nullptr, gameTime, nullptr, nullptr, nullptr, nullptr,
            nullptr, ui, [data](IRun& run, const Persistence::Save::ResumeRunSaveData* resume) {
                // Null for a new run or for resume data without a saved run; otherwise it points
                // into the resume data, without a copy.
                const auto* saved = resume && resume->savedRunData() ? &*resume->savedRunData() : nullptr;
                return std::make_shared<Vellgate::Run::RunData>(
                    saved, std::make_shared<Analytics::SingleRunAnalytics>(&run), data, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
            });
    }

private:
    // The base class is initialized before the members, so it takes its copies of both pointers
    // before the moves below empty the parameters.
    TestGameMode(std::shared_ptr<CountingGameOverSequence> sequence, std::shared_ptr<FixedSpeed> fixedSpeed)
        : GameMode(sequence, nullptr, fixedSpeed, nullptr), speed(std::move(fixedSpeed)),
          _sequence(std::move(sequence)) {
        _sequence->order = &order;
    }
    std::shared_ptr<CountingGameOverSequence> _sequence;
};

// The game controller's event side: the camera host hooks the run state's
// events through it.
class FakeGameController : public Vellgate::Run::IGameController {
public:
    Vellgate::Run::IRunEvents* runEvents() const override { return events; }
    Engine::EventView<> eventsHooked() override { return _hooked.view(); }
    IRun* currentRun() const override { return nullptr; }
    IRun* finishedRun() const override { return nullptr; }
    Vellgate::Run::IRunData* runData() const override { return nullptr; }
    Economy::IMicroMissions* microMissions() const override { return nullptr; }
    bool isInRun() const override { return false; }
    void RebuildRun() override {}
    bool TryStartNewRun(Vellgate::Run::RunIntro, bool) override { return false; }
    void ResumeRunFromSave() override {}
    // Journals the rebuild that names a game mode; the overload without one leaves no trace.
    void RebuildRun(Vellgate::Run::GameMode&) override {
        if (order) order->push_back("rebuild");
    }
    OrderJournal* order = nullptr;
    void EndRun() override {
        // Counted before the callback, so code that the callback triggers already sees the new
        // number.
        ++endRuns;
        if (onEndRun) onEndRun();
    }
    void StopRun() override {}
    void PauseRun() override {}
    void ResumeRun() override {}
    void Revive() override {
        ++revives;
        if (onRevive) onRevive();
    }
    int endRuns = 0, revives = 0;
    std::function<void()> onEndRun, onRevive;
    void SaveResumeRunData() override {}
    void StartGetawayDrone() override {}
    void Hook(Vellgate::Run::IRunEvents* e) {
        // Set before the event goes out, because listeners of eventsHooked read runEvents in
        // response.
        events = e;
        _hooked.Publish();
    }
    Vellgate::Run::IRunEvents* events = nullptr;

private:
    Engine::Event<> _hooked;
};

class JournaledSaveGame : public MemorySaveGame {
public:
    bool Save() override {
        // Journaled before the save itself, so the entry marks the attempt whatever Save returns.
        if (order) order->push_back("save");
        return MemorySaveGame::Save();
    }
    OrderJournal* order = nullptr;
};

// An age gate whose flow never finishes: the menu stays as the test left it.
class PendingAgeGate : public Online::IAgeGate {
public:
    bool StartAgeGateFlow(std::function<void()> onFinished) override {
        // A test that wants the flow to finish can call this itself.
        pending = std::move(onFinished);
        return true;
    }
    bool isUserAdult() const override { return true; }
    bool targetedAdsAllowed() const override { return false; }
    bool gamePersonalizationAllowed() const override { return false; }
    void SetUserAge(int) override {}
    int userAge() const override { return 0; }
    bool ageGateShown() const override { return true; }
    void SetUserConsent(bool, bool, std::optional<Online::ConsentEventPayload>) override {}
    bool ageGateComplete() const override { return false; }
    int restrictionAge() const override { return 13; }
    void DelayedLogging() override {}
    std::string appTrackingTransparencyStatus() const override { return "NOT_DETERMINED"; }
    bool appTrackingTransparencyAllowTargetedAds() const override { return true; }
    std::function<void()> pending;
};

class NeverInRun : public Online::IAppRunState {
public:
    bool isRunStateCurrent() const override { return false; }
};

// Goes with the NormalRunMode bound in the fixture, whose run factory also returns null: that mode
// exists to be resolved, while playable runs come from TestGameMode.
class NoLevels : public Vellgate::Run::Level::ILevelFactory {
public:
    std::shared_ptr<Vellgate::Run::Level::ILevel> CreateLevel() override { return nullptr; }
    std::shared_ptr<Vellgate::Run::Level::ILevel> CreateTutorialLevel() override { return nullptr; }
};

// The application host over a menu with the main screen shown, its run
// state's events journaled.
class RunStateFixture : public ::testing::Test {
public:
    RunStateFixture() {
        // Each run's analytics report to the event analytics SDK's stand-in.
        sdks.StartEventSdk();
        gameController = std::make_shared<FakeGameController>();
        // The provider captures this fixture, so the destructor has to reset the type; left in
        // place it would refer to a destroyed object in the next test.
        App::States::CameraMachineBehaviour::InitializeType([this] { return gameController; }, {});
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        mainCamera = cameraObject->AddComponent<Rendering::TrailVFX>(); // stands in for the camera component
        camera = cameraObject->AddComponent<App::States::CameraMachineBehaviour>();
        container = Engine::SceneObject::Create("Container", cameraObject->transform())->transform();
        camera->setMainCamera(mainCamera);
        camera->setCameraContainer(container);
        // Runs after the camera and its container are set.
        camera->Init();

        services = std::make_shared<MapServiceResolver>();
        services->Bind<UI::Core::IUISystem>(NotOwned<UI::Core::IUISystem>(&ui));
        services->Bind<Vellgate::Run::Level::IGameTime>(NotOwned<Vellgate::Run::Level::IGameTime>(&gameTime));
        services->Bind(NotOwned(camera));
        services->Bind(NotOwned(&statusBar));
        // The same machine that camera->machine() returns, so a state change made through the
        // service is visible to the test directly.
        services->Bind<Core::States::IStateMachine<Vellgate::Run::Camera::CameraState>>(
            NotOwned<Core::States::IStateMachine<Vellgate::Run::Camera::CameraState>>(&camera->machine()));
        services->Bind<UI::Run::ChallengeIntroScreen>(NotOwned<UI::Run::ChallengeIntroScreen>(&challengeScreen));
        // What the menu's entries use: from loading, after a run and after
        // game over.
        services->Bind<App::Build::ILoadingStats>(std::make_shared<App::Build::LoadingStats>(false));
        services->Bind<Persistence::Save::ISaveGame>(NotOwned<Persistence::Save::ISaveGame>(&saveGame));
        services->Bind<Analytics::IPerformanceAnalytics>(std::make_shared<Analytics::PerformanceAnalytics>());
        services->Bind<Economy::IPlayerCurrencySnapshotAnalytics>(
            std::make_shared<Analytics::PlayerCurrencySnapshotAnalytics>());
        services->Bind(std::make_shared<Online::RemindersRedirect>(
            std::make_shared<Online::DefaultNotificationsPlatform>(), NotOwned<UI::Core::IUISystem>(&ui),
            NotOwned<Online::IAgeGate>(&ageGate), std::make_shared<NeverInRun>(),
            std::make_shared<TestSupport::NoBonusXpWeekend>(),
            std::make_shared<LiveOps::Progression::SeasonPassService>()));
        services->Bind<Online::IAgeGate>(NotOwned<Online::IAgeGate>(&ageGate));
        crew.Add("runner", "Runner", true);
        services->Bind<Crew::ICharacterDataService>(crew.Service());
        services->Bind<Economy::IDailyGoalsService>(std::make_shared<NoDailyGoals>());
        services->Bind(wallet);
        services->Bind<Vellgate::Run::IGameController>(gameController);
        services->Bind(std::make_shared<Vellgate::Run::NormalRunMode>(
            nullptr, std::make_shared<NoLevels>(), std::make_shared<FixedSpeed>(),
            [](auto&&...) { return std::shared_ptr<Vellgate::Run::Run>(); }, nullptr, nullptr, nullptr));
        services->Bind(runGameData);
        services->Bind<LiveOps::Progression::IPlayersJourneyService>(journey);
        services->Bind<UI::Run::RevivalPopup>(revivalPopup);
        // Installed before the host is created, so that its states find their services from the
        // first frame on.
        App::Root::Service::SetServiceResolver(services);
        // These four share one journal, which makes their relative order testable, for example
        // that feedback was killed before the game was saved.
        ui.order = &order;
        revivalPopup->ui = &ui;
        saveGame.order = &order;
        gameController->order = &order;

        ui.screen = &mainScreen;
        host = Engine::SceneObject::Create("Host")->AddComponent<App::States::StateMachineBehaviour>();
        runtime.RunFrame(); // the host starts: loading
        // Reported between two frames: the next RunFrame moves on to the menu. The hooks and
        // journals in between are thus in place before the menu is entered.
        machine().GetState<App::States::AppLoadingState>()->ReportLoadingCompleted();
        runState = machine().GetState<AppRunState>();
        // Possible only now that the run state exists. The camera host was initialized earlier and
        // learns of the run state through this event.
        gameController->Hook(runState);
        // Closes the loop from the controller back to the application: Revive goes to the run
        // state, and EndRun changes to the game-over state.
        gameController->onRevive = [this] { runState->Revive(); };
        gameController->onEndRun = [this] { EndToGameOver(); };
        Journal(runState->creatingRun(), "creatingRun");
        Journal(runState->runCreated(), "runCreated");
        Journal(runState->runStarted(), "runStarted");
        Journal(runState->runEnded(), "runEnded");
        JournalPlain(runState->runPaused(), "runPaused");
        JournalPlain(runState->runResumed(), "runResumed");
        JournalPlain(runState->runCompleted(), "runCompleted");
        runtime.RunFrame(); // loading reports completion: menu
        mode = std::make_shared<TestGameMode>();
        // Save game is left null here, so runs from this mode do not use the fixture's save game
        // unless a test assigns it before Prepare.
        mode->gameTime = NotOwned<Vellgate::Run::Level::IGameTime>(&gameTime);
        mode->ui = NotOwned<UI::Core::IUISystem>(&ui);
        mode->order = &order;
    }
    ~RunStateFixture() override {
        // Both resets run before any member is destroyed, so the global resolver lets go of
        // pointers to fakes that are about to disappear.
        App::Root::Service::ResetForTests();
        App::States::CameraMachineBehaviour::ResetTypeForTests();
    }

    Core::States::StateMachine<App::States::AppState>& machine() { return host->stateMachine(); }
    template <class T>
    bool InApp() {
        // Compares addresses with the machine's own instance of the state, so no cast is involved.
        return machine().currentState() == machine().GetState<T>();
    }
    template <class T>
    bool InRun() {
        return runState->currentInRunState() == runState->ingameMachine().GetState<T>();
    }
    std::shared_ptr<Vellgate::Run::Run> Prepare() {
        // As the game controller does for every new run.
        auto* idle = camera->machine().GetState<Vellgate::Run::Camera::CameraIdleState>();
        // Skipped when the camera is already idle, so the first run does not enter the idle state
        // a second time.
        if (idle && camera->machine().currentState() != idle) camera->machine().ChangeState(idle);
        auto run = mode->PrepareRun();
        // The run state keeps what it needs for the entry, so Prepare comes before Start or
        // StartHeld.
        runState->PreloadGameLevel(run, {});
        return run;
    }
    // Enters the run state and lets the menu finish hiding.
    void Start() {
        StartHeld();
        // Moved into a local before the call, so a callback that starts another animated change
        // can store its own pending without replacing the function being run. With nothing pending
        // the call is skipped.
        if (auto pending = std::move(mainScreen.pending)) pending();
    }
    // Enters the run state; the menu's hide animation is left pending.
    void StartHeld() { machine().ChangeState<AppRunState>(); }
    void EndToGameOver() { machine().ChangeState<App::States::AppGameOverState>(); }
    void QuitToMenu() { machine().ChangeState<App::States::AppMenuState>(); }

    // For events that carry the run; JournalPlain is the same for events without arguments. The
    // name is captured by value because the subscription outlives this call.
    template <class V>
    void Journal(V view, std::string name) {
        _subs.push_back(view.Subscribe([this, name](IRun&) { events.push_back(name); }));
    }
    template <class V>
    void JournalPlain(V view, std::string name) {
        _subs.push_back(view.Subscribe([this, name] { events.push_back(name); }));
    }

    TestSupport::AnalyticsJournal sdks;
    LogCapture log;
    OrderJournal order;
    // Has to stay declared above the wallet, whose initializer is handed a pointer to it.
    JournaledSaveGame saveGame;
    Tests::CrewStandIn crew;
    PendingAgeGate ageGate;
    std::shared_ptr<Economy::Wallet> wallet = std::make_shared<Economy::Wallet>(
        NotOwned<Persistence::Save::ISaveGame>(&saveGame), std::make_shared<Analytics::SoftCurrencyAnalytics>());
    Engine::Runtime runtime;
    // Bound as a service and separate from the gameData that the test mode gives its runs; a
    // change to one does not show in the other.
    std::shared_ptr<Vellgate::Run::Level::GameData> runGameData = std::make_shared<Vellgate::Run::Level::GameData>();
    std::shared_ptr<FakeJourney> journey = std::make_shared<FakeJourney>();
    std::shared_ptr<ScriptedRevivalPopup> revivalPopup = std::make_shared<ScriptedRevivalPopup>();
    FakeUISystem ui;
    FakeMainScreen mainScreen;
    FakeGameTime gameTime;
    UI::Menu::StatusBarManager statusBar;
    FakeChallengeIntroScreen challengeScreen;
    std::shared_ptr<FakeGameController> gameController;
    std::shared_ptr<MapServiceResolver> services;
    Rendering::VFX* mainCamera = nullptr;
    App::States::CameraMachineBehaviour* camera = nullptr;
    Engine::Transform* container = nullptr;
    App::States::StateMachineBehaviour* host = nullptr;
    AppRunState* runState = nullptr;
    std::shared_ptr<TestGameMode> mode;
    // Names of events the run state published, in order. Calls into the fakes are in order
    // instead, so the two lists cannot be compared with each other in time.
    std::vector<std::string> events;

private:
    // Declared last and so destroyed first: the subscriptions end while the events list they write
    // to and the runtime still exist.
    std::vector<Engine::Subscription> _subs;
};

} // namespace Vellgate::Tests
