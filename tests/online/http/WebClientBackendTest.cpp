// The web client against the local backend: what reaches the wire, gzip,
// redirects, time-outs and every way an exchange can break.

#include "BackendFixture.h"
#include "engine/base/Gzip.h"
#include "engine/loop/ExchangePacing.h"
#include "engine/platform/MachineClock.h"
#include "online/http/HttpClock.h"
#include "online/http/HttpException.h"
#include "online/http/IHeaders.h"
#include "online/http/IResponse.h"
#include "online/http/ResponseBuilder.h"

#include <chrono>

namespace Vellgate::Online::Http::Testing {
namespace {

using Tools::TestBackend::Fault;
using Tools::TestBackend::ScriptedAnswer;

// Fetches from a scripted local backend through the web client and checks both ends of the
// exchange: the log of requests the backend received, and the state, response, exception and
// status message the request ended with. Where a test needs its own answer, it scripts it for a
// path before fetching that path, because the backend answers from the script. FetchAsync, or
// frames run by hand, carry the asynchronous exchanges, while FetchResponse returns with the
// request already finished. Text makes the plain answer that tests then alter with headers, a
// delay or a fault.
ScriptedAnswer Text(std::string body) {
    ScriptedAnswer answer;
    answer.body = std::move(body);
    return answer;
}

TEST_F(BackendTest, WhatReachesTheWire) {
    backend->Script("/echo", Text("ok"));
    auto request = Get("/echo");
    // The caller tries to set User-Agent, Host and Cookie, and none of these values may reach the
    // backend: two must be missing from the log and Host must name the true address and port.
    // X-Kept is the control that shows ordinary headers still pass.
    RequestExtensions::WithHeader(request, "User-Agent", "spoof");
    RequestExtensions::WithHeader(request, "Host", "elsewhere.test");
    RequestExtensions::WithHeader(request, "Cookie", "id=1");
    RequestExtensions::WithHeader(request, "X-Kept", "yes");
    FetchAsync(request);
    ASSERT_TRUE(request->isSuccessful()) << request->statusMessage();

    auto plain = Get("/echo");
    // With gzip refused the header has to be left out altogether, so log[1] is tested for its
    // absence and not for another value.
    RequestExtensions::WithAcceptGzip(plain, false);
    FetchAsync(plain);

    const auto log = backend->RequestLog();
    // The entries are indexed below, so a wrong count must end the test here and not read past the
    // end.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(log[0].Header("X-Kept"), "yes");
    EXPECT_FALSE(log[0].HasHeader("Accept"));
    EXPECT_FALSE(log[0].HasHeader("Expect"));
    EXPECT_FALSE(log[0].HasHeader("User-Agent"));
    EXPECT_FALSE(log[0].HasHeader("Cookie"));
    EXPECT_EQ(log[0].Header("Host"), "127.0.0.1:" + std::to_string(backend->httpPort()));
    EXPECT_FALSE(log[1].HasHeader("Accept-Encoding"));
}

TEST_F(BackendTest, BodiesGoOutWithTheirLengthNeverChunked) {
    backend->Script("/upload", Text("stored"));
    const std::string payload(70000, 'p');
    auto request = WebClientExtensions::CreatePost(*client, Engine::Uri(backend->httpUrl("/upload")),
                                                   std::vector<std::uint8_t>(payload.begin(), payload.end()));
    RequestExtensions::WithHeader(request, "Content-Type", "text/plain");
    // The synchronous call needs no frames; the request can be judged as soon as it returns.
    client->FetchResponse(request);
    ASSERT_TRUE(request->isSuccessful()) << request->statusMessage();
    const auto log = backend->RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Header("Content-Length"), "70000");
    EXPECT_FALSE(log[0].HasHeader("Transfer-Encoding"));
    EXPECT_FALSE(log[0].HasHeader("Expect"));
    EXPECT_EQ(log[0].body, payload);
}

TEST_F(BackendTest, GzipIsInflatedOnlyWhenItIsGzip) {
    const std::string text = "compressed body";
    const auto packed = Engine::Gzip::Compress(std::vector<std::uint8_t>(text.begin(), text.end()));
    ScriptedAnswer gz = Text(std::string(packed.begin(), packed.end()));
    gz.headers = {{"Content-Encoding", "gzip"}};
    backend->Script("/gz", gz);
    // The header claims gzip while the body is plain text. Such a body must come through unchanged
    // instead of failing, so the header alone cannot decide whether to inflate.
    ScriptedAnswer fake = Text("plain text");
    fake.headers = {{"Content-Encoding", "gzip"}};
    backend->Script("/fake-gz", fake);

    auto request = Get("/gz");
    FetchAsync(request);
    EXPECT_EQ(Body(*request), text);
    auto kept = Get("/fake-gz");
    FetchAsync(kept);
    EXPECT_EQ(Body(*kept), "plain text");

    // The inflated size is capped where the response is built, also for a
    // body sent without a length: 64 MiB inflates, a byte more is refused.
    constexpr std::size_t Cap = std::size_t{64} * 1024 * 1024;
    // The cap is 67108864 bytes and is itself allowed; 67108865 must throw. The builder is called
    // directly here, without the backend.
    for (const std::size_t size : {Cap, Cap + 1}) {
        SCOPED_TRACE(size);
        // One repeated letter packs into a small fraction of its size, so the compressed length
        // says nothing useful and the limit has to be applied to the inflated bytes.
        const auto bomb = Engine::Gzip::Compress(std::vector<std::uint8_t>(size, 'a'));
        // Kept in a lambda so that the exception is raised inside the expectation, and so that
        // both sizes go through the same call.
        const auto build = [&] {
            return ResponseBuilder::Build(200, "", {{"Content-Encoding", "gzip"}}, bomb, nullptr);
        };
        if (size == Cap) {
            EXPECT_EQ(build()->bytes()->size(), Cap);
        } else {
            EXPECT_THROW(build(), HttpException);
        }
    }
}

TEST_F(BackendTest, RedirectsUpToTheLimit) {
    // The limit is inclusive: eight redirects lead to the final body, the ninth ends in Error, and
    // the last redirect answer is not handed over as a response.
    auto eight = Get("/redirect/8");
    FetchAsync(eight);
    EXPECT_TRUE(eight->isSuccessful()) << eight->statusMessage();
    EXPECT_EQ(Body(*eight), "done");
    auto nine = Get("/redirect/9");
    FetchAsync(nine);
    EXPECT_EQ(nine->state(), RequestState::Error);
    EXPECT_EQ(nine->response(), nullptr);
}

TEST_F(BackendTest, RepeatedResponseHeadersAreMerged) {
    ScriptedAnswer answer = Text("ok");
    answer.headers = {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}};
    backend->Script("/cookies", answer);
    auto request = Get("/cookies");
    FetchAsync(request);
    ASSERT_EQ(request->state(), RequestState::Done) << request->statusMessage();
    // Get gives one string for a name, so the second header line must neither replace the first
    // nor be dropped; the values are joined in the order they were sent.
    EXPECT_EQ(request->response()->headers().Get("Set-Cookie"), "a=1, b=2");
}

