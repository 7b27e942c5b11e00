// Real-money purchases in the running game against the test backend's store
// responder over HTTP: one purchase is recorded, paid, counted and on disk
// before the store hears the confirm; a game stopped at any point of a
// purchase and started again over its data folder ends with the keys of one
// pack, the transaction once in the history and one confirm; without a
// store the service is unavailable and the game plays on.

#include "FailingFileOperations.h"
#include "StartupHarness.h"
#include "app/root/StorePlatform.h"
#include "core/injection/Resolver.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/platform/PlatformJournal.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "persistence/storage/SafeFileSystem.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "test-backend/StoreResponder.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Shop::Services::IInAppPurchaseService;
using Shop::Services::PurchaseServiceState;
using Tools::TestBackend::StorePurchaseAnswer;
using Tools::TestBackend::StoreResponder;
using Tools::TestBackend::StoreTransaction;
using Tools::TestBackend::TestBackend;

constexpr const char* KeyPack = "vellgate.keys.small";

// The user-data file as it is on disk now; empty when there is none.
std::string UserDataOnDisk(const std::filesystem::path& folder) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename() == "userData") {
            std::ifstream in(it->path(), std::ios::binary);
            return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    return {};
}

struct StoreGame {
    StoreGame() {
        responder.Install(backend);
        game.settings.storeUrl = backend.httpUrl("/");
        game.settings.storeKeyFile = responder.keyFile();
        game.settings.adjustBindings = [this](Core::Injection::Resolver& r) {
            // The root file system, with writes that can be made to die.
            r.Unbind<Persistence::Storage::SafeFileSystem>();
            r.ResultOf([this] {
                 return std::make_shared<Persistence::Storage::SafeFileSystem>(game.dataFolder.string(), std::nullopt,
                                                                               2, operations);
             }).ResolvesOwnType();
        };
    }
    ~StoreGame() { backend.Stop(); }

    // Frames, with a little real time each for the store's exchanges.
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    bool StartToTheStore() {
        game.Start();
        if (game.StepUntilMenu(600, true) < 0) return false;
        return StepUntil(
            [] { return Service::Get<IInAppPurchaseService>()->state() != PurchaseServiceState::Initializing; });
    }
    // Started again over the same folder; settled once no purchase waits.
    bool RestartAndSettle() {
        operations->Heal();
        game.Restart();
        if (game.StepUntilMenu(600, true) < 0) return false;
        return StepUntil([this] {
            for (const StoreTransaction& t : responder.transactions())
                if (!t.confirmed) return false;
            return true;
        });
    }
    int Keys() const {
        auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
    }
    int PackKeys() const {
        Shop::Services::InAppItem* item = nullptr;
        Service::Get<Shop::Services::InAppData>()->TryGetInAppItem(KeyPack, item);
        return item ? item->loot.at(0).amount() : -1;
    }
    std::size_t JournalCount(std::string_view call) const {
        return Service::Get<App::Root::StorePlatform>()->journal().Count(call);
    }

    TestBackend backend;
    // Started before anything takes its address.
    bool started = (backend.Start(), true);
    StoreResponder responder;
    std::shared_ptr<TestSupport::FailingFileOperations> operations =
        std::make_shared<TestSupport::FailingFileOperations>();
    StartupHarness game{"purchases"};
};

TEST(PurchaseStartup, APurchaseIsRecordedPaidAndOnDiskBeforeItsConfirm) {
    StoreGame g;
    std::atomic<bool> onDiskAtConfirm = false;
    g.responder.SetConfirmHandler([&](const StoreTransaction& t) {
        const std::string file = UserDataOnDisk(g.game.dataFolder);
        onDiskAtConfirm = file.find(t.id) != std::string::npos && file.find("purchaseHistory") != std::string::npos;
    });
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    ASSERT_EQ(service->state(), PurchaseServiceState::CanPurchase);
    Shop::Services::InAppItem* item = nullptr;
    ASSERT_TRUE(Service::Get<Shop::Services::InAppData>()->TryGetInAppItem(KeyPack, item));
    EXPECT_TRUE(item->isValidated());
    EXPECT_EQ(item->price(), "0.99");
    EXPECT_EQ(item->currency(), "EUR");

    std::vector<std::string> events;
    auto succeeded =
        service->purchaseSucceeded().Subscribe([&](const std::string& id) { events.push_back("ok " + id); });
    auto failed = service->purchaseFailed().Subscribe([&](const std::string& id) { events.push_back("failed " + id); });
    const int before = g.Keys();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    const int counted = save->inApp().consumablePurchaseCount();
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    // A second tap while the first is under way starts nothing.
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    ASSERT_TRUE(g.StepUntil([&] {
        const auto table = g.responder.transactions();
        return !events.empty() && table.size() == 1 && table[0].confirmed;
    }));

    const auto table = g.responder.transactions();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{std::string("ok ") + KeyPack});
    EXPECT_EQ(g.Keys(), before + g.PackKeys());
    EXPECT_TRUE(save->inApp().DoesTransactionExistInHistory(table[0].id));
    EXPECT_EQ(save->inApp().consumablePurchaseCount(), counted + 1);
    EXPECT_TRUE(onDiskAtConfirm);
    EXPECT_EQ(table[0].confirmCount, 1);
    EXPECT_EQ(g.JournalCount("Store.InitiatePurchase"), 1u);
}

