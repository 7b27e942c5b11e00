/*
 * Puts one flag in AnalyticsRuntime between the game and the game analytics SDK. Start sets the
 * flag once the SDK has its id and is initialized. The reporting methods wrap their SDK call in a
 * lambda for Guarded, which asks Started for the SDK and skips the lambda when there is none.
 * Exceptions are logged at that point and go no further, so callers get no sign of a lost report.
 */
#include "analytics/GameMetrics.h"

#include "analytics/AnalyticsRuntime.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/GameAnalyticsSdk.h"

namespace Vellgate::Analytics {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("GameMetrics");
    return *log;
}

// The SDK when it has started, else none.
Engine::GameAnalyticsSdk* Started() {
    // The flag is tested first, so an SDK that is present but not started gives null too. The
    // pointer carries no ownership.
    AnalyticsRuntime& runtime = AnalyticsRuntime::instance();
    return runtime.gameMetricsStarted ? runtime.providers().gameAnalytics.get() : nullptr;
}

// Runs send before returning, which is why the lambdas may capture their arguments by reference.
// Their whole body is inside the try, so a failure while preparing arguments is logged as well.
template <class Send>
void Guarded(Send send) {
    try {
        if (Engine::GameAnalyticsSdk* sdk = Started()) send(*sdk);
    } catch (...) {
        ClassLog().Error("Could not report to game analytics: " + Engine::DescribeException(std::current_exception()));
    }
}

} // namespace

bool GameMetrics::started() { return AnalyticsRuntime::instance().gameMetricsStarted; }

void GameMetrics::Start(const std::string& userId) {
    AnalyticsRuntime& runtime = AnalyticsRuntime::instance();
    if (runtime.gameMetricsStarted) return;
    try {
        Engine::GameAnalyticsSdk* sdk = runtime.providers().gameAnalytics.get();
        if (!sdk) return;
        sdk->SetCustomId(userId);
        sdk->Initialize();
        // Comes last: if either call above throws, the flag stays false, reports are still dropped
        // and another Start can try again.
        runtime.gameMetricsStarted = true;
    } catch (...) {
        ClassLog().Error("Could not start game analytics: " + Engine::DescribeException(std::current_exception()));
    }
}

void GameMetrics::AddDesignEvent(const std::string& name, const AnalyticsParameters& fields, bool mergeFields) {
    Guarded([&](Engine::GameAnalyticsSdk& sdk) {
        // Copies the fields in their iteration order; with no fields the event still goes out,
        // with an empty list.
        Engine::PlatformValue::TextPairs pairs;
        for (const auto& [key, value] : fields)
            pairs.emplace_back(key, value);
        sdk.AddDesignEvent(name, std::move(pairs), mergeFields);
    });
}

void GameMetrics::AddResourceEvent(const std::string& flow, const std::string& currency, double amount,
                                   const std::string& itemType, const std::string& itemId) {
    Guarded([&](Engine::GameAnalyticsSdk& sdk) { sdk.AddResourceEvent(flow, currency, amount, itemType, itemId); });
}

void GameMetrics::AddBusinessEvent(const std::string& currency, std::int64_t amountInCents, const std::string& itemType,
                                   const std::string& itemId, const std::string& cartType, const std::string& receipt,
                                   const std::string& signature) {
    Guarded([&](Engine::GameAnalyticsSdk& sdk) {
        sdk.AddBusinessEvent(currency, amountInCents, itemType, itemId, cartType, receipt, signature);
    });
}

void GameMetrics::AddProgressionEvent(const std::string& status, const std::string& level1, const std::string& level2,
                                      std::int64_t score) {
    Guarded([&](Engine::GameAnalyticsSdk& sdk) { sdk.AddProgressionEvent(status, level1, level2, score); });
}

void GameMetrics::SubscribeAdImpressions(const std::string& placementId, const std::string& adObject) {
    Guarded([&](Engine::GameAnalyticsSdk& sdk) { sdk.SubscribeAdImpressions(placementId, adObject); });
}

} // namespace Vellgate::Analytics
