// The game-over screen through the real composition root: doubling the
// run's coins pays once and is saved at once, the header and status bar
// follow the energy, the back key leaves for the main screen, the reveal
// shows what the run collected row by row, a special journey reward
// crossed on the way is celebrated in the celebration popup, and the
// buttons and the doubling are logged.

#include "AnalyticsJournal.h"
#include "SourceTree.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "core/util/NumberExtensions.h"
#include "debug/UserFeedbackPopup.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/IEnergyService.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelWorld.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "liveops/progression/PlayersJourneySaveData.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/character/CollisionType.h"
#include "run/level/Level.h"
#include "shop/AdNetworkAdSystem.h"
#include "test-backend/AdResponder.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/run/GameOverScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using UI::Run::GameOverScreen;

// Shared ground for the screen's tests. Start() comes first, since it brings the game to the menu
// and fills `screen` and `input`; PlayToGameOver() then takes a run to its end and returns shortly
// after the reveal began. What a test wants to see at the reveal's end it waits for itself with
// StepUntil().
class GameOverScreenStartupTest : public SuiteBackendTest {
protected:
    GameOverScreenStartupTest() : game("game-over-screen") {}
    // The input system hangs on the game's loop and reads `keys`, so it goes before any other
    // member is destroyed.
    ~GameOverScreenStartupTest() override { input.reset(); }

    // These helpers look the service up on each call, so after game.Restart() they reach the newly
    // bound one. The reference keeps nothing alive: don't hold it across a restart.
    static Run::IGameController& Controller() { return *Service::Get<Run::IGameController>(); }
    static Economy::Wallet& Wallet() { return *Service::Get<Economy::Wallet>(); }
    static Economy::CurrencyParameters& Coins() { return *Service::Get<Economy::CurrencyData>()->coinParameters(); }
    static UI::Core::IUISystem& Ui() { return *Service::Get<UI::Core::IUISystem>(); }

