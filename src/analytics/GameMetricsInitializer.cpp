/*
 * Asks the age gate on each Init and passes the id to GameMetrics::Start for an adult; if the gate
 * throws, the error is logged and nothing is started.
 */
#include "analytics/GameMetricsInitializer.h"

#include "analytics/GameMetrics.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "online/IAgeGate.h"

namespace Vellgate::Analytics {

void GameMetricsInitializer::Init(const std::string& userId, const Online::IAgeGate& ageGate) {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("GameMetricsInitializer");
    try {
        if (ageGate.isUserAdult()) GameMetrics::Start(userId);
    } catch (...) {
        log->Error("Could not start game analytics: " + Engine::DescribeException(std::current_exception()));
    }
}

} // namespace Vellgate::Analytics
