// A new player's first session through the real composition root, as the
// headless game plays it on a fresh data folder: the first run is the
// tutorial, whose runner runs into the tutorial's first obstacle, is wound
// back instead of dying and finishes the tutorial through the content's
// completion trigger, its chunks' hints shown on the in-run screen; the
// next run is a normal run. Each run's report line
// counts exactly the coins the wallet gained from it. The runner the
// template makes carries its two drones, hidden, with their animators. The
// rewind flashes the screen through the UI's in-run flash, made from its
// content template, for a quarter of a second.
#include "../root/StartupHarness.h"
#include "AnalyticsJournal.h"
#include "app/states/Autopilot.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "engine/platform/PlatformJournal.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "run/NormalRunMode.h"
#include "run/character/Character.h"
#include "run/guard/InGameDrone.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"
#include "ui/core/FullscreenColorEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IngameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// One record per started run, filled in stages: the run start sets the tutorial flag and the
// opening balance, the run end sets the texts and the tutorial state, and the autopilot's report
// sets the line. The closing balance comes from the start of the following run, or from the quit
// for the last one.
struct RunSeen {
    bool tutorial = false;
    // Starts as true so that a run whose end was not seen fails the check that the tutorial is
    // done.
    bool tutorialNeededAtEnd = true;
    std::vector<std::string> texts;
    int walletAtStart = 0;
    int walletAtNextStart = -1;
    std::string line;
};

