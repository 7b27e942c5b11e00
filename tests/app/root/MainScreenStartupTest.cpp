// The main screen's play button as the running game has it: presses that
// reach it twice before the state changes (two taps, a tap and the Return
// key in the same frame) start one run and spend one energy; back on the
// menu the button starts a run again.

#include "ViewsFlow.h"
#include "economy/IEnergyService.h"
#include "engine/ui/Button.h"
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

} // namespace
