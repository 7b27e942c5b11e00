// Two reward views as the running game has them, through the app's root
// against the test backend's sample settings (a Saturday: every bonus
// event runs): the bonus event popup from its registry entry, for the
// hammer event with its first tier reached (seven cards, the countdown,
// a tier tapped twice paid once and celebrated on the overlay behind the
// touch blocker), and the drone delivery's loot popup from the dailies
// popup's details button (one row per kind, the empty crates last).

#include "SampleSettings.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/platform/VirtualClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/events/IEarnHammersBonusEvent.h"
#include "liveops/services/events/BonusEvent.h"
#include "liveops/services/events/BonusEventReward.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/services/progression/DroneDeliveryManager.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"
#include "liveops/views/dailies/DroneDeliveryLootPopupCell.h"
#include "liveops/views/dailies/DroneDeliveryTab.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "test-backend/NtpResponder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/challenges/BonusEventPopup.h"
#include "ui/menu/challenges/BonusEventRewardCard.h"
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace BonusEventPopupStartup {

using App::Root::Service;
using LiveOps::Events::BonusEventRewardState;
using UI::Menu::Challenges::BonusEventPopup;

// One instant feeds both the NTP responder and the game's virtual clock, so network time and
// device time start from the same moment.
const Engine::DateTime NetworkNow(2024, 3, 9, 12, 0, 0, Engine::DateTimeKind::Utc);

// Brings the game up to a main screen that accepts input, so each test starts at the point where a
// popup can be shown.
class BonusEventPopupStartupTest : public SuiteBackendTest {
protected:
    // The time source, the responder and the scripted settings answer all have to be in place
    // before flow.Start, because the game reads them while it loads.
    void SetUp() override {
        SuiteBackendTest::SetUp();
        // The responder takes seconds as a double, hence the division of the milliseconds by 1000.
        responder.setTimeSource([] { return static_cast<double>(NetworkNow.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        const std::string body = TestSupport::SampleSettingsOnLocalTime();
        ASSERT_FALSE(body.empty());
        backend->Script("/api/v2/settings", SettingsAnswer(body));
        flow.harness.UseTestNetwork(backend->httpUrl("/"), responder.port(),
                                    std::make_shared<Engine::VirtualClock>(NetworkNow, Engine::TimeSpan::FromHours(2)));
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(900), 0);
        // Reaching the menu does not yet mean that the main screen is in front, so this is waited
        // for separately.
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
    }
    void TearDown() override { responder.Stop(); }
    // Returns false when 300 steps were not enough. The callers assert on it, so a test stops
    // there and does not read a half-shown popup.
    bool ShownAndSettled(UI::Core::View* view) {
        return flow.StepUntil([&] { return flow.Ui().currentPopup() == view && ViewsFlow::Settled(view); }, 300);
    }
    // A missing label becomes a visible placeholder, so the comparison fails with a readable text
    // and no null pointer is dereferenced.
    static std::string Text(const Engine::Label* label) { return label ? label->text() : "<no label>"; }

    // Declared before flow, so it is destroyed after it and outlives the game that talks to it.
    Tools::TestBackend::NtpResponder responder;
    ViewsFlow flow{"bonus-event-popup"};
};

TEST_F(BonusEventPopupStartupTest, ATierTappedTwiceIsPaidOnceAndCelebratedBehindTheTouchBlocker) {
    // The service is bound by its interface; the cast reaches the tiers and the debug progress
    // call of the concrete event.
    auto hammers =
        std::dynamic_pointer_cast<LiveOps::Events::BonusEvent>(Service::Get<LiveOps::Events::IEarnHammersBonusEvent>());
    ASSERT_TRUE(hammers);
    const LiveOps::Events::BonusEventReward& first = hammers->rewards().front();
    // Adds exactly what the first tier needs, which makes the first card claimable while the last
    // one stays locked.
    hammers->Debug_AddProgress(first.progressRequired());
    // Asks the wallet anew at each call, so the same lambda gives the balance before and after the
    // claim.
    const auto coins = [] {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Service::Get<Economy::CurrencyData>()->coinParameters());
    };

    auto& popup = flow.Ui().popups().Get<BonusEventPopup>(BonusEventPopup::PopupProperty);
    popup.Show({hammers.get()});
    ASSERT_TRUE(ShownAndSettled(&popup));
    ASSERT_EQ(popup.cards().size(), 7u) << "six small cards and the big one";
    // The expected title is looked up from the event's own key, so the test does not depend on the
    // wording. A key without a text gives "?".
    EXPECT_EQ(Text(popup._headerText), Service::Get<Localization::IStrings>()->Get(hammers->titleKey()).value_or("?"));
    EXPECT_EQ(Text(popup._countdownTextLabel), "Ends in") << "the sample's week has days left";
    EXPECT_TRUE(popup._timerContainer->activeSelf());
    std::vector<BonusEventRewardState> states;
    for (auto* card : popup.cards())
        states.push_back(card->rewardState());
    EXPECT_EQ(states.front(), BonusEventRewardState::Claimable);
    EXPECT_EQ(states.back(), BonusEventRewardState::Locked);
    EXPECT_EQ(Text(popup.cards().front()->_targetAmount), std::to_string(first.progressRequired()));
    ASSERT_EQ(popup.cards().front()->rewardContainers().size(), first.rewards().size());

    // Read after the progress was added, so the difference below can come only from the claim.
    const int before = coins();
    auto* card = popup.cards().front();
    // No frame is stepped between the two clicks, so the refusal of the second cannot rely on an
    // update in a later frame. With 500 coins and a tier worth 100, the balance must be 600 and
    // not 700.
    card->_button->Click();
    card->_button->Click();
    flow.Step(2);
    EXPECT_EQ(coins(), before + first.rewards().front().amount()) << "paid once";
    // The state is checked twice, in the event and on the card, because the popup has to follow
    // the event without being shown again.
    EXPECT_EQ(hammers->GetRewardState(first.id()), BonusEventRewardState::Completed);
    EXPECT_EQ(card->rewardState(), BonusEventRewardState::Completed);
    EXPECT_TRUE(popup.isCelebrating());
    EXPECT_TRUE(popup._touchGrab->activeSelf());
    EXPECT_TRUE(popup._onScreenRewardCelebration->isShowing());
    EXPECT_EQ(Text(popup._onScreenRewardCelebration->_rewardCountText),
              std::to_string(first.rewards().front().amount()));
    EXPECT_FALSE(popup._tapToContinueOnScreenCelebration->sceneObject()->activeSelf()) << "a single reward";

    // Nothing is tapped here: the celebration has to end by itself within 900 steps and then
    // release the touch blocker.
    ASSERT_TRUE(flow.StepUntil([&popup] { return !popup.isCelebrating(); }, 900));
    EXPECT_FALSE(popup._touchGrab->activeSelf());
    // Checked again because the end of the celebration must not pay the tier a second time.
    EXPECT_EQ(coins(), before + first.rewards().front().amount());
}

TEST_F(BonusEventPopupStartupTest, TheDroneDeliveryDetailsButtonListsTodaysCratesByKind) {
    // Completing the required onboarding is what unlocks the deliveries, as the assertion below
    // confirms before the loot is read.
    Service::Get<App::States::AppLoadingStatePayload>()->droneDeliveryData->requiredOnboarding->setCompleted(true);
    auto drones = Service::Get<LiveOps::Progression::DroneDeliveryManager>();
    ASSERT_TRUE(drones->droneDeliveryUnlocked());
    std::vector<const Economy::LootParameters*> crates;
    // An empty crate is kept as a null entry and not skipped, so that CountLoot can count it as a
    // kind of its own.
    for (const auto& crate : drones->currentLootTable())
        crates.push_back(crate ? crate->parameters() : nullptr);

    auto& dailies = flow.Ui().popups().Get<LiveOps::Views::Dailies::DailiesPopup>("dailiesPopup");
    dailies.Show({2});
    ASSERT_TRUE(ShownAndSettled(&dailies));
    auto* tab = Engine::SceneObject::FindObjectOfType<LiveOps::Views::Dailies::DroneDeliveryTab>(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->_lootDetailsButton, nullptr);
    tab->_lootDetailsButton->Click();
    auto& loot = flow.Ui().popups().Get<LiveOps::Views::Dailies::DroneDeliveryLootPopup>("droneDeliveryLootPopup");
    ASSERT_TRUE(ShownAndSettled(&loot));

    // The expected rows use the popup's own counting, so the comparison below checks how they are
    // drawn. That empty crates come last is checked separately further down.
    const auto rows = LiveOps::Views::Dailies::DroneDeliveryLootPopup::CountLoot(crates);
    std::vector<std::string> expected, shown;
    // A null kind stands for the empty crates and takes the close icon: three of them give
    // "Icons/Close x3".
    for (const auto& [kind, count] : rows)
        expected.push_back((kind ? kind->icon() : std::string("Icons/Close")) + " x" + std::to_string(count));
    // Cells that are switched off are left out, so a spare cell does not count as a row.
    for (auto* cell : loot.cells())
        if (cell->sceneObject()->activeSelf()) shown.push_back(cell->_lootIcon->sprite() + " " + Text(cell->_amount));
    EXPECT_EQ(shown, expected);
    // Has to stop the test on an empty list, since back() and the index size() - 1 below need at
    // least one row.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().first, nullptr) << "the shipped grid has empty crates, listed last";
    // Cells and rows share their index: with four rows, the empty crates are in cell 3.
    EXPECT_EQ(Text(loot.cells()[rows.size() - 1]->_lootDescription), "Empty crate");
    EXPECT_EQ(Text(loot._descriptionLabel), "What the drone delivered today");
    EXPECT_LE(loot._popupRectTransform->rect().height, 500.0f);
}

} // namespace BonusEventPopupStartup
} // namespace Vellgate::Tests