TEST(FreshPlayerHeadlessTest, TheTutorialRewindsOnceAndCompletesThenANormalRunAndCoinsMatchTheWallet) {
    // Reseeding comes before the harness is made, so startup too draws from the shared generator
    // in a repeatable order.
    Engine::Random::ResetShared(7);
    StartupHarness game("fresh-player");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    // The test keeps its own share of the journal because it reads the logged events after both
    // runs.
    game.settings.analyticsJournal = journal;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto tutorials = Service::Get<Level::Generation::TutorialProvider>();
    ASSERT_TRUE(tutorials && tutorials->primaryTutorialData());
    ASSERT_TRUE(tutorials->primaryTutorialData()->tutorialNeeded()) << "a fresh folder has not done the tutorial";
    Economy::CurrencyParameters* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    auto wallet = Service::Get<Economy::Wallet>();

    // Messages are gathered during the runs and judged once at the end, so a failure inside a
    // frame doesn't cut the session short.
    std::vector<std::string> failures;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Exception || message.find("Attempt to rewind") != std::string::npos)
                failures.push_back(message);
        });
    // Drone state is copied as plain values at the run start, so the checks at the end need
    // neither the runner nor its level.
    struct DroneSeen {
        Run::Character::DroneType type;
        bool animated;
        bool hidden;
    };
    std::vector<DroneSeen> drones;
    std::vector<RunSeen> runs;
    std::vector<Engine::Subscription> subscriptions;
    int frame = 0;
    // Frame numbers here come from the main loop's counter, and -1 means not seen yet. The effect
    // pointer stays null until the rewind, which keeps the loop from looking for a hide before
    // there was a flash.
    struct FlashSeen {
        UI::Core::FullscreenColorEffect* effect = nullptr;
        int rewindFrame = -1;
        bool shownAtRewind = false;
        int hiddenFrame = -1;
    } flash;
    // Declared outside the start handler so that the rewind subscription outlasts the call that
    // makes it.
    Engine::Subscription rewindSeen;
    Run::IRunEvents* events = Service::Get<Run::IGameController>()->runEvents();
    ASSERT_NE(events, nullptr);
    subscriptions.push_back(events->runStarted().Subscribe([&](Run::IRun& run) {
        // This must come before emplace_back: back() is still the previous run here, and the
        // balance now is what that run left behind.
        if (!runs.empty()) runs.back().walletAtNextStart = wallet->GetCurrencyAmount(*coins);
        runs.emplace_back();
        runs.back().tutorial = dynamic_cast<Run::Level::TutorialLevel*>(run.level()) != nullptr;
        runs.back().walletAtStart = wallet->GetCurrencyAmount(*coins);
        auto* level = dynamic_cast<Run::Level::Level*>(run.level());
        // A level or character of another type gives null, and the rewind and drone parts below
        // are then skipped.
        auto* runner = level ? dynamic_cast<Run::Character::Character*>(level->character()) : nullptr;
        if (runner && !rewindSeen.active())
            rewindSeen = runner->onRewindStarted().Subscribe([&] {
                // Just the first rewind is timed; a later one would move the start frame and spoil
                // the measured length.
                if (flash.rewindFrame >= 0) return;
                flash.effect =
                    &Service::Get<UI::Core::IUISystem>()->ingameFeedbacks().Get<UI::Core::FullscreenColorEffect>(
                        "fullscreenColorEffect");
                flash.rewindFrame = frame;
                // Looks at the whole parent chain, so a flash that is switched on under an
                // inactive parent doesn't count as shown.
                flash.shownAtRewind = flash.effect->sceneObject()->activeInHierarchy();
            });
        if (runner && drones.empty())
            for (Run::Guard::InGameDrone* drone : runner->_inGameDrones)
                drones.push_back({drone->droneType(),
                                  drone->droneAnimator() && drone->droneAnimator()->runtimeAnimatorController(),
                                  drone->droneModel() && !drone->droneModel()->activeSelf()});
    }));
    subscriptions.push_back(events->runEnded().Subscribe([&](Run::IRun& run) {
        if (runs.empty()) return;
        // Read at the moment the run ends, because a later read could not tell which of the two
        // runs completed the tutorial.
        runs.back().tutorialNeededAtEnd = tutorials->primaryTutorialData()->tutorialNeeded();
        auto* mode = dynamic_cast<Run::NormalRunMode*>(run.gameMode());
        if (auto* screen = mode ? dynamic_cast<UI::Run::IngameScreen*>(mode->ingameScreen()) : nullptr)
            for (const auto& shown : screen->shownTexts())
                runs.back().texts.push_back(shown.text);
    }));

    Engine::ScriptedInputSource keys(160.0f);
    // The input system and the autopilot get the same key source, so what the pilot presses
    // reaches the game as ordinary input.
    Engine::InputSystem input(game.runtime->loop(), &keys);
    Engine::SceneObject* object = game.runtime->scenes().CreateObject("Autopilot");
    // The autopilot has to outlive scene loads, since one component plays both runs.
    game.runtime->scenes().DontDestroyOnLoad(object);
    auto* pilot = object->AddComponent<App::States::Autopilot>();
    pilot->runs = 2;
    pilot->runSeconds = 12.0;
    pilot->steeringInput = &keys;
    std::vector<std::string> actions;
    subscriptions.push_back(pilot->acted().Subscribe([&](const std::string& a) { actions.push_back(a); }));
    subscriptions.push_back(pilot->runEnded().Subscribe([&](const std::string& line) {
        // The report belongs to the newest record, so it has to arrive before the next run starts.
        if (!runs.empty()) runs.back().line = line;
    }));
    // The counter is the outer variable that the rewind handler reads during Step, so both flash
    // stamps share one count. The cap is 14400 frames, four minutes at 60 frames a second, and
    // ends the loop if the pilot never quits.
    for (frame = 0; frame < 60 * 240 && !pilot->quitRequested(); ++frame) {
        game.Step();
        // Checked after the step: a rewind in frame 100 whose effect is first found inactive after
        // frame 115 gives a length of 15.
        if (flash.effect && flash.hiddenFrame < 0 && !flash.effect->sceneObject()->activeSelf())
            flash.hiddenFrame = frame;
    }
    ASSERT_TRUE(pilot->quitRequested()) << "the autopilot did not finish its runs";
    const int walletAtQuit = wallet->GetCurrencyAmount(*coins);

    // The streamed front() is evaluated only when the expectation fails, and then the list has an
    // element.
    EXPECT_TRUE(failures.empty()) << failures.front();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].tutorial);
    EXPECT_FALSE(runs[0].tutorialNeededAtEnd) << "the tutorial run completed the tutorial";
    EXPECT_FALSE(runs[1].tutorial) << "then a normal run";
    std::vector<std::string> startsReported;
    for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "RunStarted")
            startsReported.push_back(event.parameters.empty() ? "" : event.parameters.front().second);
    EXPECT_EQ(startsReported, (std::vector<std::string>{"True", "False"}))
        << "the run start reports the tutorial level";
    for (const char* hint : {"Swipe left or right to change lanes", "Find the free lane"})
        EXPECT_NE(std::find(runs[0].texts.begin(), runs[0].texts.end(), hint), runs[0].texts.end())
            << "the tutorial chunks' hint: " << hint;
    const auto rewinds = std::count(actions.begin(), actions.end(), std::string("tutorial rewind"));
    EXPECT_EQ(rewinds, 1) << "the runner met the first obstacle, was wound back, then steered";
    // With no kill at all, the second search gives end() and the check still holds; with no
    // rewind, the first one gives end() and it fails.
    EXPECT_LT(std::find(actions.begin(), actions.end(), std::string("tutorial rewind")),
              std::find(actions.begin(), actions.end(), std::string("kill runner")))
        << "no kill before the tutorial was done";

    ASSERT_NE(flash.effect, nullptr) << "the runner was wound back";
    EXPECT_TRUE(flash.shownAtRewind) << "the rewind shows the flash";
    // A quarter second of 60 frames a second, plus the frame that finds it done.
    EXPECT_GE(flash.hiddenFrame - flash.rewindFrame, 15);
    // If the hide was not seen, hiddenFrame is still -1 and the difference is negative, so the
    // lower bound above reports it.
    EXPECT_LE(flash.hiddenFrame - flash.rewindFrame, 16);

    // Stops here on a wrong count, as the next lines index both entries.
    ASSERT_EQ(drones.size(), 2u);
    EXPECT_EQ(drones[0].type, Run::Character::DroneType::Standard);
    EXPECT_EQ(drones[1].type, Run::Character::DroneType::GetAway);
    for (const DroneSeen& drone : drones) {
        EXPECT_TRUE(drone.animated) << "the drone's animator plays its controller";
        EXPECT_TRUE(drone.hidden);
    }

    // No third run starts to close the second record, so the balance at quit stands in.
    runs[1].walletAtNextStart = walletAtQuit;
    const std::regex line(
        R"(run: seed=0 distance=\d+ score=\d+ coins=(\d+) chunks=\d+ peakLiveChunks=\d+ frames=\d+ milestones=\d+ hardest=\w+ end=\S+)");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(runs[i].line, m, line)) << runs[i].line;
        // Rules out a pass in which both the report and the wallet gain are zero.
        EXPECT_GT(std::stoi(m[1]), 0) << "the runner collected coins on the track";
        // With 40 coins at the start and 52 at the next start, the line has to say coins=12. Coins
        // credited between the two starts count too, even outside the run.
        EXPECT_EQ(runs[i].walletAtNextStart - runs[i].walletAtStart, std::stoi(m[1]));
    }
}

} // namespace
} // namespace Vellgate::Tests
