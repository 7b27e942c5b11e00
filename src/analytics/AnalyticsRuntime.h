#pragma once
// The class-wide state of the analytics, one object for the process: the
// installed providers, the three provider queues ("EventSdk",
// "Attribution", "AlternateStore") and each provider wrapper's readiness
// (its initialized flag and one-shot onInitialized event), the attribution
// wrapper's online settings, the game analytics wrapper's started flag and
// the app analytics sends waiting for the app platform SDK.
//
// Made on first use: the queues are created in that order and each waits
// for its provider's onInitialized, so it is flushed exactly once, when the
// provider starts. ResetForTests forgets everything (providers, flags,
// queues, subscriptions); the next use starts afresh. The composition root
// resets it when it goes, so nothing here outlives the services it holds.
//
// Main thread only, except the readiness flags, which are atomic, and the
// crash reporter, which is safe from any thread.

#include "analytics/AnalyticsProviders.h"
#include "analytics/AnalyticsQueue.h"
#include "analytics/AppAnalyticsOutbox.h"
#include "engine/base/Event.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class CrashReporter;
}

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Analytics {

class AnalyticsRuntime {
public:
    struct ProviderReadiness {
        std::atomic<bool> initialized{false};
        Engine::Event<> onInitialized;
    };

    static AnalyticsRuntime& instance();
    static void ResetForTests();

    // Replaces the providers; queues and flags stay.
    void Install(AnalyticsProviders providers);
    const AnalyticsProviders& providers() const { return _providers; }

    AnalyticsQueue& eventSdkQueue() { return _eventSdkQueue; }
    AnalyticsQueue& attributionQueue() { return _attributionQueue; }
    AnalyticsQueue& alternateStoreQueue() { return _alternateStoreQueue; }

    ProviderReadiness& eventSdk() { return _eventSdk; }
    ProviderReadiness& attribution() { return _attribution; }
    ProviderReadiness& alternateStore() { return _alternateStore; }

    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> attributionSettings;
    Engine::Subscription attributionDownloads;
    std::atomic<bool> gameMetricsStarted{false};
    const std::shared_ptr<AppAnalyticsOutbox> appAnalyticsOutbox = std::make_shared<AppAnalyticsOutbox>();

    // The app platform SDK's crash reporter, or none when no SDK is
    // installed.
    std::shared_ptr<Engine::CrashReporter> crashReporter() const;
    // Sets a crash-report key when a crash reporter is there.
    void SetCrashReporterKey(std::string key, std::string value) const;
    std::string buildType() const;
    std::string eventSdkApiKey() const;

private:
    AnalyticsRuntime();

    AnalyticsProviders _providers;
    ProviderReadiness _eventSdk;
    ProviderReadiness _attribution;
    ProviderReadiness _alternateStore;
    AnalyticsQueue _eventSdkQueue{"EventSdk"};
    AnalyticsQueue _attributionQueue{"Attribution"};
    AnalyticsQueue _alternateStoreQueue{"AlternateStore"};
    Engine::Subscription _eventSdkFlush;
    Engine::Subscription _attributionFlush;
    Engine::Subscription _alternateStoreFlush;
};

} // namespace Vellgate::Analytics
