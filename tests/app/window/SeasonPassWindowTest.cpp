// The season pass on the offscreen GL context, against a served season on
// the test backend's network time: the main screen with the season pass
// button, the open season pass popup (tiers, progress, header; scrolled to
// its end, the last tier, the bonus header and the bank cell), the premium
// popup with its two prices and, after the season's end, the expired payout
// popup, each matching its committed picture; the drawn row labels, prices,
// progress text and the button's face read as the headless game reads
// them.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "SuiteBackend.h"
#include "WindowPicture.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "liveops/views/PremiumButtonCurrency.h"
#include "liveops/views/PremiumButtonIAP.h"
#include "liveops/views/SeasonBankRewardCell.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassMainScreenButton.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassPopupOnboarding.h"
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"
#include "liveops/views/SeasonPassTierCell.h"
#include "onboarding/OnboardingSaveKey.h"
#include "test-backend/NtpResponder.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace SeasonPassWindow {

using App::Root::Service;

// The window, the configured screen and the picture comparison all take these two values, so they
// must change together, along with the committed pictures.
constexpr int Width = 270;
constexpr int Height = 480;
// This moment feeds both the NTP responder and the game's virtual clock. From 6 May 12:00 to the
// season's end on 29 May 00:00 is 22 days and 12 hours, which the labels show as "22d"; moving
// either date changes the expected texts.
const Engine::DateTime NetworkNow(2026, 5, 6, 12, 0, 0, Engine::DateTimeKind::Utc);
// One season with one schedule, whose range contains NetworkNow, so the game has a current season
// to show.
const char* const SeasonSettings = R"({"result": {"seasonPassSeasons": [{"city": "Tokyo",
    "schedules": [{"start": "2026-05-01T00:00:00Z", "end": "2026-05-29T00:00:00Z"}]}]}})";

// Collects the non-empty drawn texts whose object path contains the given fragment, in the order
// DrawnLabels yields them. It is a plain substring match: a short fragment can gather labels from
// several objects, and repeated texts are kept, so callers compare the whole list.
std::vector<std::string> TextsUnder(const char* path) {
    std::vector<std::string> texts;
    for (const auto& label : DrawnLabels())
        if (label.path.find(path) != std::string::npos && !label.text.empty()) texts.push_back(label.text);
    return texts;
}

