// The dailies popup drawn on the offscreen GL context on a fixed network
// time (Wednesday 6 May 2026, 15:20, the device in UTC): the daily gift
// tab with its seven cards, the daily goals tab with its goals and reward
// row, and the drone delivery tab with its crates and hammer count, each
// with its real texts and countdown, matching the committed pictures.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/SettableNetworkClock.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "app/states/AppLoadingStatePayload.h"
#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DroneDeliveryTab.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/TabPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace DailiesPopupWindow {

using App::Root::Service;
using LiveOps::Views::Dailies::DailiesPopup;

// Runs one parameterized test for each tab case. It pins zone, network clock and random seed,
// starts the game flow against an offscreen window, opens the popup on the case's tab, and waits
// for it to settle. Then it compares the page's drawn labels and the window's picture with what
// the case expects. The window is created outside the flow's block and so outlives the runtime,
// input and pipeline that use it.
constexpr int Width = 270;
constexpr int Height = 480;

// One tab's expectations. The name ends up in both the flow's name and the test's name, so it has
// to be unique and made of letters, digits or underscores, as GoogleTest demands. The texts are
// compared as a whole list, so their order and repeats count.
struct TabCase {
    const char* name;
    int tab;
    const char* reference;
    std::vector<std::string> texts;
};

class DailiesPopupWindowTest : public testing::TestWithParam<TabCase> {};

TEST_P(DailiesPopupWindowTest, TheTabIsDrawnWithItsTextsAndCountdown) {
    const TabCase& c = GetParam();
    // With a zero offset, local midnight is also UTC midnight, so the countdowns don't depend on
    // the zone of the machine running the test.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(Width, Height);
    {
        // Declared outside the callback that fills them, so that they outlive it and can be
        // dropped by hand at the end of the block.
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow(std::string("dailies-window-") + c.name);
        // The countdown runs to midnight: from 15:20 to 24:00 leaves the 8h 40m in all three
        // cases. The date matters too, since the gift tab's Claim belongs to the Wednesday card.
        SettableNetworkClock::BindInstead(
            flow.harness.settings,
            std::make_shared<SettableNetworkClock>(Engine::DateTime(2026, 5, 6, 15, 20, 0, Engine::DateTimeKind::Utc)));
        // What is drawn from the shared generator now repeats from run to run, which a fixed
        // picture and fixed texts need.
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        // Set before Start, which is when the flow gets to use it. It captures the locals by
        // reference.
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        // Waits have a step limit, so a flow that stalls fails the test instead of hanging it.
        ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        // The drone delivery names an onboarding it requires. It is marked complete by hand before
        // the popup opens, in all three cases.
        Service::Get<App::States::AppLoadingStatePayload>()->droneDeliveryData->requiredOnboarding->setCompleted(true);
        auto popup = Service::Get<DailiesPopup>();
        popup->Show({c.tab});
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));
        ASSERT_EQ(popup->activeTabIndex(), c.tab);
        flow.Step(90); // the card-in animation and the layouts settle
        // The drone tab's first showing reveals its crates with input blocked.
        auto* drone = dynamic_cast<LiveOps::Views::Dailies::DroneDeliveryTab*>(popup->TabAt(c.tab));
        // On the gift and goals tabs the cast gives null and the condition holds at once; the
        // drone tab alone waits for its input to be released.
        ASSERT_TRUE(flow.StepUntil([drone] { return !drone || !drone->inputBlocked(); }, 300));

        std::vector<std::string> texts;
        // Labels are picked by the page object's name in their path, which leaves out the screen
        // behind the popup and labels outside this page.
        const std::string page = popup->TabAt(c.tab)->sceneObject()->name();
        for (const auto& label : DrawnLabels())
            if (label.path.find(page) != std::string::npos && !label.text.empty()) texts.push_back(label.text);
        // An EXPECT, so the picture is still compared when the texts differ.
        EXPECT_EQ(texts, c.texts);
        Vellgate::Tests::ExpectWindowPicture(*window, Width, Height, c.reference);
        // Both were built on the runtime's loop, so they go while the flow that owns it is still
        // alive, in the reverse of the order they were made.
        pipeline.reset();
        input.reset();
    }
    // Screen and time zone are process-wide, so they are put back for the tests that follow.
    Engine::Screen::ResetForTests();
    Engine::TimeZone::Reset();
}

// The last argument turns the case's name into the test's suffix, such as
// Tabs/DailiesPopupWindowTest.TheTabIsDrawnWithItsTextsAndCountdown/Gift. In the goals list, "Open
// the game" is followed by Claim instead of a progress count, as starting the flow has already met
// that goal.
INSTANTIATE_TEST_SUITE_P(
    Tabs, DailiesPopupWindowTest,
    testing::Values(TabCase{"Gift",
                            DailiesPopup::DailyGiftIndex,
                            "dailies_gift_tab.png",
                            {"Daily gift", "Next gift in", "8h 40m", "Monday", "200", "Tuesday", "250", "Wednesday",
                             "300", "Claim", "Thursday", "350", "Friday", "400", "Saturday", "500", "Sunday", "25"}},
                    TabCase{"Goals",
                            DailiesPopup::DailyGoalsIndex,
                            "dailies_goals_tab.png",
                            {"Daily goals",
                             "New goals in 8h 40m",
                             "5",
                             "10",
                             "15",
                             "0/3",
                             "Open the game",
                             "Claim",
                             "Pick up 3 hammers",
                             "0/3",
                             "Complete micro missions: 3",
                             "0/3",
                             "Pass 2 milestones in runs",
                             "0/2",
                             "Run 1000m with Aria",
                             "0/1000",
                             "Claim the daily gift",
                             "0/1",
                             "Open vaults: 1",
                             "0/1",
                             "Start hacking vaults: 1",
                             "0/1",
                             "Start hideout missions: 1",
                             "0/1",
                             "Collect journey rewards: 1",
                             "0/1",
                             "Level up crew members: 1",
                             "0/1",
                             "Level up robots: 1",
                             "0/1",
                             "Build robots: 1",
                             "0/1"}},
                    TabCase{"Drone",
                            DailiesPopup::DroneDeliveryIndex,
                            "dailies_drone_tab.png",
                            {"Drone delivery", "New crates in", "8h 40m", "Tap a crate to open it", "1", "Hammers"}}),
    [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

} // namespace DailiesPopupWindow
} // namespace Vellgate::Tests