TEST_F(BackendTest, TimeoutEndsTimedOutWithoutResponseOrException) {
    ScriptedAnswer slow = Text("late");
    // The answer is due a full second after the 2 second time-out, so the client has to give up by
    // itself.
    slow.delay = std::chrono::milliseconds(3000);
    backend->Script("/slow", slow);
    auto request = Get("/slow");
    RequestExtensions::WithTimeout(request, 2.0f);
    const auto start = std::chrono::steady_clock::now();
    FetchAsync(request);
    // Frames are paced to real time while the exchange runs, so two seconds
    // of frame time are two seconds on the wall.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    // A time-out has a final state of its own, apart from Error, and unlike the broken exchanges
    // further down it leaves no exception on the request. The cause is looked for in the log
    // instead.
    EXPECT_EQ(request->state(), RequestState::TimedOut);
    EXPECT_EQ(request->response(), nullptr);
    EXPECT_EQ(request->exception(), nullptr);
    EXPECT_TRUE(Logged("[Http] HttpRequestCanceledException: Request was canceled because it failed to complete in "
                       "time (async sending/receiving)"));
}

// Wall time set by hand, uptime from the machine.
class JumpingClock : public Engine::IClock {
public:
    Engine::DateTime utcNow() const override { return utc; }
    Engine::DateTime localNow() const override { return utc.ToLocalTime(); }
    Engine::TimeSpan uptime() const override { return _machine.uptime(); }
    // Public so that a test can move it between two frames; localNow follows because it is derived
    // from this value at each call.
    Engine::DateTime utc{2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc};

private:
    Engine::MachineClock _machine;
};

TEST_F(BackendTest, AClockChangeNeverFakesATimeOut) {
    ScriptedAnswer slow = Text("in time");
    slow.delay = std::chrono::milliseconds(300);
    backend->Script("/jump", slow);
    JumpingClock clock;
    // The installed clock is a local variable, so it must be taken out again before the test
    // returns. An ASSERT between the two Install calls could return early and leave a dangling
    // pointer.
    HttpClock::Install(&clock);
    auto request = Get("/jump");
    RequestExtensions::WithTimeout(request, 2.0f);
    client->FetchResponseAsync(request);
    runtime->RunFrame();
    // Five hours, or 18000 seconds, go by on the wall clock after the fetch has begun. Measured
    // that way the 2 second limit would be passed at once, so the time-out and the request's own
    // time must follow uptime.
    clock.utc = clock.utc.AddHours(5);
    // The frame limit turns a request that does not finish into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 600 && !request->isFinished(); ++i)
        runtime->RunFrame();
    HttpClock::Install(nullptr);
    EXPECT_TRUE(request->isSuccessful()) << request->statusMessage();
    EXPECT_LT(request->time().totalSeconds(), 2.0);
}

