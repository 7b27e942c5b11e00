// The store stand-in over HTTP against the test backend's store responder:
// a purchase goes out and comes back, and a store that does not answer is a
// failure, never a success.

#include "engine/net/WebStoreTransport.h"

#include "engine/net/WebRequest.h"
#include "engine/platform/IStoreListener.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/Store.h"
#include "test-backend/StoreResponder.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Engine;
using Vellgate::Tools::TestBackend::StoreResponder;
using Vellgate::Tools::TestBackend::TestBackend;

struct Listener : IStoreListener {
    void OnInitialized() override { events.push_back("initialized"); }
    void OnInitializeFailed(StoreInitializationFailureReason reason) override {
        events.push_back(std::string("initialize failed ") + NameOf(reason));
    }
    StoreProcessingResult ProcessPurchase(const StoreProduct& purchased) override {
        events.push_back("purchase " + purchased.transactionID);
        return StoreProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailureReason reason) override {
        events.push_back("failed " + product.definition.id + " " + NameOf(reason));
    }
    std::vector<std::string> events;
};

// Drives the exchanges as frames would, until every answer is in. The
// bound is the backend's time to answer, not a number of polls: a fast
// build polled a hundred thousand times before the answer came.
void Settle(WebStoreTransport& transport) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!transport.idle() && std::chrono::steady_clock::now() < giveUp) {
        WebRequest::PollShared();
        transport.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(transport.idle());
}

// A game's store over HTTP to the backend, started; the responder answers
// only when installed.
struct Game {
    explicit Game(bool withResponder) {
        if (withResponder) responder.Install(backend);
        store.Initialize({{"vellgate.keys.small", StoreProductType::Consumable}}, listener);
        Settle(transport);
    }
    ~Game() { backend.Stop(); }
    TestBackend backend;
    // Started before the transport takes its address.
    bool started = (backend.Start(), true);
    StoreResponder responder;
    PlatformJournal journal;
    WebStoreTransport transport{backend.httpUrl("/")};
    Listener listener;
    Store store{journal, &transport};
};

TEST(WebStoreTransportTest, APurchaseTravelsToTheResponderAndIsConfirmed) {
    Game game(true);
    ASSERT_EQ(game.listener.events, std::vector<std::string>{"initialized"});
    EXPECT_EQ(game.store.WithID("vellgate.keys.small")->metadata.localizedPriceString, "0,99\u00a0\u20ac");

    game.store.InitiatePurchase("vellgate.keys.small");
    Settle(game.transport);
    Settle(game.transport);
    const auto table = game.responder.transactions();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(game.listener.events.back(), "purchase " + table[0].id);
    EXPECT_EQ(table[0].confirmCount, 1);
    EXPECT_EQ(game.backend.RequestLog().back().path, "/store/v1/confirm");
}

TEST(WebStoreTransportTest, AStoreThatDoesNotAnswerFailsTheStart) {
    // No responder installed: every route answers 404.
    Game game(false);
    EXPECT_EQ(game.listener.events, std::vector<std::string>{"initialize failed NoProductsAvailable"});
}

} // namespace
