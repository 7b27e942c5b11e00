// The bonus-XP weekend's popup drawn on the offscreen GL context, against
// the test backend's sample settings on a Saturday of their weekend: its
// title, description, "+50%" and the countdown to Monday 00:00 (the device
// in UTC), with their real text, matching the committed picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SampleSettings.h"
#include "SourceTree.h"
#include "SuiteBackend.h"
#include "WindowPicture.h"
#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "test-backend/NtpResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace BonusXpWeekendPopupWindow {

using App::Root::Service;

// Pins down everything the popup's countdown depends on, then plays the real game up to its menu
// and opens the popup there. The fixture fixes the network time, the settings answer and the time
// zone before the test body starts the game. The test hooks the window, input and pipeline onto
// the game's loop during start-up, waits for the popup to settle, and checks its label texts and
// its picture.
constexpr int Width = 270;
constexpr int Height = 480;
// A Saturday of the sample's weekly weekend.
const Engine::DateTime NetworkNow(2024, 3, 9, 12, 0, 0, Engine::DateTimeKind::Utc);

class BonusXpWeekendPopupWindowTest : public SuiteBackendTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the backend scripted below belongs to it.
        SuiteBackendTest::SetUp();
        // Milliseconds are divided down to the seconds the responder expects. The source returns
        // the same instant on each query, and is set before Start so no other time is served.
        responder.setTimeSource([] { return static_cast<double>(NetworkNow.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        const std::string body = TestSupport::SampleSettingsOnLocalTime();
        ASSERT_FALSE(body.empty());
        backend->Script("/api/v2/settings", SettingsAnswer(body));
        // A zero offset makes local time UTC, so Monday 00:00 falls at the same instant on any
        // machine.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan()));
    }
    void TearDown() override {
        Engine::TimeZone::Reset();
        responder.Stop();
    }

    Tools::TestBackend::NtpResponder responder;
};

TEST_F(BonusXpWeekendPopupWindowTest, ThePopupIsDrawnWithTheBonusAndItsCountdown) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(Width, Height);
    {
        // Declared outside the flow because the callback below fills them during start-up, when
        // the loop they need exists.
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("bonus-weekend-window");
        flow.harness.UseTestNetwork(backend->httpUrl("/"), responder.port(),
                                    std::make_shared<Engine::VirtualClock>(NetworkNow, Engine::TimeSpan::FromHours(2)));
        ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
        // Seeded after the player is prepared, so random numbers used up by that step cannot shift
        // the ones drawn in the tested run.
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
        auto popup = Service::Get<LiveOps::Views::BonusXpWeekendPopup>();
        popup->Show();
        // Being the current popup is not enough: the picture has to wait until the popup and its
        // bar have stopped moving.
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));
        flow.Step(10);

        std::vector<std::string> texts;
        for (const auto& label : DrawnLabels())
            if (label.path.find("BonusXpWeekendPopup") != std::string::npos) texts.push_back(label.text);
        // Saturday 12:00 to Monday 00:00 is 36 hours, or 1d 12h. Start-up has already used a
        // little of that, so the whole hours left read 1d 11h.
        EXPECT_EQ(texts, (std::vector<std::string>{"Bonus XP Weekend", "Every run this weekend earns extra season XP",
                                                   "+50%", "Ends in 1d 11h"}));
        Vellgate::Tests::ExpectWindowPicture(*window, Width, Height, "bonus_xp_weekend_popup.png");
        // Both are tied to the loop owned by the flow's runtime. As they were declared before the
        // flow they would outlive it, so they are released here while the loop still exists.
        pipeline.reset();
        input.reset();
    }
    Engine::Screen::ResetForTests();
}

} // namespace BonusXpWeekendPopupWindow
} // namespace Vellgate::Tests
