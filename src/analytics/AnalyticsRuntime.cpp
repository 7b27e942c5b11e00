/*
 * Builds the process-wide analytics state on first use and ties each provider's queue to its
 * readiness event. Publishing onInitialized flushes the matching queue, so whoever starts a
 * provider controls when its held sends run. Accessors that depend on installed providers look
 * them up on each call, so a later Install takes effect at once.
 */
#include "analytics/AnalyticsRuntime.h"

#include "analytics/IAnalyticsSdkInitializer.h"
#include "core/util/BuiltInKeys.h"
#include "engine/platform/AppPlatformSdk.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

namespace Vellgate::Analytics {

namespace {

std::unique_ptr<AnalyticsRuntime>& Slot() {
    static std::unique_ptr<AnalyticsRuntime> runtime;
    return runtime;
}

// A queue whose provider has started already is flushed at once;
// otherwise it flushes when the provider says it started.
Engine::Subscription FlushWhenStarted(AnalyticsQueue& queue, AnalyticsRuntime::ProviderReadiness& provider) {
    // Subscribing alone would miss a start that was published earlier, so the flag is checked
    // first.
    if (provider.initialized) {
        queue.Flush();
        return {};
    }
    return provider.onInitialized.view().Subscribe([&queue] {
        // A second Flush throws, so a repeated publish must find the queue flushed and do nothing.
        if (!queue.hasFlushed()) queue.Flush();
    });
}

} // namespace

// The subscriptions are declared after the queues and readiness events they refer to, so those
// exist here and are destroyed later.
AnalyticsRuntime::AnalyticsRuntime()
    : _eventSdkFlush(FlushWhenStarted(_eventSdkQueue, _eventSdk)),
      _attributionFlush(FlushWhenStarted(_attributionQueue, _attribution)),
      _alternateStoreFlush(FlushWhenStarted(_alternateStoreQueue, _alternateStore)) {}

AnalyticsRuntime& AnalyticsRuntime::instance() {
    std::unique_ptr<AnalyticsRuntime>& slot = Slot();
    if (!slot) slot.reset(new AnalyticsRuntime());
    return *slot;
}

void AnalyticsRuntime::ResetForTests() {
    // The subscription to the settings' downloads goes before the settings.
    if (Slot()) Slot()->attributionDownloads = {};
    Slot().reset();
}

void AnalyticsRuntime::Install(AnalyticsProviders providers) { _providers = std::move(providers); }

std::shared_ptr<Engine::CrashReporter> AnalyticsRuntime::crashReporter() const {
    if (!_providers.appSdk) return nullptr;
    std::shared_ptr<Engine::AppPlatformSdk> sdk = _providers.appSdk->sdk();
    if (!sdk) return nullptr;
    // Taken before sdk is moved from. The returned pointer shares ownership of the SDK while
    // pointing at its reporter, so the SDK lives as long as a caller holds the reporter.
    Engine::CrashReporter* reporter = &sdk->crashReporter();
    return std::shared_ptr<Engine::CrashReporter>(std::move(sdk), reporter);
}

void AnalyticsRuntime::SetCrashReporterKey(std::string key, std::string value) const {
    if (const auto reporter = crashReporter()) reporter->SetCustomKey(std::move(key), std::move(value));
}

std::string AnalyticsRuntime::buildType() const {
    return _providers.buildType ? _providers.buildType() : std::string();
}

std::string AnalyticsRuntime::eventSdkApiKey() const {
    // An installed callable wins even if it returns an empty string; the built-in value serves
    // only when none is set.
    return _providers.eventSdkApiKey ? _providers.eventSdkApiKey()
                                     : std::string(Core::Util::BuiltInKeys::EventSdkApiKey());
}

} // namespace Vellgate::Analytics
