// Real-money purchases in the running game against the test backend's store
// responder over HTTP: one purchase is recorded, paid, counted and on disk
// before the store hears the confirm; a game stopped at any point of a
// purchase and started again over its data folder ends with the keys of one
// pack, the transaction once in the history and one confirm; without a
// store the service is unavailable and the game plays on.

#include "FailingFileOperations.h"
#include "StartupHarness.h"
#include "analytics/InAppAnalytics.h"
#include "app/root/StorePlatform.h"
#include "core/injection/Resolver.h"
#include "debug/OverlayPopup.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/platform/IStoreListener.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/Store.h"
#include "engine/text/Label.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/services/progression/PiggyBankService.h"
#include "localization/IStrings.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/PiggyBankOpeningCelebrationFlow.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "persistence/storage/SafeFileSystem.h"
#include "shop/AdsDisabledPopup.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "shop/services/InAppPurchasePayoutService.h"
#include "test-backend/StoreResponder.h"
#include "test-backend/TestBackend.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"
#include "ui/menu/SlideInRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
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

// Plays purchases through the real service, wallet and save, and compares the service's events,
// the key balance, the save on disk and the responder's transaction table. StoreGame carries most
// of the tests: it wires backend, responder and game together, steps frames with a little real
// time, and restarts the game over the same folder and store. A test scripts the responder or arms
// the file operations, starts a purchase and steps until an event or a confirmed transaction
// appears. Services belong to one run, so they are looked up again after a restart.
constexpr const char* KeyPack = "vellgate.keys.small";

// The user-data file as it is on disk now; empty when there is none.
std::string UserDataOnDisk(const std::filesystem::path& folder) {
    // The error_code forms do not throw: a folder that is missing or cannot be read turns the
    // iterator into the end iterator, and the caller gets an empty string. Searching that for a
    // transaction id finds nothing, which reads as not on disk.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename() == "userData") {
            std::ifstream in(it->path(), std::ios::binary);
            return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    return {};
}

// One game with its store and its file operations. Members are built in declaration order, so the
// backend already runs when the constructor's body installs the responder and asks for the
// address. The lambda for the bindings keeps this, so the object must stay where it was built.
struct StoreGame {
    StoreGame() {
        responder.Install(backend);
        game.settings.storeUrl = backend.httpUrl("/");
        game.settings.storeKeyFile = responder.keyFile();
        game.settings.adjustBindings = [this](Core::Injection::Resolver& r) {
            // The root file system, with writes that can be made to die.
            r.Unbind<Persistence::Storage::SafeFileSystem>();
            // The factory gives the file system the same operations object that the test holds, so
            // FailFromNow and Heal act on the writes of the running game.
            r.ResultOf([this] {
                 return std::make_shared<Persistence::Storage::SafeFileSystem>(game.dataFolder.string(), std::nullopt,
                                                                               2, operations);
             }).ResolvesOwnType();
        };
    }
    // Runs before the members are destroyed, so the backend has stopped before the game and then
    // the responder go away.
    ~StoreGame() { backend.Stop(); }

