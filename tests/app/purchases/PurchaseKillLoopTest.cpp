// Purchases survive a kill at any moment: a child process starts the game
// over one data folder and buys key packs in a loop against the test
// backend's store responder, which lives here in the parent; the parent
// kills it with SIGKILL at random moments and starts it again, about 200
// times. A last start over the folder settles what the store still holds;
// then the wallet holds exactly one pack's keys for every transaction the
// store shows confirmed, each confirmed once and each in the history.

#include "TestTempFolder.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppData.h"
#include "startup/StartupHarness.h"
#include "test-backend/StoreResponder.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Shop::Services::IInAppPurchaseService;
using Shop::Services::PurchaseServiceState;
using Tools::TestBackend::StoreResponder;
using Tools::TestBackend::StoreTransaction;
using Tools::TestBackend::TestBackend;

constexpr const char* KeyPack = "vellgate.keys.small";
constexpr int Kills = 200;

void StepWithTime(StartupHarness& game) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

int Keys() {
    auto* keys = Service::Get<Economy::CurrencyData>()->keyParameters();
    return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*keys);
}

// A game over the folder and store of the environment; none asked: nothing.
bool StartBuyer(StartupHarness& game) {
    const char* url = std::getenv("VG_KILL_LOOP_STORE");
    const char* key = std::getenv("VG_KILL_LOOP_KEY");
    const char* data = std::getenv("VG_KILL_LOOP_DATA");
    if (!url || !key || !data) return false;
    game.settings.dataFolder = data;
    game.settings.cacheFolder = game.settings.dataFolder / "cache";
    game.settings.storeUrl = url;
    game.settings.storeKeyFile = key;
    game.Start();
    return true;
}

// The child: buys key packs one after the other until it is killed.
TEST(PurchaseKillLoop, DISABLED_Buyer) {
    StartupHarness game("kill-loop-buyer");
    if (!StartBuyer(game)) GTEST_SKIP() << "started by PurchaseKillLoop.PaysEachConfirmedPurchaseOnce";
    ASSERT_GT(game.StepUntilMenu(600, true), 0);
    auto service = Service::Get<IInAppPurchaseService>();
    bool inFlight = false;
    auto done = [&inFlight](const std::string&) { inFlight = false; };
    auto ok = service->purchaseSucceeded().Subscribe(done);
    auto failed = service->purchaseFailed().Subscribe(done);
    for (;;) {
        if (!inFlight && service->state() == PurchaseServiceState::CanPurchase) {
            inFlight = true;
            service->ReinitializeOrStartPurchase(std::string(KeyPack), std::string("shop"));
        }
        StepWithTime(game);
    }
}

TEST(PurchaseKillLoop, PaysEachConfirmedPurchaseOnce) {
    TestBackend backend;
    backend.Start();
    StoreResponder responder;
    responder.Install(backend);
    TestSupport::TestTempFolder data("vellgate-kill-loop");
    const std::string url = backend.httpUrl("/");
    setenv("VG_KILL_LOOP_STORE", url.c_str(), 1);
    setenv("VG_KILL_LOOP_KEY", responder.keyFile().c_str(), 1);
    setenv("VG_KILL_LOOP_DATA", data.path().c_str(), 1);

    // What a new player holds, from a start of its own, and how long a
    // start to the menu takes in this build.
    int startingKeys = 0;
    const auto startBegan = std::chrono::steady_clock::now();
    {
        StartupHarness fresh("kill-loop-fresh");
        fresh.Start();
        ASSERT_GT(fresh.StepUntilMenu(600), 0);
        startingKeys = Keys();
    }
    const int startMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startBegan).count());

    // The buyer lives from 50 ms to 1.5 s past its own start, so that the
    // kills fall in its start-up (which settles what a killed one left) and
    // in its purchases however fast this build starts.
    std::mt19937 random(88);
    std::uniform_int_distribution<int> lifetimeMs(50, 1500 + startMs);
    for (int round = 0; round < Kills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            // The child runs its one test whatever shard the parent is in.
            for (const char* name :
                 {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT", "GTEST_FILTER"})
                unsetenv(name);
            execl("/proc/self/exe", "buyer", "--gtest_filter=PurchaseKillLoop.DISABLED_Buyer",
                  "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetimeMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the buyer ended by itself in round " << round;
    }
    unsetenv("VG_KILL_LOOP_STORE");
    unsetenv("VG_KILL_LOOP_KEY");
    unsetenv("VG_KILL_LOOP_DATA");

    // A last start over the folder pays or confirms what the store holds.
    StartupHarness game("kill-loop-last");
    game.settings.dataFolder = data.path();
    game.settings.cacheFolder = data.path() / "cache";
    game.settings.storeUrl = url;
    game.settings.storeKeyFile = responder.keyFile();
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600, true), 0);
    auto settled = [&responder] {
        for (const StoreTransaction& t : responder.transactions())
            if (!t.id.empty() && !t.confirmed) return false;
        return true;
    };
    for (int i = 0; i < 5000 && !settled(); ++i)
        StepWithTime(game);
    ASSERT_TRUE(settled());

    Shop::Services::InAppItem* pack = nullptr;
    ASSERT_TRUE(Service::Get<Shop::Services::InAppData>()->TryGetInAppItem(KeyPack, pack));
    const auto table = responder.transactions();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    int confirmed = 0;
    for (const StoreTransaction& t : table) {
        EXPECT_EQ(t.confirmCount, 1) << t.id;
        EXPECT_TRUE(save->inApp().DoesTransactionExistInHistory(t.id)) << t.id;
        confirmed += t.confirmed ? 1 : 0;
    }
    EXPECT_GT(confirmed, 0) << "no purchase was made between the kills";
    EXPECT_EQ(Keys(), startingKeys + confirmed * pack->loot.at(0).amount());
    backend.Stop();
}

} // namespace
} // namespace Vellgate::Tests
