// The workshop through the real composition root: a tier bought with the
// purchase handler moves its upgrade before the buyer hears of it and
// reaches the analytics journal; after a restart with a saved room level
// and a bonus effect, the first run's powerup lasts the evaluated
// duration, not the tier's stored value; the inventory's debug reset
// grants the first tiers again. The room's initial unlock (the coin
// magnet) is granted at start-up, and its onboarding loot is paid once:
// neither loot nor step survives a kill before the save, and neither a
// second completion nor a restart pays it again.

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "app/states/AppRunState.h"
#include "crew/IBonusEffectAdminService.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseHandler.h"
#include "economy/Wallet.h"
#include "engine/platform/PlatformJournal.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/services/WorkshopDataService.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/PowerupHandler.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/InRunStateNormal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// False for a missing machine, for an app state other than the run state and for an in-run state
// other than the normal one, so it can be polled on each frame.
bool InNormalRun(const StartupHarness& game) {
    auto* machine = game.machine();
    auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
    return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
}

// A null tier becomes "none", so a missing tier reads as a mismatch in a comparison and not as a
// crash.
std::string IdOf(const Hideout::Upgrades::UpgradeTier* tier) { return tier ? tier->id() : "none"; }

// The content's magnet tiers are 10, 12, 14, 16, 18 s, its tier 1 costs
// 500 coins and tier 2 1000; the workshop's level 2 grants 25 %.
TEST(WorkshopStartup, ABoughtTierIsReportedAndTheFirstRunAfterARestartLastsTheEvaluatedDuration) {
    StartupHarness game("workshop-duration");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    game.settings.analyticsJournal = journal;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto upgrades = Service::Get<Hideout::Upgrades::UpgradeHandler>();
    auto& magnet = *upgrades->coinMagnetDuration;
    EXPECT_EQ(IdOf(magnet.currentTier()), "coinmagnetduration0") << "a fresh save owns the free tier";
    EXPECT_EQ(IdOf(magnet.nextTier()), "coinmagnetduration1");
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    EXPECT_TRUE(save->inventory().HasItem("powerglovesduration0"));

    auto wallet = Service::Get<Economy::Wallet>();
    auto& coins = *Economy::CurrencyParameters::allCurrencies().at("coins");
    // 2000 coins cover the two tiers to be bought, 500 + 1000. The balance is read after this, so
    // what a fresh save starts with does not matter.
    wallet->Earn("Test", {Economy::CurrencyItem(&coins, 2000)});
    const int balance = wallet->GetCurrencyAmount(coins);
    // The upgrade's event and the buyer's callbacks write into this one list, so a single
    // comparison checks their order against each other.
    std::vector<std::string> order;
    auto upgraded = magnet.onUpgraded().Subscribe(
        [&](const Hideout::Upgrades::UpgradeTier* from, const Hideout::Upgrades::UpgradeTier* to) {
            order.push_back("upgraded " + IdOf(from) + ">" + IdOf(to));
        });
    auto purchases = Service::Get<Economy::PurchaseHandler>();
    // The first two passes find their id as the next tier, since each purchase has moved the
    // upgrade on. In the third the next tier is already the one after tier 2, so the id differs
    // and the current, owned tier is offered instead.
    for (const char* id : {"coinmagnetduration1", "coinmagnetduration2", "coinmagnetduration2"}) {
        auto* tier = const_cast<Hideout::Upgrades::UpgradeTier*>(magnet.nextTier());
        ASSERT_NE(tier, nullptr);
        if (tier->id() != id) tier = const_cast<Hideout::Upgrades::UpgradeTier*>(magnet.currentTier());
        purchases->TryPurchase<Hideout::Upgrades::UpgradeTier>(
            *tier, "Upgrade Element",
            [&](Hideout::Upgrades::UpgradeTier& bought) {
                // The current tier is read inside the callback, so the entry shows where the
                // upgrade stood at the moment the buyer was told.
                order.push_back("succeeded " + bought.id() + ", current " + IdOf(magnet.currentTier()));
            },
            [&] { order.push_back("failed"); }, {});
    }
    EXPECT_EQ(order, (std::vector<std::string>{"upgraded coinmagnetduration0>coinmagnetduration1",
                                               "succeeded coinmagnetduration1, current coinmagnetduration1",
                                               "upgraded coinmagnetduration1>coinmagnetduration2",
                                               "succeeded coinmagnetduration2, current coinmagnetduration2", "failed"}))
        << "the upgrade moves before the buyer hears; an owned tier is not sold again";
    EXPECT_EQ(wallet->GetCurrencyAmount(coins), balance - 1500) << "each tier paid once";
    std::vector<Parameters> reported;
    for (const TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "UpgradePurchased") reported.push_back(event.parameters);
    // Two entries for three attempts: the refused one is not reported. The parameters are compared
    // in order, too.
    EXPECT_EQ(reported,
              (std::vector<Parameters>{{{"Item", "coinmagnetduration1"}, {"Cost", "500"}, {"Currency", "Coins"}},
                                       {{"Item", "coinmagnetduration2"}, {"Cost", "1000"}, {"Currency", "Coins"}}}));

    // The level is set before the save, and the save comes before the restart, because the new
    // start is expected to bring back both the level and the bought tier. Services fetched so far
    // belong to the old start and are looked up again after it.
    Service::Get<Hideout::WorkshopRoom>()->setCurrentLevel(2);
    ASSERT_TRUE(save->Save());
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    auto& restarted = *Service::Get<Hideout::Upgrades::UpgradeHandler>()->coinMagnetDuration;
    EXPECT_EQ(IdOf(restarted.currentTier()), "coinmagnetduration2");
    ASSERT_EQ(restarted.currentTier()->storedTierValue(), 14.0f);
    Crew::PowerupDurationBonusEffect<Interactables::CoinMagnetPowerup> effect(0.1f, "Test");
    auto bonus = Service::Get<Crew::IBonusEffectAdminService>();
    bonus->ActivateEffect(effect);
    ASSERT_TRUE(Service::Get<Run::IGameController>()->TryStartNewRun(Run::RunIntro::Skip, false));
    // The start request does not by itself mean the normal state is reached, so frames are stepped
    // until it is. The cap of 600 turns a stuck run into a failed assertion, not an endless loop.
    for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame)
        game.Step();
    ASSERT_TRUE(InNormalRun(game));
    auto powerups = Service::Get<Interactables::PowerupHandler>();
    powerups->EndAllPowerups();
    Interactables::CoinMagnetPowerup* running = powerups->coinMagnetPowerup();
    running->Start(Interactables::PowerupOrigin::Pickup);
    // The room's bonus adds 25 % of the first tier's 10 s before the effect multiplies: 14 + 2.5 =
    // 16.5, and times 1.1 that is 18.15. Multiplying first would give 15.4 + 2.5 = 17.9.
    EXPECT_FLOAT_EQ(running->duration(), 18.15f) << "(14 + 10 x 25 %) x 1.1";
    // The effect is a local that is destroyed before the game, so it is taken out of the service
    // while it still exists.
    bonus->DeactivateEffect(effect);

    // The debug reset, once: every owned item goes, the free tiers come back.
    auto& inventory = Service::Get<Persistence::Save::ISaveGame>()->inventory();
    inventory.Debug_RemoveAllItems();
    EXPECT_TRUE(inventory.HasItem("coinmagnetduration0"));
    EXPECT_FALSE(inventory.HasItem("coinmagnetduration1"));
    // This is the same upgrade object as before the reset: it drops from tier 2 to the free tier
    // along with the inventory, with no restart in between.
    EXPECT_EQ(IdOf(restarted.currentTier()), "coinmagnetduration0");
    EXPECT_EQ(IdOf(restarted.nextTier()), "coinmagnetduration1");
}