    bool InNormalRun() const { return game.inNormalRun(); }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        return game.StepUntil(
            [&] {
                // Ad callbacks wait in `adEvents` until they are run here, ahead of the condition,
                // so `done` already sees their effect. A plain game.Step() leaves them queued.
                adEvents->RunPending();
                return done();
            },
            limit);
    }
    // With ads, the game starts against the test backend, whose sample
    // settings bring the video placements and whose ad responder fills and
    // plays the videos; the network's events come when the test runs them.
    void Start(bool withAds = false) {
        // The player and all settings have to be in place before game.Start(). The helper returns
        // nothing because gtest's ASSERT macros need a void function; results go into members
        // instead.
        ASSERT_TRUE(game.PrepareReturningPlayer());
        if (withAds) {
            adNetwork.Install(*backend);
            game.settings.adsUrl = backend->httpUrl("/");
            std::ifstream sample(TestSupport::SourcePath("tools/test-backend/sample-settings.json"));
            // The whole sample file becomes the answer of the settings request, so it is scripted
            // before the game starts and asks for it.
            backend->Script("/api/v2/settings",
                            SettingsAnswer({std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()}));
            game.settings.rewardedVideoExecutor = adEvents;
            game.settings.UseBackend(backend->httpUrl("/"));
            game.settings.offline = false;
        }
        // Set with and without ads, so Logged() works in either case.
        game.settings.analyticsJournal = journal;
        game.Start();
        input = std::make_unique<Engine::InputSystem>(game.runtime->loop(), &keys);
        ASSERT_GT(game.StepUntilMenu(600), 0);
        // Fetched once. A restart does not refresh it, so a test that restarts reads the services
        // afterwards, not `screen`.
        screen = Service::Get<GameOverScreen>();
    }
    // A run of `coins` coins ended by the game once `until` holds for its
    // data: the game-over screen current.
    void PlayToGameOver(int coins, const std::function<bool(const Run::IRunData&)>& until = {}) {
        // A run that the Go button already started is played on; a new one is started only when
        // there is no run or the app is not in its run state.
        if (!Controller().currentRun() || !game.machine() ||
            !dynamic_cast<App::States::AppRunState*>(game.machine()->currentState()))
            ASSERT_TRUE(Controller().TryStartNewRun(Run::RunIntro::Skip, false));
        // The limit also has to cover a normal intro, which a run started by the Go button may be
        // playing.
        ASSERT_TRUE(StepUntil([&] { return InNormalRun(); }, 600));
        game.Step(30);
        Run::IRunData* data = Controller().runData();
        // `until` is asked again and again until it holds, so a condition with a side effect must
        // return true at once to act only once.
        if (until) ASSERT_TRUE(StepUntil([&] { return until(*data); }, 900));
        // Coins picked up so far count towards the total: with 300 asked for and 12 collected, 288
        // are added. The runner is killed before another frame is stepped, so no pickup can change
        // the sum.
        for (const auto& [kind, amount] : data->currencyAmount())
            if (kind == &Coins()) coins -= amount;
        data->AddCurrency(Coins(), coins);
        auto* level = dynamic_cast<Run::Level::Level*>(Controller().currentRun()->level());
        level->runner().Kill(Run::Character::CollisionType::StraightLow);
        // Any popup on the way (a revive offer, celebrations) is closed.
        revealStart.reset();
        ASSERT_TRUE(StepUntil(
            [&] {
                // NoteReveal() comes before the result, so a reveal that starts in the last frame
                // of the wait, or behind a popup, is still noted.
                if (Ui().currentPopup()) Ui().CloseCurrentPopup();
                NoteReveal();
                return Ui().currentScreen() == screen.get() && !Ui().IsPopupActive();
            },
            2400));
        // The reveal may start some frames after the screen becomes current. Popups are no longer
        // closed here, so one that the reveal opens stays up for the test.
        for (int i = 0; i < 30; ++i) {
            game.Step(1);
            NoteReveal();
        }
    }
    // When the screen's reveal was first seen running.
    void NoteReveal() {
        // Only the first sighting counts, at most a frame late. PlayToGameOver() clears the value
        // before each showing; otherwise the second run would be timed from the first run's
        // reveal.
        if (!revealStart && screen->isAnimating()) revealStart = Engine::Time::time();
    }
    // The game-over screen's events as the event analytics SDK received them.
    std::vector<TestSupport::LoggedEvent> Logged() {
        // The journal is read from its beginning each time, so a test interested in one stretch
        // remembers the size before it and looks at the tail.
        std::vector<TestSupport::LoggedEvent> events;
        for (TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
            if (event.eventId == "GameOverScreenButtons" || event.eventId == "DoubleCoinsInfo")
                events.push_back(std::move(event));
        return events;
    }
    void Press(Engine::KeyCode key) {
        // The key is scripted for the coming frame, as the current one has already begun; the two
        // steps cover that frame and the one after.
        keys.Key(Engine::Time::frameCount() + 1, key);
        game.Step(2);
    }

    Tools::TestBackend::AdResponder adNetwork;
    std::shared_ptr<Engine::PlatformJournal> journal = std::make_shared<Engine::PlatformJournal>();
    StartupHarness game;
    // Holds the ad network's callbacks until StepUntil() runs them. It is handed to the settings
    // only by Start(true).
    std::shared_ptr<Engine::ManualExecutor> adEvents = std::make_shared<Engine::ManualExecutor>();
    Engine::ScriptedInputSource keys{160.0f};
    std::unique_ptr<Engine::InputSystem> input;
    std::shared_ptr<GameOverScreen> screen;
    // Empty means that no reveal has been seen since the last reset, which a time of 0 could not
    // tell apart.
    std::optional<float> revealStart;
};

