// The normal-run HUD through the real composition root: it follows the
// running run's coins, score and multiplier through their change events,
// and once another screen has replaced it mid-run the run's changes reach
// it no more (nor its hammers).

#include "StartupHarness.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/RunFigureTexts.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Plays one game from its first start to a normal run and compares the HUD's labels with values
// read from the run itself. The primary tutorial is finished and the menu reached again before the
// run starts, so that the run is a normal one. Currency is then added straight to the run's data,
// once with the HUD on screen and once after it is hidden.
TEST(IngameHudStartup, TheHudFollowsTheRunsEventsUntilAScreenChangeHidesIt) {
    StartupHarness game("ingame-hud");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    ASSERT_TRUE(game.FinishPrimaryTutorial());
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto controller = Service::Get<Run::IGameController>();
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    ASSERT_TRUE(game.StepUntil([&game] { return game.inNormalRun(); }, 600));
    auto ui = Service::Get<UI::Core::IUISystem>();
    auto hud = Service::Get<UI::Run::IngameScreen>();
    ASSERT_EQ(ui->currentScreen(), hud.get());
    Run::IRunData* data = controller->runData();
    Economy::CoinParameters* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    ASSERT_TRUE(data && coins);
    const auto& strings = UI::Core::View::strings();
    // The label shows one whole number, the sum of both values with any fraction cut off: 1 and 2
    // would read "x3".
    EXPECT_EQ(hud->_multiplierLabel->text(),
              "x" + std::to_string(static_cast<int>(data->baseScoreMultiplier().value() + data->scoreBoost().value())));

    // Read first because the run may already hold coins; with 3 of them the label must show 12003.
    const int before = data->GetEventVariableForCurrency(*coins).value();
    data->AddCurrency(*coins, 12000);
    EXPECT_EQ(hud->_coinsCollectedLabel->text(), UI::Run::RunFigureTexts::Coins(strings, before + 12000))
        << "at once, not at a later read";
    game.Step(3);
    EXPECT_EQ(hud->_scoreLabel->text(), UI::Run::RunFigureTexts::Score(strings, data->score().value()));

    ui->HideCurrentScreen();
    game.Step();
    // Taken after the hide and one more step, so the comparison below sees only what the later
    // additions change.
    const std::string shown = hud->_coinsCollectedLabel->text();
    data->AddCurrency(*coins, 5);
    Economy::CurrencyParameters* hammers = Service::Get<Economy::CurrencyData>()->hammerParameters();
    ASSERT_TRUE(hammers && hud->_hammerCounter);
    data->AddCurrency(*hammers, 2);
    game.Step(3);
    EXPECT_EQ(hud->_coinsCollectedLabel->text(), shown) << "the hidden HUD no longer follows the run";
    EXPECT_FALSE(hud->_hammerCounter->sceneObject()->activeSelf()) << "nor counts its hammers";
}

} // namespace
} // namespace Vellgate::Tests
