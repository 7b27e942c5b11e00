#pragma once
// The age gate's events: "ConsentGiven" ("TargetedAds", "GamePersonalization"
// as "Allowed"/"NotAllowed", "QuickSelectOption" "Skip", "SelectAll" or
// "Custom"; all three empty for a player too young to be asked),
// "ConsentChanged" (only the changed choices' "...ChangedTo"), "AgeGate" and
// "AgeGateDelayed" ("Age", "IsChild" "True"/"False", "Locale") and
// "AppTransparencyTrackingPopUp" ("AuthorizationStatus"). Each goes, untimed,
// to the event analytics and the attribution SDK.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IAgeGateAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AgeGateAnalytics final : public AnalyticsLogger, public IAgeGateAnalytics {
public:
    AgeGateAnalytics() : AnalyticsLogger("AgeGateAnalytics") {}

    void TrackUserConsent(bool allowTargetedAds, bool allowGamePersonalization, bool skipped, bool selectAll) override;
    void TrackConsentUpdate(bool allowTargetedAdsChanged, bool allowTargetedAdsValue,
                            bool allowGamePersonalizationChanged, bool allowGamePersonalizationValue) override;
    void TrackUserAge(int age, bool isChild, std::string_view locale) override;
    void TrackUserAgeDelayed(int age, bool isChild, std::string_view locale) override;
    void TrackUserCannotGiveConsent() override;
    void TrackAppTransparencyTrackingPopup(std::string_view status) override;

    static void Reflect(Engine::TypeBuilder<AgeGateAnalytics>& t);
};

} // namespace Vellgate::Analytics