TEST_F(GameOverScreenStartupTest, TheRevealShowsTheScoreThenEachCollectedRow) {
    Start();
    // The collected row adds 0.2 s to the 2.1 s that the header and score take. Both rows run in
    // the same game, one after the other.
    struct Row {
        const char* name;
        int coins;
        int rows;
        float seconds; // from Showed to the reveal's end
    } rows[] = {
        {"nothing collected: header and score only", 0, 0, 2.1f},
        {"coins only", 40, 1, 2.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayToGameOver(row.coins);
        // A special reward would hold the reveal until its popup is dismissed, and the expected
        // seconds would no longer apply.
        ASSERT_TRUE(screen->lastPayload()->playersJourneyLoot.empty()) << "no journey reward on the way";
        ASSERT_TRUE(revealStart.has_value());
        ASSERT_TRUE(StepUntil([&] { return !screen->isAnimating(); }, 600));
        // Start and end are both noticed on frame borders, so each can be a frame off. 2.5 frames
        // are about 0.04 s, still well below the 0.2 s between the two rows.
        EXPECT_NEAR(Engine::Time::time() - *revealStart, row.seconds, 2.5f / 60.0f);
        EXPECT_EQ(screen->layoutsDisplayed(), row.rows);
        EXPECT_EQ(screen->_coinContainer->activeSelf(), row.coins > 0);
        // The run's score is not controlled here, so the expected text is built from the payload.
        EXPECT_EQ(screen->_scoreLabel->text(),
                  "Score " + Core::Util::NumberExtensions::ToStringWithThousandSeparator(screen->lastPayload()->score));
        // At 60 frames a second, 12 frames are 0.2 s, twice what the slide needs.
        game.Step(12); // the last row's slide outlasts the reveal by 0.1 s
        EXPECT_EQ(Engine::RectTransform::Of(screen->_coinContainer)->anchoredPosition().x, 0.0f)
            << "the row slid back into its place";
        // Leaving for the menu lets the next PlayToGameOver() start a fresh run.
        screen->_mainMenuButton->Click();
        game.Step(30);
    }
}

// The reward was paid when the run ended: the popup presents it once, and
// the reveal goes on after its dismissal.
TEST_F(GameOverScreenStartupTest, ASpecialJourneyRewardOnTheWayIsCelebratedAndTheRevealGoesOn) {
    Start();
    auto journey = Service::Get<LiveOps::Progression::IPlayersJourneyService>();
    const LiveOps::Progression::PlayersJourneyLoot* special = nullptr;
    for (const auto& chapter : journey->chapters())
        for (const auto& reward : chapter.chapterRewards())
            if (!special && reward.isSpecialReward()) special = &reward;
    ASSERT_TRUE(special);
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    // One point short of the reward: if it needs 500, the save holds 499 and a run score of 1
    // crosses it. The run below is therefore ended only once its score is at least 1.
    save->playersJourney().setAccumulatedScore(special->totalRequiredScore() - 1);
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();

    // The run's own celebrations are closed on the way.
    PlayToGameOver(0, [](const Run::IRunData& data) { return data.score().value() >= 1; });
    // Celebrations closed on the way are in the list too, so only the growth from here on is the
    // reveal's.
    const std::size_t shownBefore = celebration->shown().size();
    const auto& crossed = screen->lastPayload()->playersJourneyLoot;
    // The run may score more than the one point needed and cross further rewards, so the special
    // one is searched for in the list.
    ASSERT_TRUE(std::any_of(crossed.begin(), crossed.end(), [&](const auto& r) { return r.id() == special->id(); }))
        << "score " << screen->lastPayload()->score;
    // Checked before the popup opens, which shows that the claim does not depend on the popup.
    EXPECT_TRUE(save->playersJourney().claimedRewardsGUID().contains(special->id()));
    ASSERT_TRUE(StepUntil([&] { return celebration->isOpen(); }, 1200)) << "the special reward is celebrated";
    EXPECT_TRUE(screen->isAnimating()) << "the reveal waits for the celebration";
    celebration->Dismiss();
    ASSERT_TRUE(StepUntil([&] { return !screen->isAnimating(); }, 1200)) << "the reveal went on";
    // Counted after the reveal has ended, so a second presentation would show up here.
    ASSERT_EQ(celebration->shown().size(), shownBefore + 1);
    const auto& loot = celebration->shown().back().loot;
    ASSERT_EQ(loot.size(), 1u);
    ASSERT_TRUE(loot.front()->reward);
    EXPECT_EQ(loot.front()->reward->parameters(), special->parameters());
    EXPECT_EQ(loot.front()->reward->amount(), special->amount());
}

// The content asks from the tenth run on, once a day at most: the first
// reveal past it ends with the question about a world the run visited,
// the next reveal asks nothing.
TEST_F(GameOverScreenStartupTest, TheRevealEndsWithTheFeedbackQuestionOnceItIsDue) {
    Start();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    auto feedback = Service::Get<Debug::UserFeedbackPopup>();
    PlayToGameOver(5);
    ASSERT_TRUE(StepUntil([&] { return !screen->isAnimating(); }, 900));
    EXPECT_FALSE(Ui().IsPopupActive()) << "too few runs yet";
    screen->_mainMenuButton->Click();
    game.Step(30);
    auto& stats = save->stats().characterStats();
    ASSERT_FALSE(stats.empty());
    // Raises one character's count until the total is 9: from a total of 1, by 8.
    stats.begin()->second.runs += 9 - save->stats().totalRuns();
    ASSERT_EQ(save->stats().totalRuns(), 9) << "the next run is the tenth";
    for (const bool due : {true, false}) {
        SCOPED_TRACE(due);
        // The content asks about the rooftops: the run passes through them.
        PlayToGameOver(5, [](const Run::IRunData&) {
            // Reports a rooftops chunk to the run's data directly, so the test does not depend on
            // which worlds the level generates. Returning true at once makes this happen a single
            // time per run.
            Level::LevelChunk rooftops;
            rooftops._world = Level::LevelWorld::Rooftops;
            Controller().runData()->ChunkEntered(rooftops);
            return true;
        });
        ASSERT_TRUE(StepUntil([&] { return !screen->isAnimating(); }, 900));
        // The question opens at the reveal's end, after PlayToGameOver() has stopped closing
        // popups; the two frames give it time to appear.
        game.Step(2);
        EXPECT_EQ(Ui().currentPopup() == feedback.get(), due);
        if (due) {
            EXPECT_EQ(feedback->GetCauseString(), "EndOfRun");
            Ui().CloseCurrentPopup();
            game.Step(30);
        }
        EXPECT_FALSE(Ui().IsPopupActive());
        screen->_mainMenuButton->Click();
        game.Step(30);
    }
}

TEST_F(GameOverScreenStartupTest, TheButtonsAndTheDoublingAreLogged) {
    Start();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    // The Go button glows after the player's first run only.
    auto glow = [&] { return save->stats().totalRuns() == 1 ? "GoButtonGlow" : "None"; };
    PlayToGameOver(30);
    // Both runs end with the same 30 coins, so this one text serves the expected rows of both
    // showings.
    const std::string coins = std::to_string(screen->lastPayload()->coinsEarned);
    const auto before = Logged().size();
    // Kept as text now, because the next finished run raises the count that glow() reads.
    const std::string firstGlow = glow();
    screen->_mainMenuButton->Click();
    game.Step(30);
    PlayToGameOver(30);
    const std::string secondGlow = glow();
    // Without energy the Go button would offer energy instead of starting a run.
    Service::Get<Economy::IEnergyService>()->FillEnergy();
    screen->_goButton->Click();
    game.Step(2);
    const auto logged = Logged();
    ASSERT_GE(logged.size(), before);
    std::vector<std::string> rows;
    // Each event becomes one line, such as "DoubleCoinsInfo DoubledUp=False CoinsAmount=30", so
    // the comparison also fixes the order of events and of their parameters. The size check above
    // keeps the start of this loop within the list.
    for (auto it = logged.begin() + static_cast<std::ptrdiff_t>(before); it != logged.end(); ++it) {
        std::string row = it->eventId;
        for (const auto& [key, value] : it->parameters)
            row += " " + key + "=" + value;
        rows.push_back(row);
    }
    auto button = [](const char* name, const std::string& glowing) {
        return std::string("GameOverScreenButtons ButtonPressed=") + name +
               " HomeBreadcrumb=None GoBreadcrumb=" + glowing + " VaultOption=None RunType=NormalRun";
    };
    EXPECT_EQ(firstGlow, "GoButtonGlow") << "the first run of the player";
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "DoubleCoinsInfo DoubledUp=False CoinsAmount=" + coins,
                        button("MainMenuButton", firstGlow),
                        "DoubleCoinsInfo DoubledUp=False CoinsAmount=" + coins,
                        button("GoButton", secondGlow),
                    }));
}

