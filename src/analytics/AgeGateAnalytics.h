#pragma once
// The age gate's events: "ConsentGiven" ("TargetedAds", "GamePersonalization"
// as "Allowed"/"NotAllowed", "QuickSelectOption" "Skip", "SelectAll" or
// "Custom"; all three empty for a player too young to be asked),
// "ConsentChanged" (only the changed choices' "...ChangedTo"), "AgeGate" and
// "AgeGateDelayed" ("Age", "IsChild" "True"/"False", "Locale") and
// "AppTransparencyTrackingPopUp" ("AuthorizationStatus"). Each goes, untimed,
// to the event analytics and the attribution SDK; until those SDKs exist in
// this build the events are kept in sentEvents, in order, once per event.

#include "analytics/IAgeGateAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AgeGateAnalytics final : public IAgeGateAnalytics {
public:
    struct SentEvent {
        std::string eventId;
        std::vector<std::pair<std::string, std::string>> parameters;
        bool operator==(const SentEvent&) const = default;
    };

    void TrackUserConsent(bool allowTargetedAds, bool allowGamePersonalization, bool skipped, bool selectAll) override;
    void TrackConsentUpdate(bool allowTargetedAdsChanged, bool allowTargetedAdsValue, bool allowGamePersonalizationChanged,
                            bool allowGamePersonalizationValue) override;
    void TrackUserAge(int age, bool isChild, std::string_view locale) override;
    void TrackUserAgeDelayed(int age, bool isChild, std::string_view locale) override;
    void TrackUserCannotGiveConsent() override;
    void TrackAppTransparencyTrackingPopup(std::string_view status) override;

    const std::vector<SentEvent>& sentEvents() const { return _sentEvents; }

    static void Reflect(Engine::TypeBuilder<AgeGateAnalytics>& t);

private:
    void Send(std::string eventId, std::vector<std::pair<std::string, std::string>> parameters);

    std::vector<SentEvent> _sentEvents;
};

} // namespace Vellgate::Analytics
