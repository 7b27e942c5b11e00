/*
 * Starts the event SDK that AnalyticsRuntime holds and keeps no state here: the initialized flag
 * and its event live in the runtime. Init checks the key, then configures, builds and labels the
 * SDK, and only after that sets the flag and publishes. A bad key, an absent SDK or an exception
 * leaves the flag false, so a later Init goes through all the steps again.
 */
#include "analytics/EventSdkAnalytics.h"

#include "analytics/AnalyticsRuntime.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/EventAnalyticsSdk.h"

namespace Vellgate::Analytics {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("EventSdkAnalytics");
    return *log;
}

} // namespace

bool EventSdkAnalytics::initialized() { return AnalyticsRuntime::instance().eventSdk().initialized; }

Engine::EventView<> EventSdkAnalytics::onInitialized() {
    return AnalyticsRuntime::instance().eventSdk().onInitialized.view();
}

std::string EventSdkAnalytics::EventSdkApiKey() { return AnalyticsRuntime::instance().eventSdkApiKey(); }

// The explicit ranges keep the locale out of the test and refuse lower case; an empty key already
// fails on length.
bool EventSdkAnalytics::IsWellFormedApiKey(std::string_view key) {
    if (key.size() != ApiKeyLength) return false;
    for (const char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void EventSdkAnalytics::Init(const std::string& hashedUserId, const std::optional<std::string>& gameSignature) {
    AnalyticsRuntime& runtime = AnalyticsRuntime::instance();
    if (runtime.eventSdk().initialized) return;
    try {
        const std::string key = EventSdkApiKey();
        if (!IsWellFormedApiKey(key)) {
            // The key itself stays out of the log.
            ClassLog().Error("The event analytics API key is missing or malformed; event analytics stay off.");
            return;
        }
        Engine::EventAnalyticsSdk* sdk = runtime.providers().eventSdk.get();
        if (!sdk) return;
        sdk->Configure(false, false);
        sdk->Build(key);
        sdk->SetUserId(hashedUserId);
        sdk->SetUserProperty("build_type", runtime.buildType());
        // An absent or empty signature sets no property. substr stops at the end of the text, so
        // 64 characters are cut to 40 and 12 go whole.
        if (gameSignature && !gameSignature->empty())
            sdk->SetUserProperty("game_signature", gameSignature->substr(0, MaxGameSignatureLength));
    } catch (...) {
        ClassLog().Error("Could not start event analytics: " + Engine::DescribeException(std::current_exception()));
        return;
    }
    // Set before Publish, so that a handler reading initialized() already sees true.
    runtime.eventSdk().initialized = true;
    runtime.eventSdk().onInitialized.Publish();
}

void EventSdkAnalytics::RemoveUserProperty(std::string_view name) {
    if (Engine::EventAnalyticsSdk* sdk = AnalyticsRuntime::instance().providers().eventSdk.get())
        sdk->RemoveUserProperty(std::string(name));
}

} // namespace Vellgate::Analytics
