// The daily surprise presentation popup drawn on the offscreen GL context
// after the first surprise (coins) was claimed: its title, flavour text,
// the series with the first day checked and the Claim button, with their
// real texts, matching the committed picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "economy/Loot.h"
#include "engine/base/Random.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "online/services/ItemsRestoredPopup.h"
#include "online/services/PromoCodeLootLookup.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/StatsCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace DailySurprisePopupWindow {

using App::Root::Service;

// Holds two picture tests built on the same steps: prepare a returning player, start the flow
// against an offscreen window, reach the main screen, show one popup, then compare its labels and
// its picture. They differ in where the popup's data comes from. The first claims a surprise
// through the live service and hands the result to the popup, while the second fills in a payload
// by hand.
constexpr int Width = 270;
constexpr int Height = 480;

TEST(DailySurprisePopupWindowTest, ThePresentationPopupIsDrawnWithTheClaimedSurprise) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(Width, Height);
    {
        // These stay empty until the callback below builds them on the runtime's loop, and are
        // dropped by hand before the flow goes away.
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("daily-surprise-window");
        // The player has to be prepared before Start; if that fails, the test ends here and
        // doesn't go on with the wrong kind of player.
        ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
        // A fixed seed makes the shared generator's draws repeat, so the picture can be compared
        // between runs.
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        // The tutorial and the run statistics below are set before TryClaim, so the service sees a
        // player who has finished the tutorial and made runs.
        save->onboarding().MarkTutorialCompleted(
            Service::Get<Level::Generation::TutorialProvider>()->primaryTutorialData()->tutorialKey());
        // The map holds a single character with three runs and is moved into the save, so it must
        // not be read afterwards.
        Engine::OrderedMap<std::string, Persistence::Save::StatsCollection> stats;
        stats["CharAria"].runs = 3;
        save->stats().setCharacterStats(std::move(stats));
        // Null means that nothing was claimed, and the popup would have nothing to present. The
        // pointer isn't owned here: the test passes it on and never deletes it.
        const auto* claimed = Service::Get<LiveOps::Progression::IDailySurpriseService>()->TryClaim();
        ASSERT_NE(claimed, nullptr);
        flow.Step(60);
        auto popup = Service::Get<LiveOps::Views::Dailies::DailySurprisePresentationPopup>();
        popup->Show({claimed});
        // Being the current popup isn't enough: it must also have settled together with its bar,
        // or the picture would catch it mid-transition.
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));
        flow.Step(10);

        std::vector<std::string> texts;
        // Empty labels aren't filtered out, so a label without text under this popup would add an
        // entry and fail the comparison.
        for (const auto& label : DrawnLabels())
            if (label.path.find("DailySurprisePresentationPopup") != std::string::npos) texts.push_back(label.text);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into more macro arguments.
        EXPECT_EQ(texts, (std::vector<std::string>{"Coin surprise", "A bag of coins to start the series.", "Day 1",
                                                   "Day 2", "Day 3", "Claim"}));
        Vellgate::Tests::ExpectWindowPicture(*window, Width, Height, "daily_surprise_presentation_popup.png");
        // The pipeline goes first, then the input, while the runtime loop they were built on still
        // exists.
        pipeline.reset();
        input.reset();
    }
    // The screen set up by ConfigureScreen is shared by the whole process, so it is reset for the
    // next test.
    Engine::Screen::ResetForTests();
}

// The items restored popup with two restored rewards: the boxes and the
// button's "Great!", matching the committed picture.
TEST(DailySurprisePopupWindowTest, TheItemsRestoredPopupIsDrawnWithItsRewards) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(Width, Height);
    {
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        // The flow has its own name, different from the one in the test above.
        ViewsFlow flow("items-restored-window");
        ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(60);
        // The lookup turns reward names into the loot parameters that the payload needs, so the
        // test doesn't have to build them itself.
        auto lookup = Service::Get<Online::PromoCodeLootLookup>();
        Online::PromoCodePayload payload;
        // Two entries, 250 coins and 2 keys, become the labels "250" and "2" in this same order.
        // The texts carry the amounts alone, so a wrong reward icon would show up just in the
        // picture.
        payload.lootItems = std::vector<Economy::Loot>{{lookup->Find("coins")->lootParameter, 250},
                                                       {lookup->Find("keys")->lootParameter, 2}};
        auto popup = Service::Get<Online::ItemsRestoredPopup>();
        // The payload goes straight to the popup, so the test covers how rewards are shown and not
        // how they are restored.
        popup->Show(payload);
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));
        // A few more steps after settling, before labels and picture are taken from the same
        // state.
        flow.Step(10);

        std::vector<std::string> texts;
        for (const auto& label : DrawnLabels())
            if (label.path.find("ItemsRestoredPopup") != std::string::npos) texts.push_back(label.text);
        // Labels come in drawing-list order, with the two amounts ahead of the button's text.
        EXPECT_EQ(texts, (std::vector<std::string>{"250", "2", "Great!"}));
        Vellgate::Tests::ExpectWindowPicture(*window, Width, Height, "items_restored_popup.png");
        // Same order as in the first test: both are released before the flow's runtime is
        // destroyed at the end of the block.
        pipeline.reset();
        input.reset();
    }
    Engine::Screen::ResetForTests();
}

} // namespace DailySurprisePopupWindow
} // namespace Vellgate::Tests
