// The rewarded-video stand-in: fills and failures from the script, each
// scripted play's events in order, raised only on the executor, and nothing
// heard after the listeners are dropped; over a transport, the test
// backend's ad responder answers what the script leaves open.

#include "engine/platform/RewardedVideo.h"

#include "engine/platform/IStoreTransport.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "test-backend/AdResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// Members are built in declaration order, so journal, script and executor exist before sdk is
// constructed from them. Keep sdk below those three.
struct RewardedVideoFixture : ::testing::Test {
    PlatformJournal journal;
    PlatformScript script;
    ManualExecutor executor;
    RewardedVideo sdk{journal, script, executor};
    std::vector<std::string> heard;

    // The listeners are matched by position: loaded, failed to load, opening, failed to show,
    // earned, closed, paid. Several share a signature, so swapping two of them would still compile
    // and only show up as wrong words in heard.
    std::shared_ptr<RewardedVideo::Ad> Listening(const std::string& placementId) {
        auto ad = sdk.CreateAd(placementId);
        ad->Listen({[this] { heard.push_back("loaded"); },
                    [this](const std::string& m) { heard.push_back("failedToLoad " + m); },
                    [this] { heard.push_back("opening"); },
                    [this](const std::string& m) { heard.push_back("failedToShow " + m); },
                    [this] { heard.push_back("earned"); }, [this] { heard.push_back("closed"); },
                    [this](const RewardedVideo::AdValue& v) {
                        // The three parts are joined with spaces, so 1500 micros in USD with
                        // precision type 3 is heard as "paid 1500 USD 3".
                        heard.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + " " +
                                        std::to_string(v.precisionType));
                    }});
        return ad;
    }
};

TEST_F(RewardedVideoFixture, LoadsFillOrFailFromTheScriptAndRaiseNothingInsideTheCall) {
    auto ad = Listening("unit-a");
    ad->Load({{"npa", "1"}});
    // The request has been made, but its result waits in the executor, so a caller is never
    // re-entered from inside Load.
    EXPECT_TRUE(heard.empty());
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad No fill"})) << "no ad address, no fill";
    EXPECT_FALSE(ad->IsLoaded());

    // Two answers are queued before two loads and are used in order: the first load takes the
    // failure, the second the fill. The list in heard is not cleared, so the earlier "No fill"
    // stays at its front.
    script.Enqueue("RewardedVideo.Load", PlatformAnswer::Failure("Network error"));
    script.Enqueue("RewardedVideo.Load", "fill");
    ad->Load();
    ad->Load();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad No fill", "failedToLoad Network error", "loaded"}));
    EXPECT_TRUE(ad->IsLoaded());
    // Each load is journaled whatever its result. Request extras become one key=value entry, and a
    // load without extras leaves just the placement id.
    EXPECT_EQ(journal.CallsTo("RewardedVideo.Load"),
              (std::vector<std::vector<std::string>>{{"unit-a", "npa=1"}, {"unit-a"}, {"unit-a"}}));
}

TEST_F(RewardedVideoFixture, EachScriptedPlayRaisesItsEventsInOrder) {
    struct Row {
        std::string outcome;
        std::vector<std::string> events;
    };
    // Each row pairs a scripted outcome with the words expected by the time the executor is idle.
    // Late and NoEnd look the same here and differ only once late events are released. Sideways
    // shows that an unknown outcome fails the show and is named in the message.
    const std::vector<Row> rows{
        {"EarnedThenClosed", {"opening", "earned", "closed"}},
        {"ClosedWithoutReward", {"opening", "closed"}},
        {"FailedToShow", {"failedToShow Internal error"}},
        {"RewardAfterClose", {"opening", "closed", "earned"}},
        {"ClosedTwice", {"opening", "earned", "closed", "closed"}},
        {"Late", {"opening"}},
        {"NoEnd", {"opening"}},
        {"Sideways", {"failedToShow Unknown outcome Sideways"}},
    };
    // Loads now fill without a script entry, so the loop needs to script the show alone.
    sdk.setFillByDefault(true);
    for (const auto& row : rows) {
        heard.clear();
        auto ad = Listening("unit");
        ad->Load();
        executor.RunPending();
        script.Enqueue("RewardedVideo.Show", row.outcome);
        ad->Show();
        // Checked before the executor runs: the Show call itself uses up the fill, even when the
        // play goes on to fail.
        EXPECT_FALSE(ad->IsLoaded()) << row.outcome;
        executor.RunPending();
        // Drops the "loaded" entry so that the row lists only what the show raised. The default
        // fill guarantees that there is an entry to erase.
        heard.erase(heard.begin());
        EXPECT_EQ(heard, row.events) << row.outcome;
    }
    // The late play's end arrives when released.
    heard.clear();
    // Only the Late row has events held back, so NoEnd adds nothing here. The test's own handle to
    // the late ad ended with its loop turn, so delivery must not depend on the caller keeping one.
    sdk.ReleaseLateEvents();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"earned", "closed"}));
}

