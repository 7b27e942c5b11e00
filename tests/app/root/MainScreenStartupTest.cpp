// The main screen's play button as the running game has it: presses that
// reach it twice before the state changes (two taps, a tap and the Return
// key in the same frame) start one run and spend one energy; back on the
// menu the button starts a run again. Loaded, the screen stamps the device
// record with the application's version; shown and on every resume it asks
// the online settings to refresh once they are older than their interval.

#include "DrawnLabels.h"
#include "ViewsFlow.h"
#include "app/audio/UIAudioInstance.h"
#include "core/injection/Resolver.h"
#include "economy/IEnergyService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "shop/views/ShopPage.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/TalentsPage.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/run/LeavePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace Vellgate;
using App::Root::Service;
using Tests::DrawnTexts;
using Tests::ViewsFlow;

namespace {

UI::Menu::MainScreen& MainScreenOf(ViewsFlow& flow) {
    return dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
}

// The shipped menu: five pages, the main one at the start, each with its
// button on the bar and its status bar mode.
TEST(MainScreenStartup, TheMenuIsFivePagesOnTheStripOpeningOnTheMainPageWithTheirButtonsAndModes) {
    ViewsFlow flow("main-screen-pages");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    auto bars = Service::Get<UI::Menu::StatusBarManager>();
    struct Row {
        const std::type_info& page;
        const char* button;
        UI::Menu::StatusBarMode mode;
    } rows[] = {
        {typeid(UI::Menu::CrewPage), "CrewPage_NavigationButton", UI::Menu::StatusBarMode::Default},
        {typeid(UI::Menu::TalentsPage), "TalentsPage_NavigationButton",
         UI::Menu::StatusBarMode::DefaultWithTalentPoints},
        {typeid(UI::Menu::MainPage), "MainPage_NavigationButton", UI::Menu::StatusBarMode::Default},
        {typeid(UI::Menu::HideoutPage), "HideoutPage_NavigationButton", UI::Menu::StatusBarMode::Default},
        {typeid(Shop::Views::ShopPage), "ShopPage_NavigationButton", UI::Menu::StatusBarMode::DefaultWithoutShopButton},
    };
    ASSERT_EQ(main.pageCount(), 5);
    ASSERT_EQ(main.navigationButtons().size(), 5u);
    EXPECT_EQ(main.currentPage(), 2);
    EXPECT_EQ(bars->currentStatusBarMode(), UI::Menu::StatusBarMode::Default);
    ASSERT_NE(main.playButton(), nullptr) << "the main page's";
    // The bar is 1080 wide and 200 high: 1080/5 - 120/5 for a button, 120
    // more for the selected one, which also stands 2 higher.
    for (int i = 0; i < 5; ++i) {
        UI::Menu::NavigationButton* button = main.navigationButtons()[static_cast<std::size_t>(i)];
        EXPECT_EQ(typeid(*main.GetPage(i)), rows[i].page) << i;
        EXPECT_EQ(button->sceneObject()->name(), rows[i].button);
        EXPECT_EQ(main.GetPage(i)->isEnabled(), i == 2) << i;
        EXPECT_EQ(button->selected(), i == 2) << i;
        const Engine::RectTransform* rect = Engine::RectTransform::Of(button->sceneObject());
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, i == 2 ? 312.0f : 192.0f) << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, i == 2 ? 102.0f : 100.0f) << i << ": on the 200 high bar";
    }
    // A tap on a button plays the select sound, moves there and takes its
    // page's mode.
    auto* select = dynamic_cast<App::Audio::UIAudioInstance*>(main.selectAudioInstance());
    ASSERT_NE(select, nullptr) << "the select sound is made through the game's audio";
    EXPECT_FALSE(select->isPlaying());
    for (int i : {0, 1, 4, 2}) {
        main.navigationButtons()[static_cast<std::size_t>(i)]->_button->Click();
        EXPECT_TRUE(select->isPlaying()) << i;
        EXPECT_EQ(main.currentPage(), i);
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 120));
        EXPECT_TRUE(main.GetPage(i)->isFocused()) << i;
        EXPECT_TRUE(main.navigationButtons()[static_cast<std::size_t>(i)]->selected()) << i;
        EXPECT_EQ(bars->currentStatusBarMode(), rows[i].mode) << i;
    }
}