// The player's run count is set while the reveal runs: its end decides the
// glow. The main-menu badge stays hidden until then.
TEST_F(GameOverScreenStartupTest, TheGoButtonGlowsAfterTheFirstRunOnlyAndTheHomeBadgeWaitsForTheReveal) {
    Start();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    UI::Menu::Breadcrumb* badge = screen->_mainMenuBreadcrumb;
    ASSERT_TRUE(badge && screen->_energyPlayButtonController);
    UI::Core::GlowEffect* glow = screen->_energyPlayButtonController->_pulsatingGlow;
    ASSERT_TRUE(glow);
    // The glow may have no sequence yet, which counts as not glowing.
    auto glowing = [&] { return glow->glowSequence() && glow->glowSequence()->isPlaying(); };
    struct Row {
        int runs;
        bool glows;
    } rows[] = {{0, false}, {1, true}, {2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.runs);
        PlayToGameOver(5);
        // The count below has to be changed while the reveal still runs; set after its end, it
        // would come too late for the glow.
        ASSERT_TRUE(screen->isAnimating());
        EXPECT_FALSE(glowing()) << "out while the reveal runs";
        EXPECT_FALSE(badge->sceneObject()->activeSelf());
        auto& stats = save->stats().characterStats();
        // The total spans all characters, so the others' runs are taken off first: with 2
        // elsewhere and 11 wanted, this character gets 9.
        const int others = save->stats().totalRuns() - stats.begin()->second.runs;
        stats.begin()->second.runs = row.runs - others;
        ASSERT_TRUE(StepUntil([&] { return !screen->isAnimating(); }, 900));
        EXPECT_EQ(glowing(), row.glows);
        EXPECT_TRUE(badge->sceneObject()->activeSelf());
        screen->_mainMenuButton->Click();
        game.Step(30);
        EXPECT_FALSE(glowing()) << "out once hidden";
    }
}

