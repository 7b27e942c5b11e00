// The simulated client: the weighted draw, rules without a drawn result,
// latency in real time, the synchronous mode's fall-through and the log
// line of a simulated failure.

#include "online/http/SimulationWebClient.h"

#include "BackendFixture.h"
#include "online/http/HttpException.h"

namespace Vellgate::Online::Http::Testing {
namespace {

// Wraps the base fixture's client, so a request that no simulation answers still reaches the local
// backend, whose log shows whether that happened.
class SimulationWebClientTest : public BackendTest {
protected:
    void SetUp() override {
        // Has to run first: the backend and the client used below come from the base fixture.
        BackendTest::SetUp();
        backend->Script("/real", Tools::TestBackend::ScriptedAnswer{});
        simulated = std::make_shared<SimulationWebClient>(client, 1234);
    }
    std::shared_ptr<IRequest> Request(const std::string& path) {
        return WebClientExtensions::CreateGet(*simulated, Engine::Uri(backend->httpUrl(path)));
    }
    static SimulationResult Result(float chance, std::function<void(IRequest&)> simulate) {
        SimulationResult result;
        result.chance = chance;
        result.simulate = std::move(simulate);
        return result;
    }
    // The path is captured by value, because the rule outlives the argument it was made from.
    static std::function<bool(const IRequest&)> PathIs(std::string path) {
        return [path](const IRequest& r) { return r.uri().path() == path; };
    }
    void Fetch(const std::shared_ptr<IRequest>& request) {
        const Engine::RoutineHandle fetch = simulated->FetchResponseAsync(request);
        // The frame limit makes a routine that does not end fail the test instead of hanging it.
        for (int i = 0; i < 3600 && fetch.IsRunning(); ++i)
            runtime->RunFrame();
        ASSERT_FALSE(fetch.IsRunning());
    }
    std::shared_ptr<SimulationWebClient> simulated;
};

TEST_F(SimulationWebClientTest, ResultsAreDrawnByTheirWeightsAndAZeroWeightNever) {
    Simulation rule(PathIs("/real"));
    // The usable weights are 1 and 3, so the shares should be 1/4 and 3/4. Zero and negative
    // weights add nothing to the sum and cannot be drawn. The callbacks may be null because this
    // test only draws and runs none.
    rule.setResults({Result(1.0f, nullptr), Result(0.0f, nullptr), Result(3.0f, nullptr), Result(-2.0f, nullptr)});
    simulated->simulations().push_back(rule);
    int counts[4] = {0, 0, 0, 0};
    constexpr int Draws = 20000;
    auto request = Request("/real");
    for (int i = 0; i < Draws; ++i) {
        const SimulationResult* drawn = simulated->GetSimulationResult(*request).second;
        ASSERT_NE(drawn, nullptr);
        // Subtracting the start of the array turns the pointer into an index. This needs the
        // client's own copy of the results, not the local rule, and the list must not change
        // between the two reads.
        ++counts[drawn - simulated->simulations()[0].results().data()];
    }
    // With 20000 draws the standard deviation of a share is about 0.003, so a tolerance of 0.02
    // leaves chance very little room to fail this.
    EXPECT_NEAR(counts[0] / double(Draws), 0.25, 0.02);
    EXPECT_NEAR(counts[2] / double(Draws), 0.75, 0.02);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    // A request that matches no rule gives a null result rather than an error.
    EXPECT_EQ(simulated->GetSimulationResult(*Request("/other")).second, nullptr);
    EXPECT_THROW(Simulation(nullptr), Engine::ArgumentNullError);
}

TEST_F(SimulationWebClientTest, ARuleWithoutADrawnResultDelaysInRealTimeThenFetchesForReal) {
    Simulation rule(PathIs("/real"));
    rule.latency = 0.5f;
    // A lone weight of zero means nothing is drawn, and the callback would fail the test if it
    // ran.
    rule.setResults({Result(0.0f, [](IRequest&) { FAIL(); })});
    simulated->simulations().push_back(rule);
    // At a quarter of normal speed, half a second of scaled time would last two real seconds. The
    // upper bound of 0.6 below therefore tells the two clocks apart.
    Engine::Time::setTimeScale(0.25f);
    auto request = Request("/real");
    const Engine::RoutineHandle fetch = simulated->FetchResponseAsync(request);
    // The loop stops once the backend has logged the request, so the measured time is the delay
    // before the exchange and not the whole fetch.
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    while (fetch.IsRunning() && backend->RequestLog().empty())
        runtime->RunFrame();
    // Half a second of real time, whatever the time scale, before the exchange.
    EXPECT_GE(Engine::Time::realtimeSinceStartupAsDouble() - start, 0.5 - 1e-6);
    EXPECT_LT(Engine::Time::realtimeSinceStartupAsDouble() - start, 0.6);
    for (int i = 0; i < 3600 && fetch.IsRunning(); ++i)
        runtime->RunFrame();
    EXPECT_TRUE(request->isSuccessful());
    // The time scale is global and would slow down later tests.
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(SimulationWebClientTest, SimulatedOutcomesReplaceTheExchangeAndFailuresAreLogged) {
    Simulation rule(PathIs("/real"));
    // The callback sets both the exception and the state itself, as the simulated outcome is
    // whatever it leaves on the request.
    SimulationResult failing = Result(1.0f, [](IRequest& r) {
        r.setException(std::make_exception_ptr(HttpException("no route")));
        r.setState(RequestState::Error);
    });
    SimulationResult asyncOnly;
    asyncOnly.chance = 1.0f;
    // The request is passed by value so that the coroutine holds its own reference while it is
    // suspended.
    asyncOnly.simulateAsync = [](std::shared_ptr<IRequest> r) -> Engine::Routine {
        r->setState(RequestState::Canceled);
        co_return;
    };
    rule.setResults({failing});
    simulated->simulations().push_back(rule);

    auto request = Request("/real");
    Fetch(request);
    EXPECT_EQ(request->state(), RequestState::Error);
    EXPECT_TRUE(Logged("[Http] Simulated Error: "));
    EXPECT_TRUE(Logged("no route"));

    // Synchronous: a result with only simulateAsync falls through to the
    // real exchange; asynchronous, it is the outcome.
    simulated->simulations()[0].setResults({asyncOnly});
    auto sync = Request("/real");
    simulated->FetchResponse(sync);
    EXPECT_TRUE(sync->isSuccessful());
    auto async = Request("/real");
    Fetch(async);
    EXPECT_EQ(async->state(), RequestState::Canceled);
    // Of the three requests only the synchronous one was really sent.
    EXPECT_EQ(backend->RequestLog().size(), 1u);
}

} // namespace
} // namespace Vellgate::Online::Http::Testing