// Shown again, the menu opens on the page of the payload's class (any
// instance of it), else on the main page.
TEST(MainScreenStartup, APayloadOpensThePageOfItsClassAndAnyOtherOpensTheStartPage) {
    ViewsFlow flow("main-screen-payload");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    Engine::SceneObject* elsewhere = Engine::RectTransform::Create("Elsewhere");
    const UI::Menu::Page* crew = elsewhere->AddComponent<UI::Menu::CrewPage>();
    const UI::Menu::Page* hideout = elsewhere->AddComponent<UI::Menu::HideoutPage>();
    const UI::Menu::Page* plain = elsewhere->AddComponent<UI::Menu::Page>();
    struct Row {
        const UI::Menu::Page* startingPage;
        int opens;
    } rows[] = {{crew, 0}, {nullptr, 2}, {hideout, 3}, {plain, 2}, {main.GetPage(4), 4}};
    for (const Row& row : rows) {
        flow.Ui().HideCurrentScreen();
        ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == nullptr; }, 120));
        std::vector<int> announced;
        Engine::Subscription changes =
            main.onCurrentPageChanged().Subscribe([&](int page) { announced.push_back(page); });
        main.Show({row.startingPage});
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(3);
        EXPECT_EQ(main.currentStartPage(), row.opens) << row.opens;
        EXPECT_EQ(main.currentPage(), row.opens);
        EXPECT_TRUE(main.GetPage(row.opens)->isFocused());
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.front(), row.opens) << "the showing names the page it opens on";
    }
    main.Show({crew});
    flow.Step(3);
    EXPECT_EQ(main.currentPage(), 4) << "a show of the current screen changes nothing";
    flow.Ui().HideCurrentScreen();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == nullptr; }, 120));
    dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).ShowScreen(&main); // as the menu state shows it
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    EXPECT_EQ(main.currentStartPage(), 2) << "and keeps no payload for the next";
}

// With a required tutorial unfinished the status bar is None on every page;
// once finished, the page's own mode.
TEST(MainScreenStartup, WhileARequiredTutorialIsUnfinishedTheStatusBarIsNone) {
    ViewsFlow flow("main-screen-tutorials");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    auto bars = Service::Get<UI::Menu::StatusBarManager>();
    Level::Generation::TutorialData* primary =
        Service::Get<Level::Generation::TutorialProvider>()->primaryTutorialData();
    ASSERT_NE(primary, nullptr);
    ASSERT_TRUE(primary->tutorialNeeded());
    main._requiredTutorialsForNavigation = {primary};
    for (bool completed : {false, true}) {
        if (completed) {
            ASSERT_TRUE(flow.harness.MarkPrimaryTutorialCompleted());
        }
        flow.Ui().HideCurrentScreen();
        ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == nullptr; }, 120));
        main.Show({main.GetPage(1)});
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(3);
        const auto expected =
            completed ? UI::Menu::StatusBarMode::DefaultWithTalentPoints : UI::Menu::StatusBarMode::None;
        EXPECT_EQ(bars->currentStatusBarMode(), expected) << completed;
    }
    main._requiredTutorialsForNavigation.clear();
}

// Moves the strip to page (through its button) and waits for it to rest.
void GoTo(ViewsFlow& flow, UI::Menu::MainScreen& main, int page) {
    main.navigationButtons()[static_cast<std::size_t>(page)]->_button->Click();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 120));
    ASSERT_EQ(main.currentPage(), page);
}