// The fixture gives the game a scripted settings answer, a time server and a fixed local time
// zone. The test body itself opens the window and starts the game.
class SeasonPassWindowTest : public SuiteBackendTest {
protected:
    // The base SetUp runs first, before the backend is scripted. The settings answer has to be in
    // place before the test body starts the game against this backend.
    void SetUp() override {
        SuiteBackendTest::SetUp();
        // The responder wants seconds, so the milliseconds are divided as a double and keep their
        // fraction. The lambda reads the member at each call rather than a copy taken here.
        responder.setTimeSource([this] { return static_cast<double>(now.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        backend->Script("/api/v2/settings", SettingsAnswer(SeasonSettings));
        // A zero offset makes local time equal UTC, so the results do not depend on the machine's
        // own zone. The setting is shared by the process, which is why TearDown resets it.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan()));
    }
    void TearDown() override {
        Engine::TimeZone::Reset();
        responder.Stop();
    }
    static void ExpectPicture(Engine::GameWindow& window, const char* name) {
        Vellgate::Tests::ExpectWindowPicture(window, Width, Height, name);
    }

    // Declared before the responder, whose time source reads it: members are destroyed in reverse
    // order, so this value outlives the responder.
    Engine::DateTime now = NetworkNow;
    Tools::TestBackend::NtpResponder responder;
};

TEST_F(SeasonPassWindowTest, TheButtonThePopupAndTheExpiredPayoutAreDrawnWithTheirTexts) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(Width, Height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(Width, Height);
    {
        // These two are declared before flow and would therefore outlive it, although both are
        // built on its loop. That is why the end of the block resets them by hand.
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("seasonpass-window");
        auto clock = std::make_shared<Engine::VirtualClock>(NetworkNow, Engine::TimeSpan::FromHours(2));
        // The test network and clock are installed before the player is prepared and the game
        // started, so the run uses them from its beginning.
        flow.harness.UseTestNetwork(backend->httpUrl("/"), responder.port(), clock);
        ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        // The callback is set before Start because it needs the loop of the flow's runtime. Its
        // captures are references to locals declared outside or earlier in the block, so they are
        // still there whenever flow calls it.
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));

        auto pass = Service::Get<LiveOps::Progression::ISeasonPassService>();
        auto payload = Service::Get<App::States::AppLoadingStatePayload>();
        // The season pass is unlocked, its intro marked as seen and its onboarding as completed
        // before the popup is shown, so the pictures are taken with these first-time steps
        // recorded as done.
        Service::Get<Economy::IUnlockService>()->Unlock(*payload->seasonPassParameters->unlock());
        pass->SetCurrentSeasonIntroSeen(true);
        auto& popup = flow.Ui().popups().Get<LiveOps::Views::SeasonPassPopup>("seasonPassPopup");
        popup._onboarding->_onboardingSaveKey->setCompleted(true);
        // A copy of the first reward on the free track is claimed, and 60 XP is then added. That
        // stays under the 100 the first tier asks for, so the checks below expect the progress
        // face and "60/100" instead of a claim.
        LiveOps::Progression::SeasonPassReward first = pass->GetCurrentSeasonInfo()->seasonTracks().first.front();
        ASSERT_TRUE(pass->TryClaimReward(first));
        pass->AccumulateXp(60, 1.0f, "Test");
        // The main page re-reads its buttons when it regains the focus.
        auto* settings = dynamic_cast<UI::Core::Popup*>(flow.Ui().popups().TryGetBound("settingsPopup"));
        settings->Show();
        ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == settings; }, 300));
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(60);
        auto* screen = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        // The lookup relies on the season pass button being the first of the main page's centre
        // buttons; reordering them breaks the cast.
        auto* button = dynamic_cast<LiveOps::Views::SeasonPassMainScreenButton*>(
            screen->GetPage<UI::Menu::MainPage>()->_centerButtons[0]);
        ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
        EXPECT_FALSE(button->claimFaceShown()) << "60 XP of 100: the progress face";
        EXPECT_EQ(TextsUnder("SeasonPassButton"), (std::vector<std::string>{"Season Pass", "Season ends in 22d"}));
        ExpectPicture(*window, "season_pass_button.png");

        popup.Show(LiveOps::Views::SeasonPassPopup::Payload{});
        // The wait asks for the popup to be in front and settled, so that the reads and the
        // picture do not catch it while it is still opening.
        ASSERT_TRUE(
            flow.StepUntil([&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 300));
        flow.Step(10);
        // The tier cells are read in their own order: eleven rows, the first with an empty label
        // and then 1 to 10. A missing, added or reordered tier fails the comparison.
        std::vector<std::string> rows;
        for (const auto* cell : popup.tiers())
            rows.push_back(cell->_tierLabel->text());
        EXPECT_EQ(rows, (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        EXPECT_EQ(popup._progressLabel->text(), "60/100");
        // Scrolled to the next tier, the header sits at its upper limit.
        EXPECT_FLOAT_EQ(popup.headerMovementValue(), popup._headerUpperLimit);
        // The slashes on both sides limit the match to labels below an object named exactly
        // "Header", leaving out objects that merely have the word in their name.
        EXPECT_EQ(TextsUnder("/Header/"),
                  (std::vector<std::string>{"Season Pass", "Season ends in 22d", "60/100", "1"}));
        ExpectPicture(*window, "season_pass_popup.png");
        // Scrolled to the end: the last tier row, the bonus header and the
        // bank, locked while tiers are left, with its lock (no premium).
        popup._tracksScrollRect->setNormalizedPosition({0.0f, 0.0f});
        flow.Step(10);
        // The bank cell is fetched only after the scroll and the steps that follow it, and is
        // checked for null before its states are read.
        const LiveOps::Views::SeasonBankRewardCell* bank = popup.coinVault();
        ASSERT_NE(bank, nullptr);
        EXPECT_TRUE(bank->_lockedState->activeSelf());
        EXPECT_TRUE(bank->_lockIcon->activeSelf());
        EXPECT_EQ(TextsUnder("SeasonBank"), (std::vector<std::string>{"Season bank", "0", "Up to 2500"}));
        EXPECT_EQ(TextsUnder("Bonus"), (std::vector<std::string>{"Bonus tiers"}));
        ExpectPicture(*window, "season_pass_bank_row.png");

        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));

        // The payout popup as the button opens it after a season's end, here
        // with two of the season's coin rewards, merged into one line.
        auto& payout =
            flow.Ui().popups().Get<LiveOps::Views::SeasonPassExpiredPayoutPopup>("seasonPassExpiredPayoutPopup");
        // The season is still running at this point: the clock is not moved, and the popup is
        // handed its rewards directly. The track is copied, and its entries at indexes 1 and 4
        // make up the payload.
        const auto freeTrack = pass->GetCurrentSeasonInfo()->seasonTracks().first;
        payout.Show(LiveOps::Views::SeasonPassExpiredPayoutPopup::Payload{{freeTrack[1], freeTrack[4]}});
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == &payout && flow.SettledWithItsBar(&payout); }, 300));
        flow.Step(10);
        // Exactly two strings, one name and one amount, show that both rewards were merged into a
        // single line with the sum of 600; two separate lines would give a longer list.
        EXPECT_EQ(TextsUnder("SeasonPassExpiredPayoutPopupCell"), (std::vector<std::string>{"Coins", "600"}));
        EXPECT_EQ(TextsUnder("SeasonPassExpiredPayoutPopup(Clone)/Panel/Title"),
                  (std::vector<std::string>{"Season over"}));
        ExpectPicture(*window, "season_pass_expired_payout.png");
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));

        // The premium popup as the season pass popup's "Get it" opens it.
        auto& premium =
            flow.Ui().popups().Get<LiveOps::Views::SeasonPassPurchasePremiumPopup>("seasonPassPurchasePremiumPopup");
        // The last argument is a callback that does nothing, as this test does not buy the premium
        // pass.
        premium.Show(LiveOps::Views::SeasonPassPurchasePremiumPopup::Payload(pass->GetCurrentSeasonInfo(),
                                                                             pass->currencyPriceForPremium(), [] {}));
        ASSERT_TRUE(
            flow.StepUntil([&] { return flow.Ui().currentPopup() == &premium && ViewsFlow::Settled(&premium); }, 300));
        flow.Step(10);
        // The label is compared with the price the service reports, while the list below also
        // fixes it as "250". A changed price therefore fails only the second check, and a label
        // out of step with the service fails this one.
        EXPECT_EQ(premium._currency->_text->text(), std::to_string(pass->currencyPriceForPremium().count()));
        // 100 keys of 250: the keys price in the unavailable look; no store
        // in this game, so no store price.
        EXPECT_FALSE(premium._currency->canAfford());
        EXPECT_EQ(
            TextsUnder("SeasonPassPurchasePremiumPopup"),
            (std::vector<std::string>{"Get the Gold Pass", "Season ends in 22d", "Night Epic", "Gold Pass bonuses",
                                      "Unlock every premium reward of the season", "Earn more season XP in every run",
                                      "Fill the season bank with keys", "250", "Price unknown"}));
        ExpectPicture(*window, "season_pass_premium_popup.png");
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        // Both are released while flow and its loop still exist. The window is declared outside
        // the block, so the backend and the input source they point to outlast them as well.
        pipeline.reset();
        input.reset();
    }
    // The shared screen state is reset only after the block has ended and the game is gone.
    Engine::Screen::ResetForTests();
}

} // namespace SeasonPassWindow
} // namespace Vellgate::Tests
