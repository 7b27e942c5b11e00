#pragma once
// A decorating client for tests and diagnostics: a request that matches a
// rule waits the rule's latency and then, by a weighted draw among the
// rule's results, gets a made-up outcome instead of the real exchange.
// Requests that match no rule, or draw no result, go to the inner client.
// The first rule (in order) whose predicate accepts the request applies.
//
// A result's chance is a relative weight; results with a chance of 0 or
// less are never drawn, and a rule whose chances are all 0 or less draws
// nothing. The simulation functions set the request's state, response and
// exception themselves; when the request then holds an exception, the HTTP
// layer's log writes "Simulated Error: " and its text. The synchronous
// fetch sleeps the latency on the calling thread and ignores simulateAsync;
// the routine waits the latency in real (unscaled) time.
//
// Fails: Simulation with an empty predicate is ArgumentNullError
// ("predicate"); failures of the simulation functions reach the caller.
// The rule list is not locked.

#include "engine/base/Random.h"
#include "online/http/WebClientWrapper.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Routine;
}

namespace Vellgate::Online::Http {

class SimulationResult {
public:
    float chance = 0.0f;
    std::function<void(IRequest&)> simulate;
    std::function<Engine::Routine(std::shared_ptr<IRequest>)> simulateAsync;
};

class Simulation {
public:
    explicit Simulation(std::function<bool(const IRequest&)> predicate);

    const std::function<bool(const IRequest&)>& predicate() const { return _predicate; }
    std::vector<SimulationResult>& results() { return _results; }
    const std::vector<SimulationResult>& results() const { return _results; }
    void setResults(std::vector<SimulationResult> value) { _results = std::move(value); }
    float latency = 0.0f;

private:
    std::vector<SimulationResult> _results;
    std::function<bool(const IRequest&)> _predicate;
};

class SimulationWebClient final : public WebClientWrapper {
public:
    // seed none: a seed of the platform's shared random source, once.
    explicit SimulationWebClient(std::shared_ptr<IWebClient> inner, std::optional<std::int32_t> seed = std::nullopt);

    std::vector<Simulation>& simulations() { return _simulations; }
    void setSimulations(std::vector<Simulation> value) { _simulations = std::move(value); }

    void FetchResponse(const std::shared_ptr<IRequest>& request) override;
    Engine::RoutineHandle FetchResponseAsync(std::shared_ptr<IRequest> request) override;

    // The rule's latency and the drawn result (null when none), for request.
    std::pair<float, const SimulationResult*> GetSimulationResult(const IRequest& request);

private:
    const SimulationResult* GetRandomSimulatedRequestResult(const std::vector<SimulationResult>& results);
    static void LogOutcome(const IRequest& request);
    static Engine::Routine FetchResponseRoutine(std::shared_ptr<SimulationWebClient> self,
                                                std::shared_ptr<IRequest> request);

    Engine::Random _random;
    std::vector<Simulation> _simulations;
};

} // namespace Vellgate::Online::Http
