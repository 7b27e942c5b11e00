// The vaults through the real composition root: the vault service over the
// payload's vault kinds and the vault room, hacking on the trusted clock
// across restarts and not on the device clock, an opening that pays once
// and reaches the file together with the cleared vault, and the vault
// events in the analytics journal.

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/VirtualClock.h"
#include "hideout/VaultRoom.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/upgrades/IVaultService.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::Upgrades::VaultPriceType;
using Hideout::Upgrades::VaultType;
using Hideout::Vaults::VaultService;

struct VaultGame {
    explicit VaultGame(const char* name) : game(name) { game.settings.deviceClock = clock; }

    bool Menu() { return game.StepUntilMenu(600) > 0; }
    // Time passes on the device and on the real-time counter the trusted clock runs on.
    void Pass(TimeSpan span) {
        clock->Advance(span);
        game.realTime += span.totalSeconds();
    }
    Persistence::Save::ISaveGame& save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    VaultService& vaults() { return *Service::Get<VaultService>(); }
    // Every currency's balance added up.
    long Wealth() {
        long total = 0;
        auto wallet = Service::Get<Economy::Wallet>();
        for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
            total += wallet->GetCurrencyAmount(*currency);
        return total;
    }

    std::shared_ptr<Engine::VirtualClock> clock = std::make_shared<Engine::VirtualClock>(
        DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc), TimeSpan::FromSeconds(100));
    StartupHarness game;
};

TEST(VaultsStartup, TheServiceReadsThePayloadsKindsAndTheOneVaultRoom) {
    VaultGame g("vaults-bound");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    auto provider = Service::Get<Hideout::Upgrades::IVaultParameterProvider>();
    std::vector<std::string> kinds;
    for (const Hideout::Vaults::VaultParameters* kind : provider->vaultParameters())
        kinds.push_back(Hideout::Upgrades::ToString(kind->type()));
    EXPECT_EQ(kinds, (std::vector<std::string>{"Tier1", "Tier2", "Tier3", "Tier4", "Tier5", "Tier6"}));
    EXPECT_EQ(Service::Get<Hideout::Upgrades::IVaultService>().get(),
              static_cast<Hideout::Upgrades::IVaultService*>(&g.vaults()));
    EXPECT_EQ(g.vaults().totalRoomHackingPower(), Service::Get<Hideout::VaultRoom>()->roomHackingPower());
    EXPECT_GT(g.vaults().totalRoomHackingPower(), 0);
    const auto checkpoints = g.game.Checkpoints();
    EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), "IVaultService"), checkpoints.end());
}

// A vault hacked on the trusted clock: ready after a restart once its time
// has passed; the device clock moved a day ahead within a start adds nothing.
TEST(VaultsStartup, AnActiveVaultHacksOnTheTrustedClockAcrossARestartAndNotOnTheDeviceClock) {
    VaultGame g("vaults-clock");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.vaults().AddVault(VaultType::Tier1, "Test");
    g.vaults().AddVault(VaultType::Tier1, "Test");
    g.vaults().ActivateVault(VaultType::Tier1);
    ASSERT_FALSE(g.vaults().IsVaultReadyToOpen());
    ASSERT_TRUE(g.save().Save());

    // The start's frames ran the trusted clock a little past the device's
    // before the activation: one more second covers them.
    g.Pass(TimeSpan::FromSeconds(11));
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    ASSERT_TRUE(g.vaults().IsVaultActive());
    EXPECT_TRUE(g.vaults().IsVaultReadyToOpen()) << "1,000 packets at 100 a second";
    g.vaults().OpenAndClearVault();

    g.vaults().ActivateVault(VaultType::Tier1);
    const double opened = g.save().vaults().activeVault()->packetsOpened();
    g.clock->Advance(TimeSpan::FromDays(1));
    g.vaults().ProcessActiveVault();
    EXPECT_LT(g.save().vaults().activeVault()->packetsOpened(), opened + 100.0) << "the device clock is not trusted";
    EXPECT_FALSE(g.vaults().IsVaultReadyToOpen());
}

