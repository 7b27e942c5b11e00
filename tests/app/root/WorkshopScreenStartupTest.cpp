// The workshop screen and the infinite-powerup popup in the running game:
// the hideout page's workshop button opens the screen with its ten cards;
// the coin magnet's next tier is bought from the level-up element, paid
// once also for a double press, and a kill right after the purchase leaves
// coins and tier together; the room's level gates the next tier, and with
// the room raised the magnet is bought to the top; the next run's magnet
// lasts the last tier's duration with the room's bonus. The upgrade onboarding
// guides the magnet's first purchase when it can be paid; the new-powerup
// badge hides once the screen has shown. The popup, with its header's 3D
// icon, lists the open
// windows and starts a run from the menu, and only closes during a run.

#include "AnalyticsJournal.h"
#include "ViewsFlow.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/InfinitePowerupStickerButton.h"
#include "ui/menu/InfinitePowerupTooltip.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/breadcrumbs/HasNewPowerupBreadcrumb.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/workshop/InfinitePowerupHeaderIcon.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/PowerupUpgradeCell.h"
#include "ui/menu/workshop/WorkshopRequireRoomUpgradeElement.h"
#include "ui/menu/workshop/WorkshopScreen.h"
#include "ui/menu/workshop/WorkshopUpgradeElement.h"
#include "ui/presentation/assignees/LevelUpElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using UI::Menu::Workshop::InfinitePowerupPopup;
using UI::Menu::Workshop::WorkshopScreen;
using UI::Menu::Workshop::WorkshopUpgradeElement;

// A null tier reads as "none", so a comparison prints a readable id instead of dereferencing null.
// nextTier() does return null, once the top tier is owned.
std::string IdOf(const Hideout::Upgrades::UpgradeTier* tier) { return tier ? tier->id() : "none"; }

// Returns a reference to the registered currency, not a copy, because callers pass its address
// into CurrencyItem.
Economy::CurrencyParameters& Coins() { return *Economy::CurrencyParameters::allCurrencies().at("coins"); }

// Looks the wallet up anew on each call, so the helper also works after the harness has been
// restarted in the middle of a test.
int CoinBalance() { return Service::Get<Economy::Wallet>()->GetCurrencyAmount(Coins()); }

// Null when no screen is bound under the name or when the bound one is of another type, so callers
// check the result before using it.
WorkshopScreen* Screen(ViewsFlow& flow) {
    return dynamic_cast<WorkshopScreen*>(flow.Ui().screens().TryGetBound("workshop"));
}

// From the menu's hideout page, the workshop's room button.
WorkshopScreen* OpenFromTheHideoutPage(ViewsFlow& flow) {
    // Both unlocks are repeated on each call, so the helper serves a first visit, a second one in
    // the same test and one after a restart alike.
    auto unlocks = Service::Get<Economy::IUnlockService>();
    unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(*Service::Get<Hideout::WorkshopRoom>());
    // The wait also covers a caller that has just left the workshop: the main screen need not be
    // in front yet when the helper is called. Running out of steps gives null, which the callers'
    // ASSERT_NE turns into a stop.
    if (!flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300)) return nullptr;
    flow.Step(5);
    auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
    auto* page = main.GetPage<UI::Menu::HideoutPage>();
    if (!page) return nullptr;
    // The button is picked by position: index 3 must stay the hideout page's, or the wait for that
    // page's focus below runs out and the helper returns null.
    main.navigationButtons()[3]->_button->Click();
    if (!flow.StepUntil([page] { return page->isFocused(); }, 300)) return nullptr;
    flow.Step(70);
    WorkshopScreen* screen = Screen(flow);
    if (!screen || !page->_workshopButton) return nullptr;
    page->_workshopButton->_thisButton->Click();
    // Being the current screen is not enough; the screen must have settled too, so that a caller
    // can press its buttons straight away.
    if (!flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 180))
        return nullptr;
    return screen;
}