// Without energy the menu offers it and stays where it is; the tutorial
// run needs none; a started run takes the strip to the start page.
TEST(MainScreenStartup, WithoutEnergyTheOfferShowsAndThePagerStaysWhileATutorialRunStillStarts) {
    ViewsFlow flow("main-screen-energy");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    auto energy = Service::Get<Economy::IEnergyService>();
    while (energy->TryConsumeEnergy()) {
    }
    ASSERT_NO_FATAL_FAILURE(GoTo(flow, main, 1));
    EXPECT_FALSE(main.StartNewRun(false));
    flow.Step(2);
    EXPECT_NE(dynamic_cast<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup*>(flow.Ui().currentPopup()), nullptr);
    EXPECT_EQ(main.currentPage(), 1) << "the pager stays";
    EXPECT_FALSE(flow.InRun());
    flow.Ui().CloseCurrentPopup();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 120));
    EXPECT_TRUE(main.StartNewRun(true)) << "the tutorial run at 0 energy";
    EXPECT_EQ(energy->energyAmount(), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 120));
    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(3);
    EXPECT_EQ(main.currentPage(), 2) << "back from the run on the start page";
}

// A press refused for want of energy leaves the menu to the offer: the
// status bar switches to the offer's small bar with its energy, and back
// to the main page's big bar when the offer closes. A press within the
// block after that focus starts nothing and leaves the bar alone.
TEST(MainScreenStartup, ARefusedPressHandsTheStatusBarToTheOfferAndBackToThePage) {
    ViewsFlow flow("main-screen-refused-bar");
    ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    auto bars = Service::Get<UI::Menu::StatusBarManager>();
    auto energy = Service::Get<Economy::IEnergyService>();
    while (energy->TryConsumeEnergy()) {
    }
    auto offer = Service::Get<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>();
    auto barIs = [&](UI::Menu::StatusBarMode mode, UI::Menu::StatusBar* bar) {
        return bars->currentStatusBarMode() == mode && bars->currentStatusBar() == bar && !bars->isAnimating();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        flow.Press(Engine::KeyCode::Return);
        ASSERT_TRUE(flow.StepUntil([&] { return flow.SettledWithItsBar(offer.get()); }, 300)) << attempt;
        EXPECT_FALSE(flow.InRun()) << attempt;
        EXPECT_TRUE(barIs(UI::Menu::StatusBarMode::PopupWithEnergy, bars->_statusBarSmall)) << attempt;
        ASSERT_NE(bars->_statusBarSmall->energyContainer(), nullptr);
        EXPECT_TRUE(bars->_statusBarSmall->energyContainer()->activeInHierarchy()) << attempt;
        EXPECT_FALSE(bars->_statusBarBig->sceneObject()->activeSelf()) << attempt;
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return main.hasFocus() && main.GetPage<UI::Menu::MainPage>()->playButtonDisabled(); }, 120));
        flow.Press(Engine::KeyCode::Return); // inside the block after the focus
        EXPECT_EQ(flow.Ui().currentPopup(), nullptr) << attempt;
        ASSERT_TRUE(flow.StepUntil([&] { return flow.MainPageSettled() && !bars->isAnimating(); }, 300)) << attempt;
        EXPECT_TRUE(barIs(UI::Menu::StatusBarMode::Default, bars->_statusBarBig)) << attempt;
        EXPECT_FALSE(main.runStarting()) << attempt;
    }
}