// An opening pays its loot once; a kill before the next save brings back
// the vault with nothing paid, a kill after it keeps both the clear and the pay.
TEST(VaultsStartup, AnOpeningPaysOnceAndReachesTheFileWithTheClearedVault) {
    VaultGame g("vaults-open");
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.vaults().AddVault(VaultType::Tier1, "Test");
    g.vaults().ActivateVault(VaultType::Tier1);
    g.vaults().HackActiveVault(1000.0);
    ASSERT_TRUE(g.save().Save());
    const long before = g.Wealth();

    ASSERT_FALSE(g.vaults().OpenAndClearVault().empty());
    EXPECT_GT(g.Wealth(), before);
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_TRUE(g.vaults().IsVaultActive()) << "killed before a save: still pending";
    EXPECT_EQ(g.Wealth(), before) << "and nothing paid";

    long paid = 0;
    for (const Economy::Loot& loot : g.vaults().OpenAndClearVault())
        paid += loot.amount();
    const long after = g.Wealth();
    EXPECT_EQ(after, before + paid) << "each loot once";
    EXPECT_THROW(g.vaults().OpenAndClearVault(), Engine::InvalidOperationError) << "no second opening";
    ASSERT_TRUE(g.save().Save());
    g.game.Restart();
    ASSERT_TRUE(g.Menu());
    EXPECT_FALSE(g.vaults().IsVaultActive());
    EXPECT_EQ(g.Wealth(), after);
}

TEST(VaultsStartup, TheVaultEventsReachTheAnalyticsJournal) {
    VaultGame g("vaults-analytics");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    g.game.settings.analyticsJournal = journal;
    g.game.Start();
    ASSERT_TRUE(g.Menu());
    g.vaults().AddVault(VaultType::Tier1, "GameOver");
    const std::vector<VaultType> others = {VaultType::Tier3, VaultType::Tier4};
    g.vaults().AddPurchasedVault(VaultType::Tier2, "VaultScreen", others, VaultPriceType::AdVideo, nullptr);
    g.vaults().AddVault(VaultType::Tier1, "GameOver");
    g.vaults().ActivateVault(VaultType::Tier1);
    g.vaults().HackActiveVault(1000.0);
    g.vaults().OpenAndClearVault();

    using Parameters = std::vector<std::pair<std::string, std::string>>;
    std::vector<TestSupport::LoggedEvent> vaultEvents;
    for (TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId.starts_with("Vault")) vaultEvents.push_back(std::move(event));
    ASSERT_EQ(vaultEvents.size(), 5u);
    EXPECT_EQ(vaultEvents[0].eventId, "VaultCollected");
    EXPECT_EQ(vaultEvents[0].parameters, (Parameters{{"VaultType", "Tier1"}, {"Source", "GameOver"}}))
        << "a normal run's suffix is empty";
    EXPECT_EQ(vaultEvents[1].eventId, "VaultPurchased");
    EXPECT_EQ(
        vaultEvents[1].parameters,
        (Parameters{
            {"VaultPurchased", "Tier2"}, {"OtherOptions", "Tier3;Tier4"}, {"Cost", "N/A"}, {"Currency", "AdVideo"}}));
    EXPECT_EQ(vaultEvents[2].parameters, (Parameters{{"VaultType", "Tier2"}, {"Source", "VaultScreen"}}));
    EXPECT_EQ(vaultEvents[4].eventId, "VaultOpened");
    const auto room = Service::Get<Hideout::VaultRoom>();
    EXPECT_EQ(vaultEvents[4].parameters,
              (Parameters{{"VaultType", "Tier1"},
                          {"VaultRoomLevel", std::to_string(room->currentLevel())},
                          {"HackingPower", std::to_string(g.vaults().totalRoomHackingPower())},
                          {"LeftOverVaults", "1"},
                          {"ActiveBonusEffects", ""}}))
        << "the counts from Tier1 up to the room's highest awardable kind";
}

} // namespace
} // namespace Vellgate::Tests