    // Frames, with a little real time each for the store's exchanges.
    bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
        // The condition is tested before a frame is run, so the game stands exactly where it was
        // met; the stop points of the restart test rely on that. With the default limit the sleeps
        // alone add up to at least 1.5 seconds (3000 times 500 microseconds).
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // True only means that initialising has ended: Error and PurchasingUnavailable are not
    // Initializing either. A test that needs a working store has to check the state or see its
    // purchase go through.
    bool StartToTheStore() {
        game.Start();
        if (game.StepUntilMenu(600, true) < 0) return false;
        return StepUntil(
            [] { return Service::Get<IInAppPurchaseService>()->state() != PurchaseServiceState::Initializing; });
    }
    // Started again over the same folder; settled once no purchase waits.
    bool RestartAndSettle() {
        // The operations object outlives the run, so a failure armed earlier would otherwise reach
        // into the next one and its saves could die as well.
        operations->Heal();
        game.Restart();
        if (game.StepUntilMenu(600, true) < 0) return false;
        // An empty table counts as settled at once. A transaction that stays unconfirmed uses up
        // the frame limit and gives false.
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
    // The keys of one pack, taken from the catalogue so that the tests need no fixed number. It
    // reads the first loot entry, so a test that puts something in front of the keys must take it
    // out again first. A product the catalogue does not have gives -1.
    int PackKeys() const {
        Shop::Services::InAppItem* item = nullptr;
        Service::Get<Shop::Services::InAppData>()->TryGetInAppItem(KeyPack, item);
        return item ? item->loot.at(0).amount() : -1;
    }
    // Counts calls by name in the journal of the running game's store platform. The journal tells
    // what went between game and platform, while the responder's table tells what reached the
    // store.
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

// Takes its evidence at two moments: in the responder's confirm handler, for what is on disk by
// then, and in the event handlers, for the order of the steps in memory.
TEST(PurchaseStartup, APurchaseIsRecordedPaidAndOnDiskBeforeItsConfirm) {
    StoreGame g;
    std::atomic<bool> onDiskAtConfirm = false;
    g.responder.SetConfirmHandler([&](const StoreTransaction& t) {
        const std::string file = UserDataOnDisk(g.game.dataFolder);
        // Looked up when the confirm arrives, so a save made after it could not turn the flag
        // true. The id ties the file to this very transaction.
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
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    const int counted = save->inApp().consumablePurchaseCount();
    // An empty history here is what makes ", recorded" below mean this purchase and no earlier
    // one.
    ASSERT_EQ(save->inApp().GetPurchaseHistoryAggregated(), "");
    // The steps as the game takes them: the history entry, then the payout
    // under the service's source, then the counter; the confirm is asked for
    // before purchaseSucceeded.
    auto succeeded = service->purchaseSucceeded().Subscribe([&](const std::string& id) {
        events.push_back("ok " + id);
        events.push_back("confirms asked " + std::to_string(g.JournalCount("Store.ConfirmPendingPurchase")));
    });
    auto failed = service->purchaseFailed().Subscribe([&](const std::string& id) { events.push_back("failed " + id); });
    // The suffixes are read at the moment the wallet changes. With the entry already in the
    // history and the counter still at its first value, the text is "paid by InAppPurchaseService,
    // recorded, not counted"; another order of the three steps would change it.
    auto paid = Service::Get<Economy::Wallet>()->onChanged().Subscribe([&](const std::string& source) {
        if (source != "InAppPurchaseService") return;
        events.push_back("paid by " + source +
                         (save->inApp().GetPurchaseHistoryAggregated().empty() ? "" : ", recorded") +
                         (save->inApp().consumablePurchaseCount() == counted ? ", not counted" : ", counted"));
    });
    const int before = g.Keys();
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    // A second tap while the first is under way starts nothing.
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    // The success event comes once the confirm has been asked for, not once the store has it, so
    // the wait also needs the transaction marked as confirmed.
    ASSERT_TRUE(g.StepUntil([&] {
        const auto table = g.responder.transactions();
        return !events.empty() && table.size() == 1 && table[0].confirmed;
    }));

    const auto table = g.responder.transactions();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"paid by InAppPurchaseService, recorded, not counted",
                                                std::string("ok ") + KeyPack, "confirms asked 1"}));
    EXPECT_EQ(g.Keys(), before + g.PackKeys());
    EXPECT_TRUE(save->inApp().DoesTransactionExistInHistory(table[0].id));
    EXPECT_EQ(save->inApp().consumablePurchaseCount(), counted + 1);
    EXPECT_TRUE(onDiskAtConfirm);
    EXPECT_EQ(table[0].confirmCount, 1);
    // The second tap returned true as well, so it is the journal that shows that no second
    // purchase was started.
    EXPECT_EQ(g.JournalCount("Store.InitiatePurchase"), 1u);
}

// Where the game stops in one purchase of a key pack.
enum class StopAt { StoreReported, SaveWriteDies, ConfirmLost, Confirmed };

// Each row brings the game to one stop point, notes whether the purchase had reached the disk, and
// restarts. Both ways on must end at the same balance: a purchase on disk is loaded and only
// confirmed, while one that is not there is reported again by the store and paid then.
TEST(PurchaseStartup, AGameStoppedAnywhereInAPurchasePaysItOnceAfterTheRestart) {
    struct Row {
        const char* name;
        StopAt at;
        // The save's file operation (write, sync, rename) that dies, from 0.
        int write;
        // Whether the user file on disk holds the purchase when it stops.
        bool onDisk;
    };
    // The first three file operations put the user file in place. A death at index 0, 1 or 2
    // therefore leaves the purchase off the disk, and from index 3 on it is there although the
    // save as a whole did not finish.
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
        // Writes out what is already waiting, so that the operations counted from here on are
        // those of the purchase's own save.
        ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
        auto service = Service::Get<IInAppPurchaseService>();
        bool done = false;
        // The success event also comes when the save has died, so the rows with a dying write and
        // with a lost confirm can both wait for it.
        auto succeeded = service->purchaseSucceeded().Subscribe([&](const std::string&) { done = true; });
        // FailFromNow counts from 1 and the row from 0: a write of 2 arms the third operation, and
        // the two before it go through.
        if (row.at == StopAt::SaveWriteDies) g.operations->FailFromNow(row.write + 1);
        if (row.at == StopAt::ConfirmLost) g.responder.SetLosesConfirms(true);
        ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
        // The journal entry marks the store's report. No further frame runs once it is seen, so
        // this row stops before the purchase is on disk.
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
        // The confirm of the next run has to arrive, or the restart would use up its frames
        // without settling.
        g.responder.SetLosesConfirms(false);

        ASSERT_TRUE(g.RestartAndSettle());
        auto save = Service::Get<Persistence::Save::ISaveGame>();
        EXPECT_EQ(g.Keys(), before + pack);
        EXPECT_TRUE(save->inApp().DoesTransactionExistInHistory(id));
        // A purchase missing from the disk is paid by the next start and counted as restored. If
        // the count was 0 before, the rows without the purchase on disk end at 1 and the others
        // stay at 0.
        EXPECT_EQ(save->inApp().restoredPurchaseCount(), restored + (onDisk ? 0 : 1));
        const auto table = g.responder.transactions();
        ASSERT_EQ(table.size(), 1u);
        // This is 1 also in the row whose first confirm was lost, so the responder does not count
        // a lost one.
        EXPECT_EQ(table[0].confirmCount, 1);
        // A third start finds nothing to pay.
        ASSERT_TRUE(g.RestartAndSettle());
        EXPECT_EQ(g.Keys(), before + pack);
        EXPECT_EQ(g.responder.transactions()[0].confirmCount, 1);
    }
}