// The back key goes to the start page, then asks whether to quit: staying
// (the back key again) keeps the game, leaving quits it.
TEST(MainScreenStartup, TheBackKeyLeadsToTheStartPageThenAsksToQuitAndLeavingQuits) {
    ViewsFlow flow("main-screen-quit");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    auto leave = Service::Get<UI::Run::LeavePopup>();
    ASSERT_NO_FATAL_FAILURE(GoTo(flow, main, 3));
    flow.Press(Engine::KeyCode::Escape);
    ASSERT_TRUE(flow.StepUntil(
        [&] { return main._screenHorizontalScroll->settled() && !main._screenHorizontalScroll->moving(); }, 120));
    EXPECT_EQ(main.currentPage(), 2);
    EXPECT_EQ(flow.Ui().currentPopup(), nullptr) << "no prompt off the start page";
    for (bool leaving : {false, true}) {
        flow.Press(Engine::KeyCode::Escape);
        ASSERT_TRUE(flow.StepUntil([&] { return ViewsFlow::Settled(leave.get()); }, 120)) << leaving;
        std::vector<std::string> texts = DrawnTexts();
        texts.resize(std::min<std::size_t>(texts.size(), 4));
        EXPECT_EQ(texts, (std::vector<std::string>{"Leaving?", "Do you want to close the game?", "Stay", "Quit"}));
        if (leaving) leave->_leaveButton->Click();
        else flow.Press(Engine::KeyCode::Escape);
        ASSERT_TRUE(flow.StepUntil([&] { return !leave->sceneObject()->activeInHierarchy(); }, 120)) << leaving;
        // The popup may hide within the click; a quit asked for then is
        // done at the end of the next frame.
        flow.Step(1);
        EXPECT_EQ(Engine::FrameLoop::active()->hasQuit(), leaving) << "once hidden";
        if (!leaving) {
            ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 120));
        }
    }
}

TEST(MainScreenStartup, PressesBeforeTheRunStartsStartOneRunAndSpendOneEnergy) {
    ViewsFlow flow("play-latch");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    // The first run is the tutorial, which spends nothing; the next is not.
    flow.Press(Engine::KeyCode::Return);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 120));
    ASSERT_TRUE(flow.harness.MarkPrimaryTutorialCompleted());
    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&flow.Ui());
    ASSERT_NE(internal, nullptr);
    UI::Menu::MainScreen& main = internal->mainScreen();
    ASSERT_NE(main.playButton(), nullptr);
    auto energy = Service::Get<Economy::IEnergyService>();
    const int full = energy->energyAmount();
    ASSERT_GT(full, 2);
    int pressed = 0;
    Engine::Subscription counted = main.playPressed().Subscribe([&pressed] { ++pressed; });

    main.playButton()->Click();
    main.playButton()->Click();
    flow.Press(Engine::KeyCode::Return); // the same frame's key
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 120));
    flow.Step(5);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(energy->energyAmount(), full - 1) << "one run, one energy";

    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    EXPECT_FALSE(main.runStarting()) << "shown again, the button is free";
    main.playButton()->Click();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 120));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(energy->energyAmount(), full - 2);
}

// A run stopped while the navigation bar was still sliding out (the main
// screen never hid) leaves the menu as it was: the bar back, the status bar
// in the page's mode and the play button free to start the next run.
TEST(MainScreenStartup, ARunStoppedDuringTheBarsSlideLeavesThePlayButtonFree) {
    ViewsFlow flow("play-latch-slide");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    UI::Menu::MainScreen& main = MainScreenOf(flow);
    auto bars = Service::Get<UI::Menu::StatusBarManager>();
    for (int attempt = 0; attempt < 2; ++attempt) {
        main.playButton()->Click();
        ASSERT_TRUE(flow.InRun()) << attempt;
        flow.Step(3); // part of the 0.5 s slide
        ASSERT_EQ(flow.Ui().currentScreen(), &main) << "still sliding";
        Service::Get<Run::IGameController>()->StopRun();
        ASSERT_TRUE(flow.StepUntil([&flow] { return !flow.InRun(); }, 120));
        flow.Step(60);
        EXPECT_FALSE(main.runStarting()) << attempt;
        EXPECT_TRUE(main.navigationActive()) << attempt;
        EXPECT_TRUE(main.isNavigationBarVisible()) << attempt;
        EXPECT_FALSE(main.mainPageButtonsHidden()) << attempt;
        EXPECT_EQ(bars->currentStatusBarMode(), UI::Menu::StatusBarMode::Default) << attempt;
    }
    main.playButton()->Click();
    EXPECT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 300)) << "the next press starts a run";
}

