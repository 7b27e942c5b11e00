#pragma once
// The age gate's reports: the consent given on the consent screen (or
// that the player was too young to be asked), a consent changed in the
// settings, the age entered (and again once the attribution SDK runs) and
// the tracking prompt's answer.

#include <string>
#include <string_view>

namespace Vellgate::Analytics {

class IAgeGateAnalytics {
public:
    virtual ~IAgeGateAnalytics() = default;
    virtual void TrackUserConsent(bool allowTargetedAds, bool allowGamePersonalization, bool skipped,
                                  bool selectAll) = 0;
    virtual void TrackConsentUpdate(bool allowTargetedAdsChanged, bool allowTargetedAdsValue,
                                    bool allowGamePersonalizationChanged, bool allowGamePersonalizationValue) = 0;
    virtual void TrackUserAge(int age, bool isChild, std::string_view locale) = 0;
    virtual void TrackUserAgeDelayed(int age, bool isChild, std::string_view locale) = 0;
    virtual void TrackUserCannotGiveConsent() = 0;
    virtual void TrackAppTransparencyTrackingPopup(std::string_view status) = 0;
};

} // namespace Vellgate::Analytics