// What the player sees of one purchase: the service's events in order.
struct Events {
    // The handlers write into this object, so it must be neither moved nor copied while they are
    // subscribed. They hang on the service passed in, so a test that restarts the game needs a new
    // Events to hear the new run.
    explicit Events(IInAppPurchaseService& service)
        : ok(service.purchaseSucceeded().Subscribe([this](const std::string& id) { seen.push_back("ok " + id); })),
          failed(service.purchaseFailed().Subscribe([this](const std::string& id) { seen.push_back("failed " + id); })),
          restored(service.purchaseRestored().Subscribe(
              [this](const std::string& id) { seen.push_back("restored " + id); })) {}
    // Declared before the subscriptions, so it exists before a handler can run and is destroyed
    // after they have ended.
    std::vector<std::string> seen;
    Engine::Subscription ok, failed, restored;
};

// Counts by name the failure slide-ins waiting in the registry's queue, which is how a test tells
// a failure shown to the player from a silent one.
std::size_t FailureNotices() {
    const auto& queued = Service::Get<UI::Menu::SlideInRegistry>()->queued();
    return static_cast<std::size_t>(std::count(queued.begin(), queued.end(), "purchaseFailedSlideIn"));
}

// Runs the answers of a row as purchases one after another in the same game. A duplicate of
// something paid needs a paid purchase before it, which is why that row has two answers and still
// ends with one pack.
TEST(PurchaseStartup, EachAnswerOfTheStorePaysAtMostOnce) {
    struct Row {
        const char* name;
        std::vector<StorePurchaseAnswer> answers;
        // The game checks receipts against another store's key.
        bool otherKey;
        std::vector<std::string> events;
        int packs;
        bool notice;
    };
    const std::string ok = std::string("ok ") + KeyPack, failed = std::string("failed ") + KeyPack;
    // A cancelled and a declined purchase raise the same failed event and differ in the notice.
    // What a duplicate means depends on what came before: after a paid purchase it is a restore
    // that pays nothing, with none it is a failure.
    const Row rows[] = {
        {"paid", {StorePurchaseAnswer::Success}, false, {ok}, 1, false},
        {"cancelled", {StorePurchaseAnswer::Cancelled}, false, {failed}, 0, false},
        {"declined", {StorePurchaseAnswer::Failure}, false, {failed}, 0, true},
        {"without a transaction id", {StorePurchaseAnswer::SuccessWithoutId}, false, {failed}, 0, true},
        {"receipt under another key", {StorePurchaseAnswer::Success}, true, {failed}, 0, true},
        {"duplicate of a paid one",
         {StorePurchaseAnswer::Success, StorePurchaseAnswer::Duplicate},
         false,
         {ok, std::string("restored ") + KeyPack},
         1,
         false},
        {"duplicate of none", {StorePurchaseAnswer::Duplicate}, false, {failed}, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoreGame g;
        StoreResponder other;
        // The second responder is never installed and only lends its key file. The receipts still
        // come from the first one, so the game's check of them fails. The setting has to be in
        // place before the start.
        if (row.otherKey) g.game.settings.storeKeyFile = other.keyFile();
        ASSERT_TRUE(g.StartToTheStore());
        auto service = Service::Get<IInAppPurchaseService>();
        Events events(*service);
        const int before = g.Keys();
        for (StorePurchaseAnswer answer : row.answers) {
            g.responder.ScriptPurchase(answer);
            // The events pile up over the answers of a row, so the wait is for one more than there
            // were.
            const std::size_t seen = events.seen.size();
            ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
            ASSERT_TRUE(g.StepUntil([&] { return events.seen.size() > seen; }));
        }
        g.game.Step(5);
        EXPECT_EQ(events.seen, row.events);
        EXPECT_EQ(g.Keys(), before + row.packs * g.PackKeys());
        EXPECT_EQ(FailureNotices(), row.notice ? 1u : 0u);
        // Only a paid purchase is confirmed, once.
        for (const StoreTransaction& t : g.responder.transactions())
            EXPECT_EQ(t.confirmCount, row.packs == 1 ? 1 : 0) << t.id;
    }
}

TEST(PurchaseStartup, APurchaseReportedAgainIsConfirmedAndNotPaid) {
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    Events events(*service);
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    ASSERT_TRUE(g.StepUntil([&] { return !events.seen.empty(); }));
    const int paid = g.Keys();
    // The store reports the same transaction twice in one frame, then again
    // a frame later.
    const Engine::StoreProduct again = *Service::Get<App::Root::StorePlatform>()->store().WithID(KeyPack);
    // The service is itself the store's listener. Calling it directly lets two reports fall into
    // one frame, with no exchange over HTTP between them.
    auto* listener = dynamic_cast<Engine::IStoreListener*>(service.get());
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->ProcessPurchase(again), Engine::StoreProcessingResult::Pending);
    EXPECT_EQ(listener->ProcessPurchase(again), Engine::StoreProcessingResult::Pending);
    g.game.Step(2);
    listener->ProcessPurchase(again);
    g.game.Step(2);
    EXPECT_EQ(g.Keys(), paid);
    EXPECT_EQ(events.seen, std::vector<std::string>{std::string("ok ") + KeyPack});
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->inApp().GetPurchaseHistoryAggregated(),
              std::string(KeyPack) + "(1);");
    // One confirm for the purchase and one for each of the three further reports, so the two in
    // the same frame are not merged into one.
    EXPECT_EQ(g.JournalCount("Store.ConfirmPendingPurchase"), 4u);
}

// A reward kind whose payout fails.
struct BrokenReward final : Economy::LootParameters {
    std::optional<Economy::Loot> Payout(const Economy::Loot&, std::string_view) override {
        throw std::runtime_error("broken reward");
    }
};