TEST_F(RewardedVideoFixture, AnUnloadedShowFailsAPaidValueFollowsTheOpeningAndDroppedListenersHearNothing) {
    auto ad = Listening("unit");
    ad->Show();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToShow Ad not loaded"}));

    heard.clear();
    script.Enqueue("RewardedVideo.Load", "fill");
    // The text holds micros, currency and precision in that order. No show outcome is scripted, so
    // the play takes the default, earned and then closed, with the paid value right after the
    // opening.
    script.Enqueue("RewardedVideo.Paid", "1500 USD 3");
    ad->Load();
    executor.RunPending();
    ad->Show();
    // A single step is enough: opening, paid, earned and closed are all raised by one executor
    // task, so nothing else can run between them.
    executor.RunOne();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "paid 1500 USD 3", "earned", "closed"}));

    heard.clear();
    script.Enqueue("RewardedVideo.Load", "fill");
    ad->Load();
    // The load's result is already under way at this point. Dropping the listeners has to take
    // effect on delivery, not only for later calls.
    ad->StopListening();
    executor.RunPending();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(ad->IsLoaded()) << "the ad still loads; only nobody hears it";
}

TEST_F(RewardedVideoFixture, StartCompletesOnTheExecutorAndTheConfigurationIsJournaled) {
    std::map<std::string, std::string> status;
    sdk.Start([&](const std::map<std::string, std::string>& s) { status = s; });
    // Start must not call back before it returns. The lambda writes to the local status, which is
    // still in scope when RunPending delivers it.
    EXPECT_TRUE(status.empty());
    executor.RunPending();
    EXPECT_EQ(status, (std::map<std::string, std::string>{{RewardedVideo::AdapterClassName, "Ready"}}));

    // The values are positional, and the journal keeps them in the same order, with both device
    // ids joined by a comma into one entry.
    sdk.SetRequestConfiguration({true, false, "PG", {"device-1", "device-2"}});
    EXPECT_EQ(sdk.requestConfiguration().maxAdContentRating, "PG");
    EXPECT_EQ(journal.CallsTo("RewardedVideo.SetRequestConfiguration"),
              (std::vector<std::vector<std::string>>{{"true", "false", "PG", "device-1,device-2"}}));
}

// Answers a send when the test says so, from the responder (or not at all:
// a responder that is down).
struct HeldTransport final : IStoreTransport {
    // The responder is asked right away and only the delivery waits. Its scripted answers are
    // therefore used up in the order of sending, whenever AnswerAll is called.
    void Send(const std::string& operation, std::string body, Answer answer) override {
        sent.push_back(operation + " " + body);
        held.emplace_back(std::move(answer), responder ? responder->Answer(operation, body) : std::string());
    }
    void AnswerAll() {
        // The list is moved out before any callback runs, so a Send made from within an answer
        // goes into the emptied held list and waits for the next AnswerAll instead of changing the
        // vector being walked.
        auto answers = std::move(held);
        held.clear();
        for (auto& [answer, text] : answers)
            answer(responder != nullptr, text);
    }
    // Borrowed, not owned. While it is null, each send is answered with false and an empty text.
    Vellgate::Tools::TestBackend::AdResponder* responder = nullptr;
    std::vector<std::string> sent;
    std::vector<std::pair<Answer, std::string>> held;
};

TEST_F(RewardedVideoFixture, OverATransportTheResponderFillsAndPlaysItsOutcomesAndTheScriptStillComesFirst) {
    Vellgate::Tools::TestBackend::AdResponder responder;
    HeldTransport transport;
    transport.responder = &responder;
    sdk.SetTransport(&transport);
    // One failure is scripted, so it meets the first load and the second one fills.
    responder.ScriptLoadFailure("Internal error");
    responder.ScriptOutcome("ClosedWithoutReward");
    responder.SetPaid(1500, "USD", 3);
    auto ad = Listening("unit");

    ad->Load({{"npa", "1"}});
    transport.AnswerAll();
    executor.RunPending();
    // The executor runs here while the answer is still held, which shows that running it alone
    // cannot produce a fill.
    ad->Load();
    executor.RunPending();
    EXPECT_EQ(heard, std::vector<std::string>{"failedToLoad Internal error"}) << "no fill before the answer";
    transport.AnswerAll();
    executor.RunPending();
    ad->Show();
    transport.AnswerAll();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad Internal error", "loaded", "opening", "paid 1500 USD 3",
                                               "closed"}));
    EXPECT_EQ(responder.log(), (std::vector<std::string>{"load unit npa=1 failed Internal error", "load unit fill",
                                                         "show unit ClosedWithoutReward"}));

    heard.clear();
    script.Enqueue("RewardedVideo.Load", "fill");
    ad->Load();
    executor.RunPending();
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"}) << "scripted: not sent";
    // Two loads and one show went out earlier. The scripted load leaves the count at three.
    EXPECT_EQ(transport.sent.size(), 3u);
}

TEST_F(RewardedVideoFixture, OverATransportWithoutAnAnswerALoadHasNoFillAndAShowFails) {
    HeldTransport transport;
    sdk.SetTransport(&transport);
    auto ad = Listening("unit");
    ad->Load();
    transport.AnswerAll();
    executor.RunPending();
    // With the responder down, only the script can fill the ad, and it has to be loaded for Show
    // to get as far as the transport. The unanswered show then reports a network error, not a
    // missing ad.
    script.Enqueue("RewardedVideo.Load", "fill");
    ad->Load();
    executor.RunPending();
    ad->Show();
    transport.AnswerAll();
    executor.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"failedToLoad No fill", "loaded", "failedToShow Network error"}));
    // A request the responder cannot read plays nothing.
    Vellgate::Tools::TestBackend::AdResponder responder;
    // The bodies are an empty one, a show without a placement and a broken percent escape. The
    // error answer is wire text itself, so its space is written as %20.
    for (const char* body : {"", "show\n", "load placementId=%zz\n"})
        EXPECT_EQ(responder.Answer("show", body), "error message=Invalid%20request\n") << body;
    EXPECT_EQ(responder.shows(), 0);
}

} // namespace