// One long story whose stages build on each other: tier 1 is bought, the game restarts, tier 2 is
// reached at room level 0, the gate is checked, the room is raised for the remaining tiers, and a
// run reads the resulting duration. The balances and tiers of one stage are the premise of the
// next, so stages can't be reordered or dropped on their own.
TEST(WorkshopScreenStartup, TheMagnetsNextTierIsBoughtOnceFromTheWorkshopAndLengthensTheNextRun) {
    ViewsFlow flow("workshop-screen");
    // The test keeps its own shared pointer to the journal, so that the logged purchase can be
    // read back after the presses.
    auto journal = std::make_shared<Engine::PlatformJournal>();
    flow.harness.settings.analyticsJournal = journal;
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    WorkshopScreen* screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr) << "the hideout page's workshop button opens the bound screen";

    // Indexes into techElements() stay fixed whatever is unlocked: 0 is the magnet, 1 the shield,
    // 2 the coin multiplier. The order on screen is a separate list, cardsInScreenOrder(), where
    // unlocked cards come first.
    ASSERT_EQ(screen->techElements().size(), 10u);
    WorkshopUpgradeElement* magnet = screen->techElements()[0];
    EXPECT_EQ(screen->selectedCard(), magnet) << "the coin magnet is selected first";
    EXPECT_FALSE(magnet->isLocked().value()) << "the workshop's initial unlock";
    // The duration before a tier is bought. The first tier turns it into "12s", and the room's
    // bonus at the end of the test is a share of these same 10 s.
    EXPECT_EQ(magnet->_valueLabel->text(), "10s");
    EXPECT_EQ(screen->_titleWithLevelElement->_headerLabel->text(), "Coin Magnet");
    EXPECT_EQ(screen->cardsInScreenOrder().front(), magnet) << "unlocked cards lead";

    // The model turns by drags: -50 x dx / dpi degrees (160 dpi when the device reports none), then eases back.
    Engine::SceneObject* model = screen->modelInstance();
    ASSERT_NE(model, nullptr) << "the magnet's model";
    // The angle between two unit quaternions is 2 x acos(|dot|). The absolute value is needed
    // because q and -q are the same rotation, and the cap at 1 because rounding can push the dot
    // product just above it, where acos gives NaN. The last factor turns radians into degrees.
    auto degreesBetween = [](Engine::Quaternion a, Engine::Quaternion b) {
        const float dot = std::min(1.0f, std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z));
        return 2.0f * std::acos(dot) * 57.29578f;
    };
    // Copied before the drag, as the pose that both the turn and the return are measured against.
    const Engine::Quaternion rest = model->transform()->localRotation();
    screen->OnDragStart();
    // 50 x 32 / 160 = 10 degrees. The measured angle has no sign, so the direction of the turn is
    // not checked here.
    screen->OnDrag(32.0f);
    EXPECT_NEAR(degreesBetween(rest, model->transform()->localRotation()), 10.0f, 0.05f);
    screen->OnDragEnd();
    flow.Step(40);
    EXPECT_NEAR(degreesBetween(rest, model->transform()->localRotation()), 0.0f, 0.05f) << "back in 0.5 s";

    auto& upgrade = *Service::Get<Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration;
    ASSERT_EQ(IdOf(upgrade.nextTier()), "coinmagnetduration1");
    // Read before the grant: this is the balance to expect after the restart if neither the grant
    // nor the purchase was kept.
    const int start = CoinBalance();
    Service::Get<Economy::Wallet>()->Earn("Test", {Economy::CurrencyItem(&Coins(), 5000)});
    flow.Step(2);
    // Read after the grant, so one purchase of the first tier must leave exactly 500 less than
    // this.
    const int before = CoinBalance();
    int spends = 0;
    // Subscribed after the grant and counted beside the balance: a second spend that was paid back
    // would leave the balance right but the count at 2.
    auto spent = Service::Get<Economy::Wallet>()->onCurrencySpent().Subscribe(
        [&spends](const Economy::CurrencyItem&) { ++spends; });

    // A double press: one tier, one spend.
    UI::Presentation::LevelUpElement& levelUp = *screen->_levelUpElement;
    ASSERT_TRUE(levelUp.sceneObject()->activeInHierarchy());
    Engine::Button* button = levelUp._levelUpButton->sceneObject()->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    // The second press comes three steps after the first, before the wait for purchasePending() to
    // clear. At least 4500 coins are left by then, the next tier costs 1000 and room level 0
    // allows it, so neither price nor gate can be what stops the second press: the pending
    // purchase has to.
    button->Click();
    flow.Step(3);
    button->Click();
    flow.Step(3);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(CoinBalance(), before - 500);
    // The event's first parameter carries the tier's id. Comparing the whole list catches a second
    // report as well as a wrong id.
    std::vector<std::string> reported;
    for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "UpgradePurchased") reported.push_back(event.parameters.at(0).second);
    EXPECT_EQ(reported, std::vector<std::string>{"coinmagnetduration1"}) << "one purchase reported";
    // loggedTriggers() is reached through the concrete class, not the interface, hence the cast.
    // It gives null if another implementation is bound.
    auto snapshots = std::dynamic_pointer_cast<Analytics::PlayerCurrencySnapshotAnalytics>(
        Service::Get<Economy::IPlayerCurrencySnapshotAnalytics>());
    ASSERT_NE(snapshots, nullptr);
    EXPECT_EQ(std::count(snapshots->loggedTriggers().begin(), snapshots->loggedTriggers().end(), "PowerupUpgraded"), 1);
    EXPECT_EQ(IdOf(upgrade.currentTier()), "coinmagnetduration1");
    EXPECT_EQ(magnet->_valueLabel->text(), "12s") << "the card shows the new tier at once";
    // The element describes the following tier only once the pending purchase is over, so the
    // price is read after this wait, while the card's label above is already right without it.
    ASSERT_TRUE(flow.StepUntil([&levelUp] { return !levelUp.purchasePending(); }, 120))
        << "set up again after the upgrade animation";
    EXPECT_EQ(levelUp.price().at(0).count(), 1000) << "the next tier's price";

    // Killed right after the purchase: coins and tier stay together.
    flow.harness.Restart();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto& restarted = *Service::Get<Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration;
    // Either outcome is accepted as long as it is whole. With S coins at the start, the balance is
    // S + 4500 if the tier was kept and S if it was not; S + 5000, or S with the tier owned, would
    // mean that one half was stored without the other.
    const bool kept = IdOf(restarted.currentTier()) == "coinmagnetduration1";
    EXPECT_EQ(CoinBalance(), kept ? before - 500 : start) << "paid exactly when the tier is owned";

    // The room's gate: tier 3 needs room level 1.
    screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    // Enough for both outcomes of the restart: without the first tier, reaching tier 2 costs 500 +
    // 1000, with it only 1000.
    Service::Get<Economy::Wallet>()->Earn("Test", {Economy::CurrencyItem(&Coins(), 5000)});
    flow.Step(2);
    UI::Presentation::LevelUpElement& again = *screen->_levelUpElement;
    Engine::Button* press = again._levelUpButton->sceneObject()->GetComponent<Engine::Button>();
    // Runs once if tier 1 survived the restart and twice if it did not. A press while a purchase
    // is pending buys nothing, so each pass waits first, and the check after the press ends the
    // test instead of looping forever when the tier doesn't move.
    while (IdOf(restarted.currentTier()) != "coinmagnetduration2") {
        ASSERT_TRUE(flow.StepUntil([&again] { return !again.purchasePending(); }, 120));
        const std::string was = IdOf(restarted.currentTier());
        press->Click();
        flow.Step(2);
        ASSERT_NE(IdOf(restarted.currentTier()), was) << "a press buys the next tier";
    }
    flow.Step(60);
    // The premise of the gate checks below: they mean something only while the room is still at
    // its lowest level.
    ASSERT_EQ(Service::Get<Hideout::WorkshopRoom>()->currentLevel(), 0);
    EXPECT_TRUE(screen->_requireRoomUpgradeElement->shown());
    EXPECT_EQ(screen->_requireRoomUpgradeElement->_requireRoomUpgradeLabel->text(),
              "Upgrade the workshop to raise Coin Magnet further");
    EXPECT_FALSE(again.sceneObject()->activeSelf()) << "no level-up button below the room's level";
    // The label counts the state without a tier as level 1, so tier 2 reads as 3, and tier 4 as 5
    // once the room is raised.
    EXPECT_EQ(screen->_titleWithLevelElement->_maxLevelLabel->text(), "/3") << "tier 2 is the last at level 0";
    const int gated = CoinBalance();
    // Called directly because the button is hidden: the handler itself must refuse, not just be
    // out of reach.
    again.OnPurchaseTapped();
    EXPECT_EQ(CoinBalance(), gated) << "nothing armed below the room's level";

    // At room level 2 every tier is allowed: bought to the top, the fully upgraded state.
    auto room = Service::Get<Hideout::WorkshopRoom>();
    // The level is set on the room itself and not bought through the interface, so the open screen
    // is refreshed by hand below before its labels are read.
    room->setCurrentLevel(2);
    room->ApplyLevel(2);
    Service::Get<Economy::Wallet>()->Earn("Test", {Economy::CurrencyItem(&Coins(), 10000)});
    screen->RefreshUi();
    EXPECT_FALSE(screen->_requireRoomUpgradeElement->shown());
    EXPECT_EQ(screen->_titleWithLevelElement->_maxLevelLabel->text(), "/5");
    // nextTier() turns null once tier 4 is owned, which ends the loop. As before, each press has
    // to wait for the previous purchase to finish.
    while (restarted.nextTier()) {
        ASSERT_TRUE(flow.StepUntil([&again] { return !again.purchasePending(); }, 120));
        press->Click();
        flow.Step(2);
    }
    flow.Step(60);
    // Unlike at the gate, where the whole element is hidden, at the top it stays active and shows
    // its fully upgraded part.
    EXPECT_TRUE(again.sceneObject()->activeSelf());
    EXPECT_TRUE(again._fullyUpgradedContainer->activeSelf()) << "fully upgraded";
    EXPECT_FALSE(screen->_requireRoomUpgradeElement->shown());
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());

    // The next run's magnet lasts the bought tier with the room's bonus.
    ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InNormalState(); }, 900));
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    // Clears whatever is active first, so that the duration read below comes from the magnet
    // started here.
    powerups->EndAllPowerups();
    powerups->coinMagnetPowerup()->Start(Interactables::PowerupOrigin::Pickup);
    // 18 + 0.25 x 10 = 20.5. The bonus is taken from the base duration and not from the tier's: 25
    // % of 18 s would give 22.5.
    EXPECT_FLOAT_EQ(powerups->coinMagnetPowerup()->duration(), 20.5f) << "tier 4's 18 s + 25 % of 10 s";
}