// The content's workshop onboarding pays 500 coins and rebuilds the
// prepared run; its initial unlocks hold the coin magnet's.
TEST(WorkshopStartup, TheRoomUnlocksTheMagnetAtStartAndPaysItsOnboardingLootOnce) {
    StartupHarness game("workshop-onboarding");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_TRUE(Service::Get<Interactables::PowerupHandler>()->coinMagnetPowerup()->isUnlocked())
        << "the workshop's initial unlock, granted on a fresh save";

    // The kinds are the content's, loaded again at each start.
    auto coins = [] {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(
            *Economy::CurrencyParameters::allCurrencies().at("coins"));
    };
    const int before = coins();
    struct Step {
        const char* what;
        bool complete;
        bool save;
        bool restart;
        // Coins gained since the baseline, not by this step alone, read after the row's save and
        // restart; hence it stays at 500 once paid.
        int paid;
        bool completed;
    };
    // The rows run in order on one save, each from the state the one before left. The first
    // restarts unsaved and loses both the coins and the completed flag, which is why the second
    // can still be paid.
    const Step steps[] = {
        {"completed, killed before the save", true, false, true, 0, false},
        {"completed", true, false, false, 500, true},
        {"completed again", true, false, false, 500, true},
        {"saved and restarted", false, true, true, 500, true},
        {"completed after the restart", true, false, false, 500, true},
    };
    for (const Step& step : steps) {
        auto room = Service::Get<Hideout::WorkshopRoom>();
        Onboarding::OnboardingSaveKey* key = room->data()._onboardingSaveKey;
        ASSERT_NE(key, nullptr);
        auto controller = Service::Get<Run::IGameController>();
        const Run::IRun* prepared = controller->currentRun();
        if (step.complete) key->setCompleted(true);
        // No frame is stepped between setCompleted and this line, so the new run must be in place
        // when that call returns. The old run is compared by address and not used.
        const bool rebuilt = controller->currentRun() != prepared;
        if (step.save) {
            ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
        }
        if (step.restart) {
            game.Restart();
            ASSERT_GT(game.StepUntilMenu(600), 0);
        }
        EXPECT_EQ(coins() - before, step.paid) << step.what;
        EXPECT_EQ(Service::Get<Hideout::WorkshopRoom>()->data()._onboardingSaveKey->completed(), step.completed)
            << step.what;
        if (step.complete && !step.restart) {
            // The label doubles as the condition: the row named exactly "completed" is the one
            // that expects a new run, so renaming it changes the check.
            EXPECT_EQ(rebuilt, std::string(step.what) == "completed")
                << step.what << ": the run is rebuilt after a payout";
        }
    }

    auto room = Service::Get<Hideout::WorkshopRoom>();
    // The key used in the loop is completed by now, yet the onboarding as a whole still waits for
    // the magnet's key.
    EXPECT_FALSE(room->workshopOnboardingCompleted());
    room->data()._magnetOnboardingSaveKey->setCompleted(true);
    EXPECT_TRUE(room->workshopOnboardingCompleted()) << "the magnet onboarding's step";
    EXPECT_EQ(coins() - before, 500) << "and it pays nothing";
}

} // namespace
} // namespace Vellgate::Tests
