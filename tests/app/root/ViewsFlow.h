#pragma once
// A player's way through the game's views, the same headless and in the
// window: a returning player who may be offered a revive starts at the
// menu, presses Return (the main screen's play button), runs a while,
// pauses with the back key and resumes with it again, dies,
// gives the revive up by clicking its button, taps the run's celebration
// away and meets the game-over screen once its reveal is over. At each stop ("menu", "run",
// "pause", "revive", "celebration" when there is one, "gameOver") the caller looks.
//
// Presses and clicks go through press and tap (logical screen points, y
// up); without a window they are scripted input the game's input system
// reads.

#include "StartupHarness.h"
#include "app/states/AppRunState.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ChangeableStatsData.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/InRunStateNormal.h"
#include "run/level/GameData.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/PausePopup.h"
#include "ui/run/RevivalPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vellgate::Tests {

class ViewsFlow {
public:
    explicit ViewsFlow(std::string name) : harness(std::move(name)) {
        press = [this](Engine::KeyCode key) { keys.Key(Engine::Time::frameCount() + 1, key); };
        tap = [this](Engine::Vector2 point) { keys.Tap(Engine::Time::frameCount() + 1, point); };
    }
    ~ViewsFlow() { input.reset(); }

    // Starts the game; with scripted presses, its input reads them; then
    // afterStart plugs in what the caller adds (a window).
    void Start() {
        harness.Start();
        if (scripted) input = std::make_unique<Engine::InputSystem>(harness.runtime->loop(), &keys);
        if (afterStart) afterStart();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            if (onFrame) onFrame();
        }
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            Step();
        return done();
    }
    // Frames with a little real time each, for exchanges with a backend
    // (the store's) that answer between frames.
    bool StepUntilAnswered(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    void Press(Engine::KeyCode key) {
        press(key);
        Step(2);
    }
    void Tap(Engine::Vector2 point) {
        tap(point);
        Step(2);
    }
    // The middle of a control's image (a button's, a toggle's) as the
    // screen shows it.
    static Engine::Vector2 CentreOf(const Engine::Component& control) {
        auto* image = control.GetComponent<Engine::Image>();
        const auto corners = image->ScreenCorners(*image->canvas()->rootCanvas());
        return (corners[0] + corners[2]) * 0.5f;
    }

    App::States::AppRunState* RunState() const {
        auto* machine = harness.machine();
        return machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
    }
    bool InRun() const { return RunState() != nullptr; }
    // In the run with the menu gone: the navigation bar has slid out and the
    // run began.
    bool RunUnderway() const { return InRun() && !dynamic_cast<UI::Menu::MainScreen*>(Ui().currentScreen()); }
    bool InNormalState() const {
        auto* state = RunState();
        return state && dynamic_cast<Run::InRunStateNormal*>(state->currentInRunState());
    }
    bool InTutorial() const {
        auto* state = RunState();
        return state && state->currentRun() && dynamic_cast<Run::Level::TutorialLevel*>(state->currentRun()->level());
    }
    UI::Core::IUISystem& Ui() const { return *App::Root::Service::Get<UI::Core::IUISystem>(); }
    // A view in front of the player with its show transition finished.
    static bool Settled(UI::Core::View* view) {
        return view && view->hasFocus() && view->inForeground() && view->showed();
    }
    // In front and settled: no popup, its main page's buttons in place and
    // its play button free (the page blocks it for a moment after each
    // focus).
    bool MainScreenInFront() const { return PlayButtonFree() && MainPageSettled(); }
    bool MainPageSettled() const {
        const auto* page = MainPage();
        return PlayButtonFree() && (!page || page->animatingButtons() == 0);
    }
    // A view in front with the status bar done switching to its mode: a
    // switch slides the old bar out and the new one in, which outlasts a
    // popup's own show.
    bool SettledWithItsBar(UI::Core::View* view) const {
        auto bars = App::Root::Service::Get<UI::Menu::StatusBarManager>();
        return Settled(view) && (!bars || !bars->isAnimating());
    }
    // In front with its play button free (its buttons may still move).
    bool PlayButtonFree() const {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(Ui().currentScreen());
        if (!main || Ui().IsPopupActive() || !Settled(main)) return false;
        const auto* page = main->GetPage<UI::Menu::MainPage>();
        return !page || !page->playButtonDisabled();
    }
    const UI::Menu::MainPage* MainPage() const {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(Ui().currentScreen());
        return main ? main->GetPage<UI::Menu::MainPage>() : nullptr;
    }
    // The main page re-reads its feature buttons when the main screen
    // regains the focus: a popup (the settings popup) shown over it and
    // closed again.
    bool RefocusTheMainPage() {
        auto* settings = dynamic_cast<UI::Core::Popup*>(Ui().popups().TryGetBound("settingsPopup"));
        if (!settings) return false;
        settings->Show();
        if (!StepUntil([&] { return Ui().currentPopup() == settings && Settled(settings); }, 300)) return false;
        Ui().CloseCurrentPopup();
        // The page blocks its play button whenever it gains the focus.
        if (!StepUntil([this] { return MainPage() && MainPage()->playButtonDisabled(); }, 300)) return false;
        return StepUntil([this] { return MainPageSettled(); }, 300);
    }

    void Play(const std::function<void(const std::string&)>& atStop) {
        if (!harness.PrepareReturningPlayer()) {
            ADD_FAILURE() << "no returning player";
            return;
        }
        Engine::Random::ResetShared(7);
        Start();
        if (harness.StepUntilMenu(600) < 0) return;
        // Revives are offered from the second run on, once the players'
        // journey has reached its first reward.
        auto save = App::Root::Service::Get<Persistence::Save::ISaveGame>();
        auto characters = App::Root::Service::Get<Crew::ICharacterDataService>();
        save->stats().characterStats()[characters->GetSelected().id()].runs = 1;
        auto journey = App::Root::Service::Get<LiveOps::Progression::IPlayersJourneyService>();
        journey->AccumulateScore(
            static_cast<int>(journey->chapters().front().chapterRewards().front().totalRequiredScore()));

        if (!StepUntil([this] { return MainPageSettled(); }, 300)) return;
        Stop("menu", atStop);
        Press(Engine::KeyCode::Return);
        if (!StepUntil([this] { return InNormalState(); }, 900)) return;
        Step(30);
        Stop("run", atStop);

        // The back key pauses the run behind the pause popup; on the popup
        // it resumes the run.
        auto pause = App::Root::Service::Get<UI::Run::PausePopup>();
        Press(Engine::KeyCode::Escape);
        if (!StepUntil([this, &pause] { return Ui().currentPopup() == pause.get() && Settled(pause.get()); }, 300))
            return;
        Stop("pause", atStop);
        Press(Engine::KeyCode::Escape);
        if (!StepUntil([this] { return InNormalState() && !Ui().IsPopupActive(); }, 300)) return;

        auto* level = dynamic_cast<Run::Level::Level*>(RunState()->currentRun()->level());
        level->runner().Kill(Run::Character::CollisionType::StraightLowHigh);
        auto popup = App::Root::Service::Get<UI::Run::RevivalPopup>();
        // Half way through its countdown, with the lightning that comes with
        // the half-time step shown: the countdown's own step decides when (on
        // the duration it took at its start), so the stop waits for it.
        const float half = 0.5f * App::Root::Service::Get<Run::Level::GameData>()->reviveTime();
        auto lit = [&popup] {
            return popup->_revivalTimerLightning && popup->_revivalTimerLightning->activeInHierarchy();
        };
        if (!StepUntil(
                [this, &popup, half, &lit] {
                    return Ui().currentPopup() == popup.get() && Settled(popup.get()) && popup->timerTime() >= half &&
                           lit();
                },
                900))
            return;
        Stop("revive", atStop);
        // The back key gives the revive up.
        Press(Engine::KeyCode::Escape);

        auto gameOver = App::Root::Service::Get<UI::Run::GameOverScreen>();
        auto celebration = App::Root::Service::Get<Onboarding::CelebrationPopup>();
        auto over = [this, &gameOver] {
            return Ui().currentScreen() == gameOver.get() && !Ui().IsPopupActive() && Settled(gameOver.get()) &&
                   !gameOver->isAnimating();
        };
        auto celebrating = [this, &celebration] {
            return Ui().currentPopup() == celebration.get() && Settled(celebration.get());
        };
        if (!StepUntil([&] { return over() || celebrating(); }, 900)) return;
        while (celebrating()) {
            Stop("celebration", atStop);
            Press(Engine::KeyCode::Return);
            if (!StepUntil([&] { return over() || celebrating(); }, 300)) return;
        }
        Stop("gameOver", atStop);
    }

    StartupHarness harness;
    Engine::ScriptedInputSource keys{160.0f};
    std::unique_ptr<Engine::InputSystem> input;
    // Off when the caller plugs its own input in (the window's).
    bool scripted = true;
    std::function<void(Engine::KeyCode)> press;
    std::function<void(Engine::Vector2)> tap;
    std::function<void()> onFrame;
    std::function<void()> afterStart;
    std::vector<std::string> stopsReached;

private:
    void Stop(const std::string& stop, const std::function<void(const std::string&)>& atStop) {
        if (!stopsReached.empty() && stopsReached.back() == stop) return;
        stopsReached.push_back(stop);
        if (atStop) atStop(stop);
    }
};

} // namespace Vellgate::Tests