// Where the game stops in one purchase of a key pack.
enum class StopAt { StoreReported, SaveWriteDies, ConfirmLost, Confirmed };

TEST(PurchaseStartup, AGameStoppedAnywhereInAPurchasePaysItOnceAfterTheRestart) {
    struct Row {
        const char* name;
        StopAt at;
        // The save's file operation (write, sync, rename) that dies, from 0.
        int write;
        // Whether the user file on disk holds the purchase when it stops.
        bool onDisk;
    };
    const Row rows[] = {
        {"after the store's report", StopAt::StoreReported, 0, false},
        {"the save dies at its 1st file operation", StopAt::SaveWriteDies, 0, false},
        {"the save dies at its 2nd file operation", StopAt::SaveWriteDies, 1, false},
        {"the save dies at its 3rd file operation", StopAt::SaveWriteDies, 2, false},
        {"the save dies at its 4th file operation", StopAt::SaveWriteDies, 3, true},
        {"the save dies at its 6th file operation", StopAt::SaveWriteDies, 5, true},
        {"after the save, confirm lost", StopAt::ConfirmLost, 0, true},
        {"after the confirm", StopAt::Confirmed, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoreGame g;
        ASSERT_TRUE(g.StartToTheStore());
        const int before = g.Keys();
        const int pack = g.PackKeys();
        const int restored = Service::Get<Persistence::Save::ISaveGame>()->inApp().restoredPurchaseCount();
        ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
        auto service = Service::Get<IInAppPurchaseService>();
        bool done = false;
        auto succeeded = service->purchaseSucceeded().Subscribe([&](const std::string&) { done = true; });
        if (row.at == StopAt::SaveWriteDies) g.operations->FailFromNow(row.write + 1);
        if (row.at == StopAt::ConfirmLost) g.responder.SetLosesConfirms(true);
        ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
        if (row.at == StopAt::StoreReported)
            ASSERT_TRUE(g.StepUntil([&] { return g.JournalCount("Store.ProcessPurchase") == 1; }));
        else if (row.at == StopAt::Confirmed)
            ASSERT_TRUE(g.StepUntil([&] {
                const auto table = g.responder.transactions();
                return table.size() == 1 && table[0].confirmed;
            }));
        else ASSERT_TRUE(g.StepUntil([&] { return done; }));
        ASSERT_EQ(g.responder.transactions().size(), 1u);
        const std::string id = g.responder.transactions()[0].id;
        const bool onDisk = UserDataOnDisk(g.game.dataFolder).find(id) != std::string::npos;
        EXPECT_EQ(onDisk, row.onDisk);
        g.responder.SetLosesConfirms(false);

        ASSERT_TRUE(g.RestartAndSettle());
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        EXPECT_EQ(g.Keys(), before + pack);
        EXPECT_TRUE(save->inApp().DoesTransactionExistInHistory(id));
        EXPECT_EQ(save->inApp().restoredPurchaseCount(), restored + (onDisk ? 0 : 1));
        const auto table = g.responder.transactions();
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].confirmCount, 1);
        // A third start finds nothing to pay.
        ASSERT_TRUE(g.RestartAndSettle());
        EXPECT_EQ(g.Keys(), before + pack);
        EXPECT_EQ(g.responder.transactions()[0].confirmCount, 1);
    }
}

TEST(PurchaseStartup, WithoutAStorePurchasingIsUnavailableAndTheGamePlaysOn) {
    StartupHarness game("no-store");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto service = Service::Get<IInAppPurchaseService>();
    EXPECT_EQ(service->state(), PurchaseServiceState::PurchasingUnavailable);
    std::vector<std::string> failed;
    auto subscription = service->purchaseFailed().Subscribe([&](const std::string& id) { failed.push_back(id); });
    EXPECT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    EXPECT_EQ(failed, std::vector<std::string>{KeyPack});
    game.Step(30);
    EXPECT_TRUE(game.inMenu());
}

} // namespace
} // namespace Vellgate::Tests
