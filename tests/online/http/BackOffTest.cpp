// The per-host back-off, on an injected clock: doubling after failures,
// "Retry-After", refusals without traffic, and ports sharing one host.

#include "BackendFixture.h"
#include "engine/platform/VirtualClock.h"
#include "online/http/HttpClock.h"
#include "online/http/IResponse.h"

namespace Vellgate::Online::Http::Testing {
namespace {

using Tools::TestBackend::ServerError;

// Runs the web client on a clock that moves only when a test advances it, so the waits can be
// compared as exact numbers. Each test scripts the answer of /fail, sends requests and reads the
// wait kept for the host.
class BackOffTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        HttpClock::Install(&clock);
    }
    void TearDown() override {
        HttpClock::Install(nullptr);
        BackendTest::TearDown();
    }
    // Builds the request without sending it. Whether it fails depends on what the backend was told
    // to answer; the two times are the lower and upper bound of the wait, in seconds.
    std::shared_ptr<IRequest> Failing(float minTime, float maxTime) {
        auto request = Get("/fail");
        RequestExtensions::WithMinBackOffTime(request, minTime);
        RequestExtensions::WithMaxBackOffTime(request, maxTime);
        return request;
    }
    // Gives the seconds still to wait, not the length first set, so the value falls as the clock
    // advances. The host is named without a port.
    double Seconds() { return client->hosts().GetBackOffSeconds("127.0.0.1"); }

    Engine::VirtualClock clock;
};

TEST_F(BackOffTest, FailuresDoubleTheWaitAndRefusalsSendNothing) {
    backend->Script("/fail", ServerError(500));
    const double expected[] = {1, 2, 4, 8, 16};
    for (double seconds : expected) {
        auto request = Failing(1, 60);
        client->FetchResponse(request);
        // A 500 is still a complete answer, so the request ends as Done and only the host's wait
        // records the failure.
        ASSERT_EQ(request->state(), RequestState::Done) << request->statusMessage();
        EXPECT_DOUBLE_EQ(Seconds(), seconds);
        // Advances by exactly the current wait: the next request is let through, and its failure
        // doubles the last wait.
        clock.AdvanceSeconds(seconds);
    }
    auto first = Failing(1, 60);
    client->FetchResponse(first);
    EXPECT_DOUBLE_EQ(Seconds(), 32);
    backend->ClearLog();
    // Two of the 32 seconds pass, which leaves the 30 named in the message below.
    clock.AdvanceSeconds(2);
    auto refused = Failing(1, 60);
    FetchAsync(refused);
    EXPECT_EQ(refused->state(), RequestState::Error);
    EXPECT_EQ(
        refused->statusMessage(),
        "Error, HttpBackOffException: 127.0.0.1 is busy, cannot make request at this time (waiting 30 more seconds)");
    // The log was cleared after the last real failure, so an empty log proves that the refused
    // request never reached the backend.
    EXPECT_TRUE(backend->RequestLog().empty());
    // A refusal does not lengthen the wait.
    EXPECT_DOUBLE_EQ(Seconds(), 30);
}

TEST_F(BackOffTest, DefaultsNeverBackOffAndTheUpperBoundWins) {
    backend->Script("/fail", ServerError(500));
    client->FetchResponse(Get("/fail"));
    EXPECT_EQ(Seconds(), 0);
    // The bounds cross on purpose: a first wait of 10 is cut to the maximum of 5.
    client->FetchResponse(Failing(10, 5));
    EXPECT_DOUBLE_EQ(Seconds(), 5);
}

// The plain request sets no bounds, so its wait of 120 comes from the header alone. "soon" cannot
// be read as a time, so the second failure uses the ordinary rule: 120 doubled is 240, cut to 60.
TEST_F(BackOffTest, RetryAfterBacksOffEvenWithoutAnErrorBackOff) {
    backend->Script("/fail", ServerError(503, "120"));
    client->FetchResponse(Get("/fail"));
    EXPECT_DOUBLE_EQ(Seconds(), 120);

    clock.AdvanceSeconds(120);
    backend->Script("/fail", ServerError(503, "soon"));
    client->FetchResponse(Failing(3, 60));
    EXPECT_DOUBLE_EQ(Seconds(), 60) << "doubles from the 120 s of the server's wait, capped";
}

TEST_F(BackOffTest, AnOrdinaryAnswerClearsTheBackOff) {
    backend->Script("/fail", ServerError(500));
    client->FetchResponse(Failing(1, 60));
    ASSERT_GT(Seconds(), 0);
    // Lets the wait of one second run out; otherwise the next request would be refused and the 404
    // never seen.
    clock.AdvanceSeconds(1);
    Tools::TestBackend::ScriptedAnswer missing;
    // A 404 is an ordinary answer here: the server is up, so the wait goes back to 0.
    missing.status = 404;
    backend->Script("/fail", missing);
    client->FetchResponse(Get("/fail"));
    EXPECT_EQ(Seconds(), 0);
}

TEST_F(BackOffTest, AllPortsOfAHostShareOneEntry) {
    backend->Script("/fail", ServerError(503, "120"));
    client->FetchResponse(Get("/fail"));
    backend->ClearLog();
    // The HTTPS address has another port but the same host, so the wait set over HTTP refuses this
    // request too.
    auto other = WebClientExtensions::CreateGet(*client, Engine::Uri(backend->httpsUrl("/fail")));
    client->FetchResponse(other);
    EXPECT_EQ(other->state(), RequestState::Error);
    EXPECT_NE(other->statusMessage().find("HttpBackOffException"), std::string::npos);
    EXPECT_TRUE(backend->RequestLog().empty());
}

TEST_F(BackOffTest, ATimeOutLengthensTheBackOff) {
    Tools::TestBackend::ScriptedAnswer slow;
    slow.delay = std::chrono::milliseconds(1500);
    backend->Script("/fail", slow);
    HttpClock::Install(nullptr); // the time-out needs a clock that moves
    auto request = Failing(4, 60);
    // The time-out of 0.5 s comes well before the answer at 1.5 s.
    RequestExtensions::WithTimeout(request, 0.5f);
    client->FetchResponse(request);
    EXPECT_EQ(request->state(), RequestState::TimedOut);
    // Real time runs on after the failure, so the wait is already a little under 4 and only a
    // lower bound can be checked.
    EXPECT_GT(client->hosts().GetBackOffSeconds("127.0.0.1"), 3.0);
}

} // namespace
} // namespace Vellgate::Online::Http::Testing