// The upgrade onboarding on the first visit: only when the magnet's next
// tier can be paid; the magnet's card alone until the tier is bought, then
// the key saved and every card back; leaving finishes it at once.
TEST(WorkshopScreenStartup, TheUpgradeOnboardingGuidesTheMagnetsFirstPurchaseWhenItCanBePaid) {
    ViewsFlow flow("workshop-upgrade-onboarding");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto wallet = Service::Get<Economy::Wallet>();
    const int held = CoinBalance();
    // Emptying the wallet makes the later amounts exact: 0 on the first visit, 700 after the
    // grant, 200 after the purchase. The guard avoids a spend of zero.
    if (held > 0) ASSERT_TRUE(wallet->TrySpend("Test", "Test", {Economy::CurrencyItem(&Coins(), held)}));
    // The key is held by reference and used in both directions: the test reads what the screen
    // recorded and later reopens the key for another visit.
    auto& key = *Engine::Resources::current().Load<Onboarding::OnboardingSaveKey>("Onboarding/MagnetOnboarding");
    ASSERT_FALSE(key.completed());
    // Not the opposite of allActive below: with only some of the other cards hidden, both are
    // false. Each looks at the card's own active flag, so a hidden parent doesn't affect the
    // result.
    auto onlyMagnetActive = [](WorkshopScreen& screen) {
        const auto& cards = screen.techElements();
        for (std::size_t i = 1; i < cards.size(); ++i)
            if (cards[i]->sceneObject()->activeSelf()) return false;
        return cards.front()->sceneObject()->activeSelf();
    };
    auto allActive = [](WorkshopScreen& screen) {
        return std::all_of(screen.techElements().begin(), screen.techElements().end(),
                           [](WorkshopUpgradeElement* card) { return card->sceneObject()->activeSelf(); });
    };
    using Playback = UI::Core::OnboardingHandle::PlaybackState;

    // The new-powerup badge: a new key shows it once the room is unlocked,
    // until the screen has shown.
    auto& badge = *Engine::Resources::current().Load<UI::Menu::Breadcrumbs::HasNewPowerupBreadcrumb>(
        "UI/Breadcrumbs/HasNewPowerupBreadcrumb");
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    save->inventory().SetIsNew("SlowFallDurationUpgradeUnlock", true);
    EXPECT_FALSE(badge.AllowShow()) << "the workshop room is locked";
    auto unlocks = Service::Get<Economy::IUnlockService>();
    // The same unlocks OpenFromTheHideoutPage makes, done early here so that the badge can be seen
    // showing before the screen has opened.
    unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    unlocks->Unlock(*Service::Get<Hideout::WorkshopRoom>());
    EXPECT_TRUE(badge.AllowShow());

    WorkshopScreen* screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(badge.AllowShow()) << "seen on the screen";
    // The badge is hidden although its flag is still set, so having been seen is remembered apart
    // from the inventory.
    EXPECT_TRUE(save->inventory().IsNew("SlowFallDurationUpgradeUnlock")) << "the flag itself stays";
    EXPECT_EQ(screen->onboardingHandle(), nullptr) << "short of the 500 coins: no onboarding";
    EXPECT_TRUE(allActive(*screen));

    // Paid for, leaving midway finishes it at once.
    wallet->Earn("Test", {Economy::CurrencyItem(&Coins(), 700)});
    flow.Ui().HandleBackButtonPressed();
    screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    // The handle was null on the visit without coins. The guide is decided per visit, which is why
    // the test leaves and comes back after the grant.
    ASSERT_NE(screen->onboardingHandle(), nullptr);
    ASSERT_TRUE(flow.StepUntil([&] { return screen->onboardingHandle()->state() == Playback::Playing; }, 120));
    flow.Step(40);
    EXPECT_TRUE(onlyMagnetActive(*screen));
    screen->BackButtonPressed(); // the back key itself is held while the onboarding runs
    flow.Step(2);
    EXPECT_EQ(screen->onboardingHandle()->state(), Playback::Done);
    EXPECT_TRUE(allActive(*screen));
    EXPECT_TRUE(key.completed()) << "a guide cut short is recorded";

    // A second visit with the key open again: the guided purchase.
    key.setCompleted(false);
    screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->onboardingHandle(), nullptr);
    ASSERT_TRUE(flow.StepUntil([&] { return screen->onboardingHandle()->state() == Playback::Playing; }, 120));
    flow.Step(60);
    EXPECT_TRUE(onlyMagnetActive(*screen));
    EXPECT_EQ(screen->selectedCard(), screen->techElements().front());
    Engine::Button* button = screen->_levelUpElement->_levelUpButton->sceneObject()->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    // A press is ignored while the element is pending, and the guide would then wait for a
    // purchase that never came.
    ASSERT_TRUE(flow.StepUntil([&] { return !screen->_levelUpElement->purchasePending(); }, 120));
    button->Click();
    ASSERT_TRUE(flow.StepUntil([&] { return screen->onboardingHandle()->state() == Playback::Done; }, 300));
    flow.Step(3);
    // 700 - 500. It also shows that the visit cut short before cost nothing.
    EXPECT_EQ(CoinBalance(), 200) << "one tier paid";
    EXPECT_EQ(IdOf(Service::Get<Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration->currentTier()),
              "coinmagnetduration1");
    EXPECT_TRUE(key.completed());
    EXPECT_TRUE(allActive(*screen));
}