// The video is the ad responder's: the first closed without a reward pays
// nothing and leaves the button, the second watched doubles once.
TEST_F(GameOverScreenStartupTest, DoubledCoinsArePaidOnceAndSurviveAKilledProcess) {
    Start(true);
    auto ads = Service::Get<Shop::AdNetworkAdSystem>();
    ASSERT_TRUE(ads);
    // Outcomes are used in the order scripted, one for each video shown.
    adNetwork.ScriptOutcome("ClosedWithoutReward");
    adNetwork.ScriptOutcome("EarnedThenClosed");
    ads->IsVideoAvailableAsync({});
    ASSERT_TRUE(StepUntil([&] { return ads->IsVideoAvailable(); }, 3000));
    PlayToGameOver(300);
    const int earned = screen->lastPayload()->coinsEarned;
    ASSERT_GT(earned, 0);
    // Read after the run has ended, so whatever is added later comes from the doubling.
    const int balance = Wallet().GetCurrencyAmount(Coins());
    EXPECT_EQ(screen->_coinLabel->text(), std::to_string(earned));

    screen->_doubleCoinsButton->Click();
    // Both parts are needed: right after the click no video is playing yet either, and the wait
    // would end too early.
    ASSERT_TRUE(StepUntil([&] { return adNetwork.shows() == 1 && !ads->IsVideoPlaying(); }, 600));
    EXPECT_EQ(Wallet().GetCurrencyAmount(Coins()), balance) << "closed without a reward";
    EXPECT_FALSE(screen->hasDoubledCoins());
    ads->IsVideoAvailableAsync({});
    ASSERT_TRUE(StepUntil([&] { return ads->IsVideoAvailable(); }, 3000)) << "the next video loads";
    screen->_doubleCoinsButton->Click();
    ASSERT_TRUE(StepUntil([&] { return screen->hasDoubledCoins(); }, 600));
    EXPECT_EQ(adNetwork.shows(), 2);
    EXPECT_EQ(Wallet().GetCurrencyAmount(Coins()), balance + earned);
    EXPECT_TRUE(screen->hasDoubledCoins());
    EXPECT_FALSE(screen->_doubleCoinsButton->sceneObject()->activeSelf());
    // Called directly because the button is hidden by now; the handler itself has to refuse a
    // second payment.
    screen->DoubleCoinPressed();
    EXPECT_EQ(Wallet().GetCurrencyAmount(Coins()), balance + earned) << "once per showing";
    // The wallet is paid before the label has finished counting, so the text is compared only once
    // the count-up is over.
    ASSERT_TRUE(StepUntil([&] { return !screen->countingUp(); }, 120));
    EXPECT_EQ(screen->_coinLabel->text(), std::to_string(2 * earned));

    // Killed right after the payment: the save already holds it.
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // The test never calls Save(), so this balance can only come from a save the game made itself.
    // Wallet() answers the restarted game's wallet here.
    EXPECT_EQ(Wallet().GetCurrencyAmount(Coins()), balance + earned);
}