TEST_F(BackendTest, BrokenExchangesEndInError) {
    // This request goes to port 1, not to the backend's port, and the test counts on nothing
    // listening there, so the connection itself fails.
    auto closed = WebClientExtensions::CreateGet(*client, Engine::Uri("http://127.0.0.1:1/"));
    FetchAsync(closed);
    EXPECT_EQ(closed->state(), RequestState::Error);

    const std::pair<const char*, Fault> faults[] = {
        {"/close", Fault::CloseMidBody}, {"/long", Fault::LongContentLength}, {"/badgz", Fault::BadGzip}};
    for (const auto& [path, fault] : faults) {
        ScriptedAnswer answer = Text(std::string(4000, 'b'));
        answer.fault = fault;
        backend->Script(path, answer);
        auto request = Get(path);
        FetchAsync(request);
        EXPECT_EQ(request->state(), RequestState::Error) << path;
        EXPECT_EQ(request->response(), nullptr) << path;
        EXPECT_NE(request->exception(), nullptr) << path;
        // A search that starts from position 0 backwards can only match at the very beginning, so
        // this is a prefix check; the rest of the message may differ by fault.
        EXPECT_EQ(request->statusMessage().rfind("Error, HttpException: ", 0), 0u) << request->statusMessage();
    }
}

TEST_F(BackendTest, AStallEndsAtTheTransportLimit) {
    Engine::WebTransportSettings limits;
    // The limit is 1 second and the backend stalls for 20. The bound of 10 seconds below lies
    // between the two, so meeting it shows that the limit ended the exchange and not the backend.
    limits.lowSpeedSeconds = 1.0;
    Engine::WebTransportSettings::Set(limits);
    ScriptedAnswer stall = Text("never");
    stall.fault = Fault::StallBeforeHeaders;
    stall.stall = std::chrono::milliseconds(20000);
    backend->Script("/stall", stall);
    auto request = Get("/stall");
    const auto start = std::chrono::steady_clock::now();
    client->FetchResponse(request);
    EXPECT_EQ(request->state(), RequestState::Error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(BackendTest, ADripDeliversTheWholeBody) {
    ScriptedAnswer drip = Text("drip-drop");
    drip.fault = Fault::Drip;
    backend->Script("/drip", drip);
    auto request = Get("/drip");
    FetchAsync(request);
    EXPECT_EQ(Body(*request), "drip-drop");
}

TEST_F(BackendTest, HttpsTrustsOnlyTheAddedAuthority) {
    backend->Script("/secure", Text("secret"));
    // This fetch has to come before the authority is added, or the refusal could not be seen. The
    // later fetch uses the same client, so new settings must take effect without building another
    // one.
    auto foreign = WebClientExtensions::CreateGet(*client, Engine::Uri(backend->httpsUrl("/secure")));
    FetchAsync(foreign);
    EXPECT_EQ(foreign->state(), RequestState::Error);

    Engine::WebTransportSettings trust;
    trust.extraCaFile = backend->caFile().string();
    Engine::WebTransportSettings::Set(trust);
    auto trusted = WebClientExtensions::CreateGet(*client, Engine::Uri(backend->httpsUrl("/secure")));
    FetchAsync(trusted);
    EXPECT_EQ(Body(*trusted), "secret") << trusted->statusMessage();
}

TEST_F(BackendTest, CompletionCallbackRunsOnceOnTheMainThread) {
    backend->Script("/cb", Text("ok"));
    auto request = Get("/cb");
    int calls = 0;
    RequestExtensions::FetchResponseAsync(request, [&](const std::shared_ptr<IRequest>& done) {
        ++calls;
        EXPECT_TRUE(done->isFinished());
        EXPECT_TRUE(Engine::Console::IsMainThread());
    });
    for (int i = 0; i < 600 && calls == 0; ++i)
        runtime->RunFrame();
    // The loop stops at the first call, so a few more frames are run to let a mistaken second call
    // show itself.
    runtime->RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->isSuccessful());
}

TEST_F(BackendTest, ASecondFetchWhileWaitingFailsAndARefetchClears) {
    ScriptedAnswer slow = Text("slow");
    slow.delay = std::chrono::milliseconds(200);
    backend->Script("/twice", slow);
    auto request = Get("/twice");
    client->FetchResponseAsync(request);
    auto again = client->FetchResponseAsync(request);
    (void)again;
    // The second fetch fails the request on the spot: state and message are read before a frame
    // has run, although the first exchange is still under way.
    EXPECT_EQ(request->state(), RequestState::Error);
    EXPECT_EQ(request->statusMessage(), "Error, InvalidOperationError: Fetch already in process");
    // The request is already in Error, so its state cannot tell when the first exchange has
    // drained. The count of exchanges in flight can, and the refetch waits for it to reach zero.
    for (int i = 0; i < 600 && Engine::ExchangePacing::inFlight() > 0; ++i)
        runtime->RunFrame();
    FetchAsync(request);
    EXPECT_TRUE(request->isSuccessful()) << request->statusMessage();
    EXPECT_EQ(request->exception(), nullptr);
}

} // namespace
} // namespace Vellgate::Online::Http::Testing
