#include "online/http/SimulationWebClient.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "online/http/IRequest.h"
#include "online/http/Util.h"

#include <chrono>
#include <thread>

namespace Vellgate::Online::Http {

Simulation::Simulation(std::function<bool(const IRequest&)> predicate) : _predicate(std::move(predicate)) {
    if (!_predicate) throw Engine::ArgumentNullError("predicate");
}

SimulationWebClient::SimulationWebClient(std::shared_ptr<IWebClient> inner, std::optional<std::int32_t> seed)
    : WebClientWrapper(std::move(inner)),
      _random(seed ? *seed : static_cast<std::int32_t>(Engine::Random::shared().NextUInt())) {}

std::pair<float, const SimulationResult*> SimulationWebClient::GetSimulationResult(const IRequest& request) {
    for (const Simulation& rule : _simulations)
        if (rule.predicate()(request)) return {rule.latency, GetRandomSimulatedRequestResult(rule.results())};
    return {0.0f, nullptr};
}

const SimulationResult*
SimulationWebClient::GetRandomSimulatedRequestResult(const std::vector<SimulationResult>& results) {
    double total = 0.0;
    for (const SimulationResult& result : results)
        if (result.chance > 0.0f) total += result.chance;
    if (total <= 0.0) return nullptr;
    // Uniform in [0, 1): the top 24 bits of one word.
    double r = static_cast<double>(_random.NextUInt() >> 8) / 16777216.0 * total;
    for (const SimulationResult& result : results) {
        // A weight of 0 takes nothing from r, so it can never be the one
        // that brings r to 0 unless r already was; skip it outright.
        if (result.chance <= 0.0f) continue;
        r -= result.chance;
        if (r <= 0.0) return &result;
    }
    return nullptr;
}

void SimulationWebClient::LogOutcome(const IRequest& request) {
    if (request.exception()) Util::LogError("Simulated Error: " + Engine::DescribeException(request.exception()));
}

void SimulationWebClient::FetchResponse(const std::shared_ptr<IRequest>& request) {
    const auto [latency, result] = GetSimulationResult(*request);
    if (latency > 0.0f) {
        const auto milliseconds = std::max<long long>(1, static_cast<long long>(latency * 1000.0f));
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    if (result != nullptr && result->simulate) {
        result->simulate(*request);
        LogOutcome(*request);
        return;
    }
    inner()->FetchResponse(request);
}

Engine::RoutineHandle SimulationWebClient::FetchResponseAsync(std::shared_ptr<IRequest> request) {
    return Core::App::RoutineUtil::StartRoutine(
        FetchResponseRoutine(std::static_pointer_cast<SimulationWebClient>(shared_from_this()), std::move(request)));
}

Engine::Routine SimulationWebClient::FetchResponseRoutine(std::shared_ptr<SimulationWebClient> self,
                                                          std::shared_ptr<IRequest> request) {
    const auto [latency, drawn] = self->GetSimulationResult(*request);
    // Copied: the rule list may be replaced while the latency runs.
    const std::optional<SimulationResult> result = drawn ? std::optional<SimulationResult>(*drawn) : std::nullopt;
    if (latency > 0.0f) co_yield Engine::WaitForSecondsRealtime(latency);
    if (result && result->simulateAsync) {
        co_yield result->simulateAsync(request);
        LogOutcome(*request);
    } else if (result && result->simulate) {
        result->simulate(*request);
        LogOutcome(*request);
    } else {
        co_yield self->inner()->FetchResponseAsync(request);
    }
}

} // namespace Vellgate::Online::Http
