// The main screen's play button as the running game has it: presses that
// reach it twice before the state changes (two taps, a tap and the Return
// key in the same frame) start one run and spend one energy; back on the
// menu the button starts a run again. Loaded, the screen stamps the device
// record with the application's version; shown and on every resume it asks
// the online settings to refresh once they are older than their interval.

#include "ViewsFlow.h"
#include "core/injection/Resolver.h"
#include "economy/IEnergyService.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Button.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;

namespace {

TEST(MainScreenStartup, PressesBeforeTheRunStartsStartOneRunAndSpendOneEnergy) {
    ViewsFlow flow("play-latch");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    flow.Step(5);
    // The first run is the tutorial, which spends nothing; the next is not.
    flow.Press(Engine::KeyCode::Return);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InRun(); }, 60));
    ASSERT_TRUE(flow.harness.MarkPrimaryTutorialCompleted());
    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&flow.Ui());
    ASSERT_NE(internal, nullptr);
    UI::Menu::MainScreen& main = internal->mainScreen();
    ASSERT_NE(main._playButton, nullptr);
    auto energy = Service::Get<Economy::IEnergyService>();
    const int full = energy->energyAmount();
    ASSERT_GT(full, 2);
    int pressed = 0;
    Engine::Subscription counted = main.playPressed().Subscribe([&pressed] { ++pressed; });

    main._playButton->Click();
    main._playButton->Click();
    flow.Press(Engine::KeyCode::Return); // the same frame's key
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InRun(); }, 60));
    flow.Step(5);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(energy->energyAmount(), full - 1) << "one run, one energy";

    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    EXPECT_FALSE(main.runStarting()) << "shown again, the button is free";
    main._playButton->Click();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InRun(); }, 60));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(energy->energyAmount(), full - 2);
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