TEST(PurchaseStartup, AThrowingRewardOrAFailedSaveStillPaysOnce) {
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    Events events(*service);
    // The loot put into the catalogue points at this local object, so it has to be taken out again
    // before the object goes.
    BrokenReward broken;
    Shop::Services::InAppItem* item = nullptr;
    ASSERT_TRUE(Service::Get<Shop::Services::InAppData>()->TryGetInAppItem(KeyPack, item));
    // In front of the keys, so that the throw comes before they are paid; behind them it would
    // prove nothing about the rewards that follow a broken one.
    item->loot.insert(item->loot.begin(), Economy::Loot(&broken, 1));
    const int before = g.Keys();
    const int counted = save->inApp().consumablePurchaseCount();
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    ASSERT_TRUE(g.StepUntil([&] {
        const auto table = g.responder.transactions();
        return !events.seen.empty() && table.size() == 1 && table[0].confirmed;
    }));
    // PackKeys reads the first loot entry, which has to be the keys again before the balance is
    // compared. The second purchase below is also meant to fail in its save alone.
    item->loot.erase(item->loot.begin());
    EXPECT_EQ(g.Keys(), before + g.PackKeys()) << "the reward after the broken one is paid";
    EXPECT_EQ(save->inApp().consumablePurchaseCount(), counted + 1);

    // The next purchase's save fails: paid now, not confirmed; a later save
    // puts it on disk, so the next start only confirms it.
    g.operations->FailFromNow(1);
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    // The service reports an end for this purchase although its save died; the transaction left
    // unconfirmed is what keeps it open at the store.
    ASSERT_TRUE(g.StepUntil([&] { return events.seen.size() == 2; }));
    g.game.Step(5);
    ASSERT_EQ(g.responder.transactions().size(), 2u);
    EXPECT_FALSE(g.responder.transactions()[1].confirmed);
    g.operations->Heal();
    // This save carries the keys and the history entry of the second purchase together, so the
    // restart finds the transaction known and does not pay it.
    ASSERT_TRUE(save->Save());
    ASSERT_TRUE(g.RestartAndSettle());
    EXPECT_EQ(g.Keys(), before + 2 * g.PackKeys());
    EXPECT_EQ(g.responder.transactions()[1].confirmCount, 1);
    // Zero because both purchases were on disk; paying the second one at the restart would have
    // made it 1.
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->inApp().restoredPurchaseCount(), 0);
}

TEST(PurchaseStartup, AOnceOnlyProductRestoredTwiceIsPaidOnce) {
    constexpr const char* WelcomePack = "vellgate.welcomepack";
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    Events events(*service);
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(WelcomePack), std::string("shop")));
    ASSERT_TRUE(g.StepUntil([&] { return !events.seen.empty(); }));
    ASSERT_EQ(events.seen, std::vector<std::string>{std::string("ok ") + WelcomePack});
    const int keys = g.Keys();
    // Each restore adds one transaction to the responder's table: 2 after the first, 3 after the
    // second. Waiting for that size makes sure the store has dealt with the request before the
    // balance is read.
    for (int i = 0; i < 2; ++i) {
        service->RestorePurchases();
        ASSERT_TRUE(g.StepUntil([&] { return g.responder.transactions().size() == static_cast<std::size_t>(2 + i); }));
        g.game.Step(5);
    }
    EXPECT_EQ(g.Keys(), keys);
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->inApp().GetPurchaseHistoryAggregated(),
              std::string(WelcomePack) + "(1);");
    EXPECT_EQ(events.seen.size(), 1u);
}