// Follows the walk through unlockSteps(), the screen's own log of what it did. The log keeps
// growing from visit to visit, so the second half of the test compares only the entries added
// after a remembered size.
TEST(WorkshopScreenStartup, CardsThatBecameAvailableUnlockOneByOneThenThePreparedRunIsRebuiltOnce) {
    ViewsFlow flow("workshop-unlocks");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    WorkshopScreen* screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    // A first visit with nothing to unlock leaves the log empty, which is why the whole log can be
    // compared after the next one.
    ASSERT_FALSE(screen->unlockRunning()) << "nothing became available";
    auto leave = [&] {
        flow.Ui().HandleBackButtonPressed();
        return flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300);
    };
    ASSERT_TRUE(leave());

    // Two cards became available while the screen was closed.
    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    unlocks->Unlock(*powerups->shieldPowerup());
    unlocks->Unlock(*powerups->coinMultiplierPowerup());
    auto controller = Service::Get<Run::IGameController>();
    // Kept only to compare identity later. It must not be dereferenced after the walk, which
    // replaces the prepared run.
    const Run::IRun* prepared = controller->currentRun();
    screen->Show();
    flow.Step(2);
    // The unlock service already has the card open, so isLocked() follows what the screen has
    // shown so far and not the service.
    EXPECT_TRUE(screen->techElements()[1]->isLocked().value()) << "locked until its animation";
    ASSERT_TRUE(flow.StepUntil([screen] { return !screen->unlockRunning(); }, 300));
    // Cards go in index order, each scrolled to before it unlocks, and the run is rebuilt once
    // after the last one rather than once per card.
    EXPECT_EQ(screen->unlockSteps(),
              (std::vector<std::string>{"scroll 1", "unlock 1", "scroll 2", "unlock 2", "rebuild"}));
    EXPECT_NE(controller->currentRun(), prepared) << "the prepared run was rebuilt";
    EXPECT_FALSE(screen->techElements()[1]->isLocked().value());
    EXPECT_FALSE(screen->techElements()[2]->isLocked().value());

    // Leaving during the walk: it stops, and the run is still rebuilt once.
    ASSERT_TRUE(leave());
    unlocks->Unlock(*powerups->doubleJumpPowerup());
    unlocks->Unlock(*powerups->slowFallPowerup());
    // Five entries from the previous walk are in the log at this point; the slice taken below
    // leaves them out.
    const std::size_t before = screen->unlockSteps().size();
    screen->Show();
    // Waits for the first new entry before going back, so that leaving really falls inside the
    // walk and not ahead of it.
    ASSERT_TRUE(flow.StepUntil([screen, before] { return screen->unlockSteps().size() > before; }, 120));
    flow.Ui().HandleBackButtonPressed();
    ASSERT_TRUE(flow.StepUntil([screen] { return !screen->unlockRunning(); }, 300));
    const std::vector<std::string> walk(screen->unlockSteps().begin() + static_cast<std::ptrdiff_t>(before),
                                        screen->unlockSteps().end());
    // Whether "unlock 3" still happens is left open, because it depends on the moment of leaving.
    // Fixed are the start, the closing rebuild and that the second card's unlock is not reached.
    EXPECT_EQ(walk.front(), "scroll 3");
    EXPECT_EQ(walk.back(), "rebuild");
    EXPECT_EQ(std::count(walk.begin(), walk.end(), "rebuild"), 1);
    EXPECT_EQ(std::count(walk.begin(), walk.end(), "unlock 4"), 0) << "not after leaving";
}