// The UI root's brief poster is the bound one: a brief is drawn with its
// text and gone after its two seconds.
TEST(MainScreenStartup, TheBriefPosterIsTheUIRootsAndABriefIsDrawnThenGoes) {
    ViewsFlow flow("briefs");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto poster = Service::Get<UI::Menu::IBriefPoster>();
    auto contains = [](const std::string& text) {
        const std::vector<std::string> texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    poster->ShowBrief("Hammers missing", 1, std::nullopt, std::nullopt);
    flow.Step(2);
    EXPECT_TRUE(contains("Hammers missing"));
    flow.Step(150);
    EXPECT_FALSE(contains("Hammers missing")) << "gone after 2 s";
}

// Settings of a given age that count the downloads asked of them.
class AgedSettings final : public Online::IOnlineSettings<Online::SettingsData> {
public:
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return false; }
    std::optional<Engine::TimeSpan> age() const override { return ageNow; }
    bool isExpired() const override { return true; }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const Online::SettingsData& data() const override { return record; }
    Engine::RoutineHandle DownloadIfExpiredAsync() override {
        ++asked;
        return {};
    }
    Engine::RoutineHandle DownloadAsync() override { return DownloadIfExpiredAsync(); }
    Engine::RoutineHandle DownloadSetsAsync(Online::OnlineSettingsDownloadSetsCompleteHandler) override { return {}; }
    std::optional<Engine::TimeSpan> ageNow;
    Online::SettingsData record;
    int asked = 0;

private:
    Engine::Event<> _downloaded;
    Parameters _parameters;
};

TEST(MainScreenStartup, LoadedItStampsTheDeviceRecordAndShownOrResumedItRefreshesSettingsPastTheirInterval) {
    Tests::StartupHarness game("main-screen-sources");
    auto settings = std::make_shared<AgedSettings>();
    game.settings.offline = false; // an offline session refreshes nothing
    game.settings.adjustBindings = [settings](Core::Injection::Resolver& r) {
        r.Unbind<Online::IOnlineSettings<Online::SettingsData>>();
        r.Constant<Online::IOnlineSettings<Online::SettingsData>>(settings)
            .Resolves<Online::IOnlineSettings<Online::SettingsData>>();
    };
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(5);

    const Persistence::Save::DeviceData& device = Service::Get<Persistence::Save::ISaveGame>()->device();
    EXPECT_EQ(device.currentVersion, game.settings.applicationVersion);
    EXPECT_EQ(device.initialVersionInstalled, game.settings.applicationVersion);
    EXPECT_NE(device.initialInstallDate, Engine::DateTime::MinValue);
    EXPECT_EQ(device.previousVersion, "Unknown") << "a first start is no update";

    EXPECT_EQ(settings->asked, 2) << "the start-up download and the shown menu's (the settings have no age)";

    // The interval is clamped to 60 .. 86400 s; no age is always asked.
    struct Case {
        float refreshSeconds;
        std::optional<double> ageSeconds;
        bool asks;
    } cases[] = {
        {10.0f, std::nullopt, true}, {10.0f, 59.0, false},       {10.0f, 60.0, true},
        {100000.0f, 86399.0, false}, {100000.0f, 86400.0, true}, {3600.0f, 3599.0, false},
    };
    for (const Case& c : cases) {
        settings->record.refreshSeconds = c.refreshSeconds;
        settings->ageNow = c.ageSeconds ? std::optional(Engine::TimeSpan::FromSeconds(*c.ageSeconds)) : std::nullopt;
        const int before = settings->asked;
        Engine::FrameLoop::active()->PostPause(true);
        game.Step();
        EXPECT_EQ(settings->asked, before) << "a pause asks nothing";
        Engine::FrameLoop::active()->PostPause(false);
        game.Step();
        EXPECT_EQ(settings->asked - before, c.asks ? 1 : 0)
            << c.refreshSeconds << " s, age " << (c.ageSeconds ? *c.ageSeconds : -1.0);
    }
}

} // namespace