// Paying and celebrating are separate: the keys are paid when the store reports the purchase, and
// the item then waits in a queue until the view on top allows a celebration.
TEST(PurchaseStartup, CelebrationsWaitForAViewThatAllowsThemAndARestoreOnlySaysSo) {
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    auto payout = Service::Get<Shop::Services::InAppPurchasePayoutService>();
    auto ui = Service::Get<UI::Core::IUISystem>();
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_EQ(ui->currentPopup(), nullptr);
    UI::Core::View* menu = ui->currentScreen();
    ASSERT_NE(menu, nullptr);
    menu->_allowInAppPayout = false;
    auto catalogue = Service::Get<Shop::Services::InAppData>();
    Shop::Services::InAppItem* uncelebrated = nullptr;
    ASSERT_TRUE(catalogue->TryGetInAppItem("vellgate.keys.medium", uncelebrated));
    uncelebrated->showCelebration = false;

    // Three purchases behind a view that does not allow celebrations.
    Events events(*service);
    // The order matters for the checks after the gate opens: small comes first, and medium, the
    // one marked as not celebrated, stands between it and large.
    for (const char* product : {"vellgate.keys.small", "vellgate.keys.medium", "vellgate.keys.large"}) {
        const std::size_t seen = events.seen.size();
        ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(product), std::string("shop")));
        ASSERT_TRUE(g.StepUntil([&] { return events.seen.size() > seen; }));
        // The contacting-store overlay goes once the store has answered.
        ASSERT_TRUE(g.StepUntil([&] { return ui->currentPopup() == nullptr; }));
    }
    g.game.Step(2);
    // The uncelebrated item is queued like the others and is dropped only when its turn comes.
    EXPECT_EQ(payout->queuedInAppItems().size(), 3u);
    EXPECT_TRUE(celebration->shown().empty());

    // A view that allows them: the first is celebrated on the next frame, the
    // second leaves uncelebrated and the third waits for the next event.
    menu->_allowInAppPayout = true;
    payout->PayoutQueueIfAllowed();
    EXPECT_TRUE(celebration->shown().empty()) << "not before the next frame";
    g.game.Step(1);
    ASSERT_EQ(celebration->shown().size(), 1u);
    const auto& first = celebration->shown()[0].loot;
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first[0]->inAppPayout, nullptr);
    EXPECT_EQ(first[0]->inAppPayout->productId, "vellgate.keys.small");
    ASSERT_NE(celebration->shown()[0].inAppPayout, nullptr);
    EXPECT_EQ(celebration->shown()[0].inAppPayout->productId, "vellgate.keys.small");
    // Three were queued; small was celebrated and medium dropped in the same go, which leaves one.
    // A celebration for large has to wait, since one is already being shown.
    ASSERT_EQ(payout->queuedInAppItems().size(), 1u);
    EXPECT_EQ(payout->queuedInAppItems().front()->productId, "vellgate.keys.large");
    uncelebrated->showCelebration = true;

    // A purchase the store still holds arrives at the next start as a
    // restore: paid, with the message slide-in and no celebration.
    g.responder.AddPendingTransaction(KeyPack);
    const int before = g.Keys();
    // The added transaction starts out unconfirmed, so settling means that the new run was told of
    // it and confirmed it.
    ASSERT_TRUE(g.RestartAndSettle());
    EXPECT_EQ(g.Keys(), before + g.PackKeys());
    int messages = 0;
    for (const UI::Menu::SlideInRegistry::Entry& entry : Service::Get<UI::Menu::SlideInRegistry>()->entries()) {
        if (entry.name != "messageSlideIn") continue;
        ++messages;
        // The pointer form of any_cast gives null for another payload type, which the assertion
        // then reports in place of an exception.
        const auto* message = std::any_cast<UI::Menu::MessageSlideInPayload>(&entry.payload);
        ASSERT_NE(message, nullptr);
        // The item's name over the restore text.
        EXPECT_EQ(message->title, Service::Get<Localization::IStrings>()->Get("CurrencyKeys").value_or("?"));
        EXPECT_EQ(message->message, "Purchase restored");
    }
    // Without this count, a registry with no message entry would skip the checks in the loop and
    // pass.
    EXPECT_EQ(messages, 1);
    // This holds for two items: the restored pack is not waiting for a celebration, and the large
    // pack left in the queue before the restart was not carried over.
    EXPECT_TRUE(Service::Get<Shop::Services::InAppPurchasePayoutService>()->queuedInAppItems().empty());
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->inApp().restoredPurchaseCount(), 1);
}

TEST(PurchaseStartup, AnEmptyPiggyBankIsNotSold) {
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    Events events(*service);
    // True does not mean that a purchase was started; the refusal arrives as the failed event.
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string("vellgate.piggybank"), std::string("piggy")));
    g.game.Step(60);
    EXPECT_EQ(events.seen, std::vector<std::string>{"failed vellgate.piggybank"});
    EXPECT_EQ(g.JournalCount("Store.InitiatePurchase"), 0u) << "no money is taken";
}

// Uses the bare harness and sets no store address, so the state comes from the settings and not
// from a failed exchange.
TEST(PurchaseStartup, WithoutAStorePurchasingIsUnavailableAndTheGamePlaysOn) {
    StartupHarness game("no-store");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto service = Service::Get<IInAppPurchaseService>();
    EXPECT_EQ(service->state(), PurchaseServiceState::PurchasingUnavailable);
    Events events(*service);
    EXPECT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    // No frame has run since the call, so the failure is raised inside it.
    EXPECT_EQ(events.seen, std::vector<std::string>{std::string("failed ") + KeyPack});
    // Final: not initialised again.
    service->Reinitialize();
    EXPECT_EQ(service->state(), PurchaseServiceState::PurchasingUnavailable);
    // The product id is asked for before the source; the empty source is one.
    auto missing = [&](std::optional<std::string> id, std::optional<std::string> source) {
        // Turns the exception into the name of the parameter it complains about, so one string
        // tells which check came first. "none" means that the call was accepted.
        try {
            service->ReinitializeOrStartPurchase(id, source);
        } catch (const Engine::ArgumentNullError& e) {
            return e.paramName();
        }
        return std::string("none");
    };
    EXPECT_EQ(missing(std::nullopt, std::nullopt), "productId");
    EXPECT_EQ(missing(std::string(KeyPack), std::nullopt), "source");
    EXPECT_EQ(missing(std::string(KeyPack), std::string()), "none");
    game.Step(30);
    EXPECT_TRUE(game.inMenu());
}

// Built by hand because StoreGame installs the responder in its constructor, and here the first
// initialisation has to meet a backend without one.
TEST(PurchaseStartup, AStoreThatDidNotAnswerIsAskedAgainByTheNextPurchase) {
    TestBackend backend;
    backend.Start();
    StoreResponder responder;
    StartupHarness game("silent-store");
    // No responder yet: the store's routes answer 404.
    game.settings.storeUrl = backend.httpUrl("/");
    game.settings.storeKeyFile = responder.keyFile();
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600, true), 0);
    auto service = Service::Get<IInAppPurchaseService>();
    for (int i = 0; i < 3000 && service->state() == PurchaseServiceState::Initializing; ++i) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_EQ(service->state(), PurchaseServiceState::Error);
    Events events(*service);
    responder.Install(backend);
    // False, since the call went into initialising again and not into a purchase. The state has to
    // be Initializing when it returns, or the loop below would end at once on the old Error.
    EXPECT_FALSE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    for (int i = 0; i < 3000 && service->state() == PurchaseServiceState::Initializing; ++i) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_EQ(service->state(), PurchaseServiceState::CanPurchase);
    EXPECT_TRUE(events.seen.empty()) << "nothing was started";
    EXPECT_TRUE(responder.transactions().empty());
    backend.Stop();
}