// The magnet's onboarding key decides which rule applies. While it is open, refreshing the screen
// clears the flags; once it is completed, a flag survives refreshes and goes when its own card is
// selected. The test passes through both states on one open screen.
TEST(WorkshopScreenStartup, SelectingACardClearsItsNewFlagForGoodAndTheIntroductionClearsEveryFlag) {
    ViewsFlow flow("workshop-new-flags");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    unlocks->Unlock(*powerups->shieldPowerup());
    unlocks->Unlock(*powerups->coinMultiplierPowerup());
    auto& inventory = Service::Get<Persistence::Save::ISaveGame>()->inventory();
    inventory.SetIsNew("ShieldPowerup", true);
    inventory.SetIsNew("CoinMultiplierPowerup", true);

    // Before the magnet's introduction is completed, every refresh clears the flags.
    WorkshopScreen* screen = OpenFromTheHideoutPage(flow);
    ASSERT_NE(screen, nullptr);
    // The two unlocks above start a walk when the screen opens, so it is left to finish before the
    // flags are read.
    ASSERT_TRUE(flow.StepUntil([screen] { return !screen->unlockRunning(); }, 300));
    EXPECT_FALSE(inventory.IsNew("ShieldPowerup"));
    EXPECT_FALSE(screen->techElements()[1]->newActive());

    // Switches to the second rule. The flags have to be set again afterwards, because the visit so
    // far has already cleared them.
    Service::Get<Hideout::WorkshopRoom>()->data()._magnetOnboardingSaveKey->setCompleted(true);
    inventory.SetIsNew("ShieldPowerup", true);
    inventory.SetIsNew("CoinMultiplierPowerup", true);
    // The flags were written straight into the inventory, so the open screen has to be refreshed
    // before its cards show them.
    screen->RefreshUi();
    EXPECT_TRUE(screen->techElements()[1]->newActive()) << "the shield is new";
    EXPECT_TRUE(screen->techElements()[2]->newActive());
    screen->techElements()[1]->OnClick();
    EXPECT_EQ(screen->selectedCard(), screen->techElements()[1]);
    EXPECT_FALSE(inventory.IsNew("ShieldPowerup")) << "selected: cleared for good";
    EXPECT_FALSE(screen->techElements()[1]->newActive());
    // Moving the selection away and refreshing shows that the mark does not come back: the flag
    // itself is gone, not merely hidden while the card was selected.
    screen->techElements()[0]->OnClick();
    screen->RefreshUi();
    EXPECT_FALSE(screen->techElements()[1]->newActive());
    // Still set after the last refresh, so selecting the shield cleared one flag and not all of
    // them.
    EXPECT_TRUE(inventory.IsNew("CoinMultiplierPowerup")) << "never selected";
}

