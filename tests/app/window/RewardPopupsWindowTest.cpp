// The drone delivery's loot popup and the bonus event popup on the
// offscreen GL context, on a Saturday of the test backend's sample settings
// (every bonus event runs): the loot popup opened by the drone delivery
// tab's details button, its drawn texts read as the headless game reads
// them, and the hammer event's popup with its first tier claimable,
// matching its committed picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SampleSettings.h"
#include "SourceTree.h"
#include "SuiteBackend.h"
#include "WindowPicture.h"
#include "app/states/AppLoadingStatePayload.h"
#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "liveops/events/IEarnHammersBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"
#include "liveops/views/dailies/DroneDeliveryTab.h"
#include "onboarding/OnboardingSaveKey.h"
#include "test-backend/NtpResponder.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/challenges/BonusEventPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace RewardPopupsWindow {

using App::Root::Service;

constexpr int Width = 270;
constexpr int Height = 480;
const Engine::DateTime NetworkNow(2024, 3, 9, 12, 0, 0, Engine::DateTimeKind::Utc);

std::vector<std::string> TextsUnder(const char* path) {
    std::vector<std::string> texts;
    for (const auto& label : DrawnLabels())
        if (label.path.find(path) != std::string::npos && !label.text.empty()) texts.push_back(label.text);
    return texts;
}

class RewardPopupsWindowTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        SuiteBackendTest::SetUp();
        responder.setTimeSource([] { return static_cast<double>(NetworkNow.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        const std::string body = TestSupport::SampleSettingsOnLocalTime();
        ASSERT_FALSE(body.empty());
        backend->Script("/api/v2/settings", SettingsAnswer(body));
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan()));
    }
    void TearDown() override {
        Engine::TimeZone::Reset();
        responder.Stop();
    }
    static void ExpectPicture(Engine::GameWindow& window, const char* name) {
        Vellgate::Tests::ExpectWindowPicture(window, Width, Height, name);
    }

    Tools::TestBackend::NtpResponder responder;
};

TEST_F(RewardPopupsWindowTest, TheDroneLootPopupAndTheBonusEventPopupAreDrawnWithTheirTexts) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(Width, Height);
    {
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("reward-popups-window");
        auto clock = std::make_shared<Engine::VirtualClock>(NetworkNow, Engine::TimeSpan::FromHours(2));
        flow.harness.UseTestNetwork(backend->httpUrl("/"), responder.port(), clock);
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

        // The loot popup, from the drone delivery tab's details button.
        Service::Get<App::States::AppLoadingStatePayload>()->droneDeliveryData->requiredOnboarding->setCompleted(true);
        auto& dailies = flow.Ui().popups().Get<LiveOps::Views::Dailies::DailiesPopup>("dailiesPopup");
        dailies.Show({2});
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == &dailies && flow.SettledWithItsBar(&dailies); }, 300));
        auto* tab = Engine::SceneObject::FindObjectOfType<LiveOps::Views::Dailies::DroneDeliveryTab>(false);
        ASSERT_NE(tab, nullptr);
        tab->_lootDetailsButton->Click();
        auto& loot = flow.Ui().popups().Get<LiveOps::Views::Dailies::DroneDeliveryLootPopup>("droneDeliveryLootPopup");
        ASSERT_TRUE(
            flow.StepUntil([&] { return flow.Ui().currentPopup() == &loot && flow.SettledWithItsBar(&loot); }, 300));
        flow.Step(10);
        const auto rows = TextsUnder("DroneDeliveryLootPopupCell");
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[rows.size() - 2], "Empty crate");
        EXPECT_EQ(TextsUnder("DroneDeliveryLootPopup(Clone)/Panel/Title"),
                  (std::vector<std::string>{"Today's crates"}));
        // No picture of the list: the grid is drawn from a stream seeded by
        // the trusted time at its roll-over, which this test's clock does not
        // fix to the tick, so its kinds and counts change from run to run.
        // The headless reads above check the list.
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == &dailies; }, 300));
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));

        // The hammer event's popup with its first tier reached.
        auto hammers = std::dynamic_pointer_cast<LiveOps::Events::BonusEvent>(
            Service::Get<LiveOps::Events::IEarnHammersBonusEvent>());
        ASSERT_TRUE(hammers);
        hammers->Debug_AddProgress(hammers->rewards().front().progressRequired());
        auto& popup = flow.Ui().popups().Get<UI::Menu::Challenges::BonusEventPopup>(
            UI::Menu::Challenges::BonusEventPopup::PopupProperty);
        popup.Show({hammers.get()});
        ASSERT_TRUE(
            flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 300));
        flow.Step(10);
        EXPECT_EQ(TextsUnder("BonusEventPopup(Clone)/Panel/Timer/Text"), (std::vector<std::string>{"Ends in"}));
        ExpectPicture(*window, "bonus_event_popup.png");
        pipeline.reset();
        input.reset();
    }
    Engine::Screen::ResetForTests();
}

} // namespace RewardPopupsWindow
} // namespace Vellgate::Tests