TEST_F(GameOverScreenStartupTest, TheHeaderAndStatusBarFollowTheEnergyAndTheBackKeyShowsTheMainScreen) {
    Start();
    PlayToGameOver(20);
    auto energy = Service::Get<Economy::IEnergyService>();
    // The expectations follow whether energy is switched on, so the test holds for either setting.
    const bool on = energy && energy->enabled();
    EXPECT_EQ(Service::Get<UI::Menu::StatusBarManager>()->currentStatusBarMode(),
              on ? UI::Menu::StatusBarMode::PopupWithEnergy : UI::Menu::StatusBarMode::None);
    EXPECT_EQ(screen->_headerTransform->anchoredPosition().y, on ? -75.0f : -45.0f);

    Press(Engine::KeyCode::Escape);
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&Ui());
    ASSERT_TRUE(StepUntil([&] { return Ui().currentScreen() == &internal->mainScreen(); }, 300));
    EXPECT_TRUE(game.machine() && dynamic_cast<App::States::AppMenuState*>(game.machine()->currentState()));
}

TEST_F(GameOverScreenStartupTest, GoStartsTheNextRunQuicklyPastTenRunsAndWithoutEnergyOffersEnergy) {
    Start();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    auto energy = Service::Get<Economy::IEnergyService>();
    // The border lies between 10 and 11 runs. Reaching the normal run within 60 frames tells the
    // skipped intro from the normal one.
    struct Row {
        int runs;
        Run::RunIntro intro;
    } rows[] = {{10, Run::RunIntro::Normal}, {11, Run::RunIntro::Skip}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.runs);
        // In the second pass this plays on the run that Go started in the first, as does the call
        // after the loop.
        PlayToGameOver(5);
        auto& stats = save->stats().characterStats();
        const int others = save->stats().totalRuns() - stats.begin()->second.runs;
        stats.begin()->second.runs = row.runs - others;
        ASSERT_EQ(save->stats().totalRuns(), row.runs);
        energy->FillEnergy();
        screen->_goButton->Click();
        // No frame is stepped after the click: the state has to change within the click itself.
        ASSERT_NE(dynamic_cast<App::States::AppRunState*>(game.machine()->currentState()), nullptr)
            << "Go started the run";
        // The skipped intro runs at once; the normal one plays its seconds first.
        EXPECT_EQ(StepUntil([&] { return InNormalRun(); }, 60), row.intro == Run::RunIntro::Skip);
    }

    PlayToGameOver(5);
    // Spends energy until none is left and the call returns false.
    while (energy->TryConsumeEnergy()) {
    }
    screen->_goButton->Click();
    game.Step(30);
    EXPECT_EQ(Ui().currentScreen(), screen.get()) << "the screen stays";
    EXPECT_NE(dynamic_cast<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup*>(Ui().currentPopup()), nullptr);
}

// Needs no started game: the duration depends on the amount alone. It stays at 0.2 s up to 100 and
// at 0.4 s from 1000, and grows evenly between: 550 is halfway, (550 - 100) / 900 = 0.5, which
// gives 0.3 s.
TEST(GameOverScreenCountUp, LastsByTheAmountAddedBetweenItsBounds) {
    GameOverScreen screen;
    struct Row {
        int amount;
        float seconds;
    } rows[] = {{50, 0.2f}, {100, 0.2f}, {550, 0.3f}, {1000, 0.4f}, {5000, 0.4f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.amount);
        EXPECT_FLOAT_EQ(screen.CountUpDuration(row.amount), row.seconds);
    }
}

} // namespace
} // namespace Vellgate::Tests