// Reaches the recording implementation behind the interface and throws when another one is bound,
// so a test fails with that message and not on a null pointer. The object belongs to the running
// game, so it has to be fetched again after a restart.
Analytics::InAppAnalytics& PurchaseAnalytics() {
    auto* analytics = dynamic_cast<Analytics::InAppAnalytics*>(Service::Get<Analytics::IInAppAnalytics>().get());
    if (!analytics) throw std::runtime_error("the purchase analytics are not the recording ones");
    return *analytics;
}

// The names of the purchase analytics' events from index from on.
std::vector<std::string> AnalyticsSince(std::size_t from) {
    // An index at or past the end gives an empty list. Tests take the size before a purchase as
    // the index, which leaves out whatever was recorded earlier.
    std::vector<std::string> names;
    const auto& recorded = PurchaseAnalytics().recorded();
    for (std::size_t i = from; i < recorded.size(); ++i)
        names.push_back(recorded[i].name);
    return names;
}

// The first entry with the key wins. The "(none)" result keeps a missing parameter apart from one
// with an empty value.
std::string Parameter(const Analytics::RecordedAnalyticsEvent& event, const std::string& key) {
    for (const auto& [k, value] : event.parameters)
        if (k == key) return value;
    return "(none)";
}

// Null both when no popup is open and when another kind is on top. It tells whether the overlay is
// the current popup, not whether it is still shown further down.
Debug::OverlayPopup* Overlay(UI::Core::IUISystem& ui) { return dynamic_cast<Debug::OverlayPopup*>(ui.currentPopup()); }

TEST(PurchaseStartup, APurchaseIsCoveredByTheOverlayReportedInOrderAndCelebratedOnceTheOverlayHasGone) {
    StoreGame g;
    // A price with more than two decimals: the amount drops the fraction.
    g.responder.SetProduct({KeyPack, "1,999\u00a0\u20ac", "1.999", "EUR", "Small key pack"});
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    auto ui = Service::Get<UI::Core::IUISystem>();
    auto celebration = Service::Get<Onboarding::CelebrationPopup>();
    ASSERT_EQ(ui->currentPopup(), nullptr);
    ASSERT_TRUE(ui->currentScreen()->allowInAppPayout()) << "the menu allows celebrations";
    Events events(*service);
    const std::size_t from = PurchaseAnalytics().recorded().size();
    const int before = g.Keys();

    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    ASSERT_TRUE(g.StepUntil([&] { return Overlay(*ui) != nullptr; }));
    EXPECT_EQ(Overlay(*ui)->overlayText(), "Contacting the Android store...");
    // This flag is what holds the celebration back while the overlay is the view on top.
    EXPECT_FALSE(Overlay(*ui)->allowInAppPayout());
    // The back key leaves it up.
    ui->HandleBackButtonPressed();
    g.game.Step(2);
    ASSERT_NE(Overlay(*ui), nullptr);

    ASSERT_TRUE(g.StepUntil([&] { return !events.seen.empty(); }));
    EXPECT_EQ(events.seen, std::vector<std::string>{std::string("ok ") + KeyPack});
    EXPECT_EQ(g.Keys(), before + g.PackKeys());
    // Paid, but not celebrated while the overlay is on top.
    g.game.Step(2);
    EXPECT_NE(Overlay(*ui), nullptr);
    EXPECT_TRUE(celebration->shown().empty());
    ASSERT_TRUE(g.StepUntil([&] { return !celebration->shown().empty(); }));
    EXPECT_EQ(Overlay(*ui), nullptr);
    ASSERT_EQ(celebration->shown().size(), 1u);
    ASSERT_NE(celebration->shown()[0].inAppPayout, nullptr);
    EXPECT_EQ(celebration->shown()[0].inAppPayout->productId, KeyPack);
    g.game.Step(30);
    EXPECT_EQ(g.Keys(), before + g.PackKeys()) << "the celebration pays nothing";
    EXPECT_EQ(celebration->shown().size(), 1u);

    // The positions in this list are used below as offsets: 0 holds the revenue, 1 the result, 2
    // the metrics and 3 the attribution's amount.
    EXPECT_EQ(AnalyticsSince(from), (std::vector<std::string>{"TrackStandardPurchase", "IAPResult",
                                                              "GameMetricsTrackPurchase", "AttributionTrackPurchase"}));
    const auto& recorded = PurchaseAnalytics().recorded();
    const Analytics::RecordedAnalyticsEvent& result = recorded[from + 1];
    EXPECT_EQ(Parameter(result, "Item"), KeyPack);
    EXPECT_EQ(Parameter(result, "Source"), "shop");
    EXPECT_EQ(Parameter(result, "Result"), "Completed");
    EXPECT_EQ(Parameter(result, "MostPopularBanner"), "vellgate.keys.medium");
    const Analytics::RecordedAnalyticsEvent& metrics = recorded[from + 2];
    // The price 1.999 in hundredths is 199.9 and the fraction is cut off; rounding would give 200.
    // The revenue and the attribution's amount below keep the price as the store sent it.
    EXPECT_EQ(Parameter(metrics, "Amount"), "199");
    EXPECT_EQ(Parameter(metrics, "Currency"), "EUR");
    EXPECT_EQ(Parameter(metrics, "ItemType"), "Small key pack");
    EXPECT_EQ(Parameter(metrics, "HasSignature"), "True") << "the Android store signs its receipts";
    EXPECT_EQ(Parameter(recorded[from], "Revenue"), "1.999");
    EXPECT_EQ(Parameter(recorded[from + 3], "Amount"), "1.999");
}

