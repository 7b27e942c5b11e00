/*
 * Guards calls to the attribution SDK behind its presence, its started flag and the remote kill
 * switch. State lives in AnalyticsRuntime, so these static functions share it and lose it together
 * when the runtime is reset. Init must run first: until it sets the flag, the Track functions
 * return without sending. Exceptions are caught and logged in each function that calls the SDK.
 */
#include "analytics/AttributionAnalytics.h"

#include "analytics/AnalyticsRuntime.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/AttributionSdk.h"
#include "online/IAgeGate.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

namespace Vellgate::Analytics {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("AttributionAnalytics");
    return *log;
}

// Call only from inside a catch block: std::current_exception is null anywhere else.
void LogFailure(std::string_view what) {
    ClassLog().Error(std::string(what) + ": " + Engine::DescribeException(std::current_exception()));
}

// Null when no SDK is installed. It is looked up on each call, so a replaced provider is picked
// up.
Engine::AttributionSdk* Sdk() { return AnalyticsRuntime::instance().providers().attribution.get(); }

} // namespace

bool AttributionAnalytics::initialized() { return AnalyticsRuntime::instance().attribution().initialized; }

Engine::EventView<> AttributionAnalytics::onInitialized() {
    return AnalyticsRuntime::instance().attribution().onInitialized.view();
}

bool AttributionAnalytics::KillSwitchOn() {
    const auto& settings = AnalyticsRuntime::instance().attributionSettings;
    // Without settings the switch counts as off, so tracking is allowed.
    return settings && settings->data().attributionKillSwitch;
}

void AttributionAnalytics::Init(const std::string& hashedUserId,
                                std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                                Online::IAgeGate& ageGate) {
    AnalyticsRuntime& runtime = AnalyticsRuntime::instance();
    try {
        // Stored before the switch is read, because KillSwitchOn looks at the runtime's copy and
        // not at the parameter.
        runtime.attributionSettings = std::move(onlineSettings);
        if (KillSwitchOn()) {
            // The SDK cannot start before the app ends: nothing held may
            // ever reach it, so nothing is kept.
            runtime.attributionQueue().Discard();
        } else if (Engine::AttributionSdk* sdk = Sdk()) {
            // The user id and the data-sharing limit are set before Init so that they already
            // apply when the SDK starts.
            sdk->SetCustomUserId(hashedUserId);
            if (!ageGate.isUserAdult()) sdk->SetLimitDataSharing(true);
            sdk->Init();
            if (runtime.attributionSettings)
                runtime.attributionDownloads =
                    runtime.attributionSettings->downloaded().Subscribe([] { OnOnlineSettingsDownloaded(); });
            // Set before Publish, which replays the queue at once: a replayed TrackEvent checks
            // this flag and would be dropped if it were still false. If Init throws, neither line
            // runs and the queue keeps holding.
            runtime.attribution().initialized = true;
            runtime.attribution().onInitialized.Publish();
        }
    } catch (...) {
        LogFailure("Could not start attribution");
    }
    // The age entered in this launch is reported whether or not attribution
    // runs: the event analytics SDK takes it too.
    try {
        // Has its own try block so that a failure here is logged separately and does not reach the
        // caller.
        if (ageGate.ageGateShown()) ageGate.DelayedLogging();
    } catch (...) {
        LogFailure("Could not log the delayed age");
    }
}

void AttributionAnalytics::OnOnlineSettingsDownloaded() {
    try {
        Engine::AttributionSdk* sdk = Sdk();
        // This function is public and may be called before the start, when there is no tracking to
        // stop or resume.
        if (!sdk || !initialized()) return;
        if (KillSwitchOn()) sdk->StopTracking();
        else sdk->ResumeTracking();
    } catch (...) {
        LogFailure("Could not follow the attribution kill switch");
    }
}

void AttributionAnalytics::TrackEvent(std::string_view eventName, const AnalyticsParameters* parameters,
                                      std::optional<std::string_view> attributionSpecificEventId,
                                      const AnalyticsParameters* attributionSpecificAttributes) {
    try {
        Engine::AttributionSdk* sdk = Sdk();
        if (!sdk || !initialized() || KillSwitchOn()) return;
        // The specific attributes replace the general parameters and are not merged with them. A
        // non-null but empty set therefore sends no attributes at all, while null falls back to
        // the parameters.
        const AnalyticsParameters* source = attributionSpecificAttributes ? attributionSpecificAttributes : parameters;
        Engine::PlatformValue::TextPairs attributes;
        if (source)
            for (const auto& [key, value] : *source)
                attributes.emplace_back(key, value);
        // With eventName "LevelUp" and specific id "x1" the SDK gets "x1"; without an id it gets
        // "LevelUp".
        sdk->TrackEvent(std::string(attributionSpecificEventId ? *attributionSpecificEventId : eventName),
                        std::move(attributes));
    } catch (...) {
        LogFailure("Could not track an attribution event");
    }
}

void AttributionAnalytics::TrackAdRevenue(const std::string& currencyCode, double revenue,
                                          const std::string& networkName) {
    try {
        Engine::AttributionSdk* sdk = Sdk();
        if (!sdk || !initialized() || KillSwitchOn()) return;
        sdk->TrackAdRevenue("AdNetwork", currencyCode, revenue, networkName);
    } catch (...) {
        LogFailure("Could not track an ad's revenue");
    }
}

void AttributionAnalytics::TrackPurchase(const std::string& currencyCode, double amount, const std::string& productSku,
                                         const std::string& productName) {
    try {
        Engine::AttributionSdk* sdk = Sdk();
        if (!sdk || !initialized() || KillSwitchOn()) return;
        // A purchase of 4.99 passes 4.99 both as the second argument and as the last, with 1
        // before the last.
        sdk->TrackRevenue(currencyCode, amount, productSku, productName, "IAP", 1, amount);
    } catch (...) {
        LogFailure("Could not track a purchase");
    }
}

} // namespace Vellgate::Analytics