// Uses one popup object three times: from the menu, where play starts a run, during that run,
// where play only closes it, and once more to see it close when its windows end. The two windows
// stay open through the first two parts, so the popup still has something to list.
TEST(WorkshopScreenStartup, TheInfinitePowerupPopupListsTheOpenWindowsAndStartsARunFromTheMenuOnly) {
    ViewsFlow flow("infinite-powerup-popup");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto windows = Service::Get<Interactables::IInfinitePowerupService>();
    windows->ActivateInfiniteDuration("shieldpowerup", Engine::TimeSpan::FromHours(5));
    windows->ActivateInfiniteDuration("coinmagnetpowerup", Engine::TimeSpan::FromMinutes(30));

    auto& popup = flow.Ui().popups().Get<InfinitePowerupPopup>("infinitePowerupPopup");
    popup.Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().IsPopupShown(popup.internalCallbacks()); }, 60));
    std::vector<std::pair<std::string, float>> shown;
    // Cells without a window are inactive and skipped. The rest are sorted by height, so the check
    // doesn't depend on which cell of the list was used for which powerup.
    for (UI::Menu::Workshop::InfinitePowerupCell* cell : popup._powerupCells)
        if (cell->sceneObject()->activeSelf())
            shown.emplace_back(cell->powerUpName(),
                               Engine::RectTransform::Of(cell->sceneObject())->anchoredPosition().y);
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Exact comparison of floats works here because whole numbers of this size are represented
    // exactly.
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, float>>{{"coinmagnetpowerup", 166.0f}, {"shieldpowerup", 238.0f}}));
    EXPECT_EQ(Engine::RectTransform::Of(popup.sceneObject())->sizeDelta().y, 402.0f);
    auto* header = popup.sceneObject()->GetComponentInChildren<UI::Menu::Workshop::InfinitePowerupHeaderIcon>();
    ASSERT_NE(header, nullptr);
    // The pair to the check after closing: the icon exists while the popup is shown and is gone
    // once it is hidden.
    EXPECT_NE(header->icon(), nullptr) << "the header's 3D icon while shown";

    // Play from the menu: closed, and a run starts.
    popup._playButton->Click();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InNormalState(); }, 900));
    EXPECT_FALSE(flow.Ui().IsPopupShown(popup.internalCallbacks()));
    EXPECT_EQ(header->icon(), nullptr) << "cleared when hidden";

    // During the run: play only closes it.
    popup.Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().IsPopupShown(popup.internalCallbacks()); }, 60));
    // The run's identity is taken before the press; the same pointer afterwards means that play
    // neither restarted nor replaced it.
    const Run::IRun* run = Service::Get<Run::IGameController>()->currentRun();
    popup._playButton->Click();
    ASSERT_TRUE(flow.StepUntil([&] { return !flow.Ui().IsPopupShown(popup.internalCallbacks()); }, 60));
    EXPECT_EQ(Service::Get<Run::IGameController>()->currentRun(), run) << "no new run";
    EXPECT_TRUE(flow.InRun());

    // The last window ends: the popup closes itself.
    popup.Show();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().IsPopupShown(popup.internalCallbacks()); }, 60));
    // Both windows end without a step between them, so the popup is checked only with no window
    // left, not with one still open.
    windows->DeactivateInfiniteDuration("coinmagnetpowerup");
    windows->DeactivateInfiniteDuration("shieldpowerup");
    EXPECT_TRUE(flow.StepUntil([&] { return !flow.Ui().IsPopupShown(popup.internalCallbacks()); }, 60));
}