TEST(PurchaseStartup, EachEndOfAPurchaseIsReportedToTheAnalytics) {
    struct Row {
        const char* name;
        StorePurchaseAnswer answer;
        std::vector<std::string> events;
        const char* result;
        const char* error;
    };
    // A null error means that no IAPError follows: a cancelled purchase is reported by its result
    // alone, a failed one by its result and then by the reason.
    const Row rows[] = {
        {"cancelled", StorePurchaseAnswer::Cancelled, {"IAPResult"}, "Cancelled", nullptr},
        {"declined", StorePurchaseAnswer::Failure, {"IAPResult", "IAPError"}, "Failed", "PaymentDeclined"},
        {"without a transaction id",
         StorePurchaseAnswer::SuccessWithoutId,
         {"IAPResult", "IAPError"},
         "Failed",
         "MissingTransactionId"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoreGame g;
        ASSERT_TRUE(g.StartToTheStore());
        auto service = Service::Get<IInAppPurchaseService>();
        Events events(*service);
        const std::size_t from = PurchaseAnalytics().recorded().size();
        g.responder.ScriptPurchase(row.answer);
        ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
        ASSERT_TRUE(g.StepUntil([&] { return !events.seen.empty(); }));
        ASSERT_TRUE(g.StepUntil([&] { return Service::Get<UI::Core::IUISystem>()->currentPopup() == nullptr; }))
            << "the overlay goes";
        EXPECT_EQ(AnalyticsSince(from), row.events);
        const auto& recorded = PurchaseAnalytics().recorded();
        ASSERT_GT(recorded.size(), from);
        EXPECT_EQ(Parameter(recorded[from], "Result"), row.result);
        if (row.error) {
            EXPECT_EQ(Parameter(recorded[from + 1], "ErrorMessage"), row.error);
        }
    }

    // A purchase re-delivered at the start is a restore.
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    g.responder.AddPendingTransaction(KeyPack);
    ASSERT_TRUE(g.RestartAndSettle());
    const auto& recorded = PurchaseAnalytics().recorded();
    // Index 0 is enough, since no purchase was started in either run. The single entry shows that
    // a restore sends none of the events of a bought item.
    ASSERT_EQ(AnalyticsSince(0), std::vector<std::string>{"IAPRestored"});
    EXPECT_EQ(Parameter(recorded[0], "Item"), KeyPack);
}

TEST(PurchaseStartup, TheOverlayClosesItselfAndNotAPopupOpenedAboveIt) {
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto service = Service::Get<IInAppPurchaseService>();
    auto ui = Service::Get<UI::Core::IUISystem>();
    Events events(*service);
    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop")));
    ASSERT_TRUE(g.StepUntil([&] { return Overlay(*ui) != nullptr; }));
    // Kept as a pointer, because Overlay gives null as soon as another popup lies on top.
    Debug::OverlayPopup* overlay = Overlay(*ui);
    // Something opens a popup over the overlay while the store answers.
    auto& above = ui->popups().Get<Shop::AdsDisabledPopup>("adsDisabledPopup");
    above.Show({"AdsDisabledHeader"});
    ASSERT_TRUE(g.StepUntil([&] { return ui->currentPopup() == &above; }));
    ASSERT_TRUE(g.StepUntil([&] { return !events.seen.empty(); }));
    // Leaves the overlay ninety frames after the answer to ask for its closing. If it closed
    // whatever is on top, the other popup would be gone by now.
    g.game.Step(90);
    EXPECT_EQ(ui->currentPopup(), &above) << "the popup above the overlay stays";
    EXPECT_TRUE(ui->IsPopupShown(overlay->internalCallbacks()));
    // The wish to close is kept as a request while another popup is above, and acted on when the
    // overlay is the current popup again.
    EXPECT_TRUE(overlay->closeRequested());
    // Once it is on top again it goes by itself.
    ui->CloseCurrentPopup();
    ASSERT_TRUE(g.StepUntil([&] { return !ui->IsPopupShown(overlay->internalCallbacks()); }));
    EXPECT_FALSE(overlay->closeRequested());
}

TEST(PurchaseStartup, ThePiggyBankDoesNotExpireWhileItsPurchaseIsUnderWay) {
    StoreGame g;
    ASSERT_TRUE(g.StartToTheStore());
    auto wallet = Service::Get<Economy::Wallet>();
    auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    auto bank = Service::Get<LiveOps::Progression::IPiggyBankService>();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    // 20000 coins cover two spends of 9999, with 10001 left after the first and 2 after the
    // second. Each spend puts 100 keys into the bank, one for the held purchase and one for the
    // expiry at the end.
    wallet->Earn("Test", {Economy::CurrencyItem(coins, 20000)});
    ASSERT_TRUE(wallet->TrySpend("Test", "thing", {Economy::CurrencyItem(coins, 9999)}));
    ASSERT_EQ(bank->GetPayoutAmount(), 100);
    ASSERT_TRUE(bank->canOpen());
    const std::optional<Engine::DateTime> end = save->piggyBankSaveData().endTime();
    ASSERT_TRUE(end.has_value());
    auto service = Service::Get<IInAppPurchaseService>();
    Events events(*service);
    const int keys = g.Keys();

    ASSERT_TRUE(service->ReinitializeOrStartPurchase(std::string("vellgate.piggybank"), std::string("piggy")));
    // The countdown runs out while the store's dialog is up.
    save->piggyBankSaveData().setEndTime(Engine::DateTime::MinValue);
    // Read before a frame has run, so the purchase is still open. The same end time gives 0 at the
    // end of the test, where no purchase is under way, so the hold comes from the purchase.
    EXPECT_EQ(bank->GetPayoutAmount(), 100) << "held while the purchase is under way";
    ASSERT_TRUE(g.StepUntil([&] { return !events.seen.empty(); }));
    EXPECT_EQ(events.seen, std::vector<std::string>{"ok vellgate.piggybank"});
    EXPECT_EQ(g.Keys(), keys + 100);
    EXPECT_EQ(bank->GetPayoutAmount(), 0);

    // After it the bank expires again.
    ASSERT_TRUE(wallet->TrySpend("Test", "thing", {Economy::CurrencyItem(coins, 9999)}));
    ASSERT_EQ(bank->GetPayoutAmount(), 100);
    save->piggyBankSaveData().setEndTime(Engine::DateTime::MinValue);
    // No frame has run since the end time was changed, so the expiry already shows at the next
    // read.
    EXPECT_EQ(bank->GetPayoutAmount(), 0);
}

// The bank bought from its own popup: the store's success opens it (its
// keys paid once, by the purchase) and the popup on top celebrates it
// with the opening flow, played to its end by taps; the celebration pays
// nothing. A game killed in the middle of that flow and
// started again keeps the keys once and celebrates nothing again.
TEST(PurchaseStartup, TheBankBoughtFromItsPopupPlaysItsOpeningAndPaysItsKeysOnceAlsoAcrossAKill) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed during the flow" : "played to the end");
        StoreGame g;
        ASSERT_TRUE(g.StartToTheStore());
        auto wallet = Service::Get<Economy::Wallet>();
        auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        auto bank = Service::Get<LiveOps::Progression::IPiggyBankService>();
        wallet->Earn("Test", {Economy::CurrencyItem(coins, 20000)});
        ASSERT_TRUE(wallet->TrySpend("Test", "thing", {Economy::CurrencyItem(coins, 9999)}));
        ASSERT_EQ(bank->GetPayoutAmount(), 100);
        bank->MarkInfoPopupAsSeen();
        auto ui = Service::Get<UI::Core::IUISystem>();
        auto celebration = Service::Get<Onboarding::CelebrationPopup>();
        auto popup = Service::Get<LiveOps::ProgressionViews::PiggyBankMainPopup>();
        ui->ShowPopup(*popup);
        ASSERT_TRUE(g.StepUntil([&] { return ui->currentPopup() == popup.get(); }));
        const int keys = g.Keys();

        popup->OpenButtonClicked();
        Onboarding::PiggyBankOpeningCelebrationFlow* flow = nullptr;
        // The condition also stores what it finds: flow stays null until the celebration's current
        // flow is of this type, and the wait ends in that frame.
        ASSERT_TRUE(g.StepUntil([&] {
            return (flow = dynamic_cast<Onboarding::PiggyBankOpeningCelebrationFlow*>(celebration->currentFlow()));
        }));
        EXPECT_EQ(g.Keys(), keys + 100) << "paid by the purchase";
        EXPECT_EQ(bank->GetPayoutAmount(), 0);
        ASSERT_EQ(celebration->shown().size(), 1u);
        ASSERT_NE(flow->_amountLabel, nullptr);
        EXPECT_EQ(flow->_amountLabel->text(), "100");
        if (kill) {
            // Thirty frames without a tap, so the restart falls into the flow. The bank, popup and
            // flow taken above belong to the old run from then on, which is why the checks after
            // it look their services up again.
            g.game.Step(30);
            ASSERT_TRUE(g.RestartAndSettle());
            g.game.Step(60);
            EXPECT_EQ(g.Keys(), keys + 100) << "once, after the restart";
            EXPECT_EQ(Service::Get<LiveOps::Progression::IPiggyBankService>()->GetPayoutAmount(), 0);
            EXPECT_TRUE(Service::Get<Onboarding::CelebrationPopup>()->shown().empty()) << "nothing celebrated again";
            continue;
        }
        // The flag that tells the end of the opening clip is read through the concrete service.
        // The test waits for it before the first tap.
        auto* service = dynamic_cast<LiveOps::Progression::PiggyBankService*>(bank.get());
        ASSERT_NE(service, nullptr);
        ASSERT_TRUE(g.StepUntil([&] { return service->replayUnlockAnimation(); })) << "the opening clip ended";
        // The bank's popup was under the store's overlay at the success, so
        // it is still there below the celebration.
        ASSERT_TRUE(g.StepUntil([&] {
            // One tap for each check of the condition, so the test need not know how many the flow
            // takes. Both parts are needed: the celebration has closed, and the bank's popup is
            // the current one again.
            celebration->TapCurrentFlow();
            return !celebration->isOpen() && ui->currentPopup() == popup.get();
        })) << "played to its end and closed";
        EXPECT_EQ(celebration->shown().size(), 1u);
        EXPECT_EQ(g.Keys(), keys + 100) << "the celebration pays nothing";
    }
}

} // namespace
} // namespace Vellgate::Tests
