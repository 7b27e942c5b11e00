#pragma once
// The attribution SDK's wrapper (class-wide). Init starts the SDK after the
// age gate unless the remote configuration's kill switch is on: custom
// user id, limited data sharing for anyone not an adult, start-up, then
// initialized and onInitialized (which releases the facade's attribution
// queue) and the age gate's delayed logging when the gate was shown in
// this launch. With the kill switch on at Init the SDK stays unstarted for
// the process and the attribution queue discards what it holds and every
// later send; the delayed logging still runs.
//
// Each settings download after the start stops all tracking (kill switch
// on) or resumes it (off). TrackEvent and TrackPurchase send only while the
// SDK has started and the current record's kill switch is off.
//
// Main thread only; nothing throws.

#include "analytics/AnalyticsParameters.h"
#include "engine/base/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Online {
class IAgeGate;
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Analytics {

class AttributionAnalytics {
public:
    AttributionAnalytics() = delete;

    static bool initialized();
    static Engine::EventView<> onInitialized();

    static void Init(const std::string& hashedUserId,
                     std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                     Online::IAgeGate& ageGate);
    static void OnOnlineSettingsDownloaded();
    static void TrackEvent(std::string_view eventName, const AnalyticsParameters* parameters,
                           std::optional<std::string_view> attributionSpecificEventId,
                           const AnalyticsParameters* attributionSpecificAttributes);
    // An ad's revenue (in the currency's units) under the network that served it.
    static void TrackAdRevenue(const std::string& currencyCode, double revenue, const std::string& networkName);
    static void TrackPurchase(const std::string& currencyCode, double amount, const std::string& productSku,
                              const std::string& productName);

private:
    static bool KillSwitchOn();
};

} // namespace Vellgate::Analytics