// The main page over the real service: with two windows open, its tooltip
// shows their icons and the shorter time, and its sticker shows and opens
// the popup, its tap reported; a run hides the tooltip.
TEST(WorkshopScreenStartup, TheMainPagesTooltipAndStickerFollowTheInfiniteWindows) {
    ViewsFlow flow("infinite-powerup-sticker");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    flow.harness.settings.analyticsJournal = journal;
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    // The argument includes inactive objects. It is needed because both are hidden until a window
    // is open, as the checks below confirm.
    auto* tooltip = Engine::SceneObject::FindObjectOfType<UI::Menu::InfinitePowerupTooltip>(true);
    auto* sticker = Engine::SceneObject::FindObjectOfType<UI::Menu::InfinitePowerupStickerButton>(true);
    ASSERT_TRUE(tooltip && sticker);
    EXPECT_FALSE(tooltip->sceneObject()->activeSelf());
    EXPECT_FALSE(sticker->sceneObject()->activeSelf());

    auto windows = Service::Get<Interactables::IInfinitePowerupService>();
    windows->ActivateInfiniteDuration("shieldpowerup", Engine::TimeSpan::FromHours(5));
    windows->ActivateInfiniteDuration("coinmagnetpowerup", Engine::TimeSpan::FromMinutes(30));
    // The windows were opened while the page was already in front, so the page is focused again
    // before its tooltip and sticker are read.
    ASSERT_TRUE(flow.RefocusTheMainPage());
    ASSERT_TRUE(tooltip->sceneObject()->activeInHierarchy());
    std::vector<std::pair<std::string, float>> shown;
    for (Engine::RectTransform* icon : tooltip->_powerupIcons)
        if (icon->sceneObject()->activeSelf())
            shown.emplace_back(icon->sceneObject()->name(), icon->anchoredPosition().x);
    // Two icons sit evenly around the centre, 42.5 apart. They are not sorted here, so the order
    // of the icon list is checked too; 21.25 is exact as a float.
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, float>>{{"CoinMagnetPowerup", -21.25f}, {"ShieldPowerup", 21.25f}}));
    // The time runs on between opening the window and reading the label, so just under 30 minutes
    // may already read as 29. The shield's five hours must not appear, being the longer window.
    const std::string timer = tooltip->_timerLabel->text();
    EXPECT_TRUE(timer == "30m" || timer == "29m") << timer;
    ASSERT_TRUE(sticker->sceneObject()->activeInHierarchy());

    sticker->_button->Click();
    auto& popup = flow.Ui().popups().Get<InfinitePowerupPopup>("infinitePowerupPopup");
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().IsPopupShown(popup.internalCallbacks()); }, 60));
    std::vector<TestSupport::LoggedEvent> taps;
    // The journal holds other events as well, hence the filter. The size is asserted before the
    // first entry is read, and a second report of the same tap would fail there.
    for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "MainScreenButton") taps.push_back(event);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"ButtonId", "InfinitePowerupStickerButton"}}));
    popup._playButton->Click();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InNormalState(); }, 900));
    // Checks the tooltip's own flag, so it must have been switched off itself and not just have
    // vanished with the menu around it.
    EXPECT_FALSE(tooltip->sceneObject()->activeSelf()) << "hidden while the run plays";
}

} // namespace
} // namespace Vellgate::Tests
