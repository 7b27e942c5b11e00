// The HUD's side counters through the real composition root: the shipped
// normal-run HUD's hammer and token counters stay hidden until the run
// picks some up, then slide in, count up to the run's new totals with
// flying tokens and go again.

#include "StartupHarness.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/HammerParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/TokenCounter.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Takes the game through the tutorial into a normal run, then adds 3 of a currency to the run's
// data for each of two side counters and follows the counter through one showing. The amount
// travels from the run's data to the counter's label, and the counter's object is active only
// while it is shown. Both rows go through the same steps, each with its own currency.
TEST(HudCountersStartup, TheRunsHammersAndTokensCountUpOnTheHudsSideCounters) {
    StartupHarness game("hud-counters");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    ASSERT_TRUE(game.FinishPrimaryTutorial());
    // The menu is awaited a second time, since the run is started from there once the tutorial is
    // done.
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto controller = Service::Get<Run::IGameController>();
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    ASSERT_TRUE(game.StepUntil([&game] { return game.inNormalRun(); }, 600));
    auto hud = Service::Get<UI::Run::IngameScreen>();
    ASSERT_NE(hud->_hammerCounter, nullptr);
    ASSERT_NE(hud->_tokenCounter, nullptr);
    Run::IRunData* data = controller->runData();
    ASSERT_NE(data, nullptr);

    Economy::CurrencyParameters* hammers = Service::Get<Economy::CurrencyData>()->hammerParameters();
    // The token currency depends on the character, so it is taken from the one selected for this
    // run.
    Economy::CurrencyLootParameters* tokenLoot =
        Service::Get<Crew::ICharacterDataService>()->GetSelected().currencyLootParameters();
    ASSERT_TRUE(hammers && tokenLoot && tokenLoot->currencyType());
    struct Row {
        const char* name;
        UI::Run::SideCounter* counter;
        Economy::CurrencyParameters* kind;
    };
    const Row rows[] = {{"hammers", hud->_hammerCounter, hammers},
                        {"the selected character's tokens", hud->_tokenCounter, tokenLoot->currencyType()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::SceneObject* object = row.counter->sceneObject();
        EXPECT_FALSE(object->activeSelf()) << "hidden until a pickup";
        // Read before the pickup, so that the expected total is this amount plus 3, whatever the
        // run already holds.
        const int before = data->GetEventVariableForCurrency(*row.kind).value();
        EXPECT_EQ(row.counter->shownCount(), before) << "the run's amount, taken at the showing";
        data->AddCurrency(*row.kind, 3);
        game.Step();
        EXPECT_TRUE(object->activeSelf());
        Engine::Label* count = row.counter->_pickupNotificationPayload.amountLabel;
        ASSERT_NE(count, nullptr);
        const std::string total = std::to_string(before + 3);
        // The label passes through lower numbers on its way, so the test waits for the final text,
        // for up to 180 steps.
        ASSERT_TRUE(game.StepUntil([&] { return count->text() == total; }, 180)) << "counted up as the tokens land";
        ASSERT_TRUE(game.StepUntil([&] { return !object->activeSelf(); }, 180)) << "and gone again";
    }
}

} // namespace
} // namespace Vellgate::Tests
