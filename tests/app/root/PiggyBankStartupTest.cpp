// The piggy bank and the real-money catalogue as the running game has
// them: the bank is made while loading, so the first spend in the menu
// fills it; crossing the minimum enqueues its notice; the catalogue's piggy
// bank product pays the bank through its reward kind, once; the catalogue
// holds the content's products in lookup order, the bank's chips reach
// the file with the next save, and the store kind is the Android store's.

#include "StartupHarness.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "liveops/progression/IPiggyBankService.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "shop/services/IAppStoreProvider.h"
#include "shop/services/InAppData.h"
#include "ui/menu/SlideInRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using LiveOps::Progression::IPiggyBankService;

int Balance(Economy::CurrencyParameters* kind) { return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*kind); }

TEST(PiggyBankStartup, SpendsInTheMenuFillTheBankAndItsProductOpensItOnce) {
    StartupHarness game("piggybank");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto wallet = Service::Get<Economy::Wallet>();
    auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(keys, nullptr);
    auto bank = Service::Get<IPiggyBankService>();
    ASSERT_EQ(bank->GetPayoutAmount(), 0);

    wallet->Earn("Test", {Economy::CurrencyItem(coins, 20000)});
    ASSERT_TRUE(wallet->TrySpend("Test", "thing", {Economy::CurrencyItem(coins, 9999)}));
    EXPECT_EQ(bank->GetPayoutAmount(), 100);
    EXPECT_TRUE(bank->isUnlocked());
    EXPECT_TRUE(bank->canOpen());
    EXPECT_TRUE(bank->endTime().has_value());
    const auto& queued = Service::Get<UI::Menu::SlideInRegistry>()->queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), "piggyBankNoticeSlideIn"), 1);

    // Written by the next save, read back by the next start.
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    bank = Service::Get<IPiggyBankService>();
    EXPECT_EQ(bank->GetPayoutAmount(), 100);
    keys = Service::Get<Economy::CurrencyData>()->keyParameters();

    // The catalogue: the special products first, then the list; the piggy
    // bank product pays the bank in keys, and a second payout finds it empty.
    auto catalogue = Service::Get<Shop::Services::InAppData>();
    std::vector<std::string> ids;
    for (const auto& [id, item] : catalogue->allInAppItems())
        ids.push_back(id);
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4),
              (std::vector<std::string>{"vellgate.welcomepack", "vellgate.seasonpass.gold", "vellgate.piggybank",
                                        "vellgate.keys.small"}));
    Shop::Services::InAppItem* piggy = nullptr;
    ASSERT_TRUE(catalogue->TryGetInAppItem("vellgate.piggybank", piggy));
    ASSERT_EQ(piggy->loot.size(), 1u);
    const int before = Balance(keys);
    EXPECT_TRUE(piggy->loot[0].Payout("Test").has_value());
    EXPECT_FALSE(piggy->loot[0].Payout("Test").has_value());
    EXPECT_EQ(Balance(keys), before + 100);
    EXPECT_EQ(bank->GetPayoutAmount(), 0);

    // The welcome pack is offered until its first transaction is recorded.
    Shop::Services::InAppItem* welcome = nullptr;
    ASSERT_TRUE(catalogue->TryGetInAppItem("vellgate.welcomepack", welcome));
    EXPECT_TRUE(catalogue->IsProductAvailable(*welcome));
    Service::Get<Persistence::Save::ISaveGame>()->inApp().AddTransactionToHistory("t-1", "vellgate.welcomepack");
    EXPECT_FALSE(catalogue->IsProductAvailable(*welcome));

    // This build sells through the Android store's kind.
    EXPECT_EQ(Service::Get<Shop::Services::IAppStoreProvider>()->appStore(), Shop::Services::AppStore::AndroidStore);
}

} // namespace
} // namespace Vellgate::Tests
