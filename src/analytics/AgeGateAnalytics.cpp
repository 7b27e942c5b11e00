/*
 * Reports the answers given at the age gate and in the consent dialogs as analytics events. Each
 * method makes a single LogEvent call with parameters built on the spot, and no state is kept here
 * between calls. Flags are turned into words first, so every parameter value is text.
 */
#include "analytics/AgeGateAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace Vellgate::Analytics {

namespace {

const char* Allowed(bool value) { return value ? "Allowed" : "NotAllowed"; }

} // namespace

// Skipping takes precedence over selecting all: with both flags set, "QuickSelectOption" is
// "Skip", and with neither it is "Custom". The two consent values are reported as passed in,
// whichever option was used.
void AgeGateAnalytics::TrackUserConsent(bool allowTargetedAds, bool allowGamePersonalization, bool skipped,
                                        bool selectAll) {
    LogEvent("ConsentGiven", AnalyticsParameters{{"TargetedAds", Allowed(allowTargetedAds)},
                                                 {"GamePersonalization", Allowed(allowGamePersonalization)},
                                                 {"QuickSelectOption", skipped     ? "Skip"
                                                                       : selectAll ? "SelectAll"
                                                                                   : "Custom"}});
}

void AgeGateAnalytics::TrackConsentUpdate(bool allowTargetedAdsChanged, bool allowTargetedAdsValue,
                                          bool allowGamePersonalizationChanged, bool allowGamePersonalizationValue) {
    // A setting that did not change is left out and its value argument ignored. If neither
    // changed, the event is still logged, with no parameters.
    AnalyticsParameters parameters;
    if (allowTargetedAdsChanged) parameters.insert_or_assign("TargetedAdsChangedTo", Allowed(allowTargetedAdsValue));
    if (allowGamePersonalizationChanged)
        parameters.insert_or_assign("GamePersonalizationChangedTo", Allowed(allowGamePersonalizationValue));
    LogEvent("ConsentChanged", parameters);
}

void AgeGateAnalytics::TrackUserAge(int age, bool isChild, std::string_view locale) {
    LogEvent("AgeGate", AnalyticsParameters{{"Age", fmt::format("{}", age)},
                                            {"IsChild", isChild ? "True" : "False"},
                                            {"Locale", std::string(locale)}});
}

// Carries the same parameters as TrackUserAge under its own event name, so a key changed in one
// should change in the other.
void AgeGateAnalytics::TrackUserAgeDelayed(int age, bool isChild, std::string_view locale) {
    LogEvent("AgeGateDelayed", AnalyticsParameters{{"Age", fmt::format("{}", age)},
                                                   {"IsChild", isChild ? "True" : "False"},
                                                   {"Locale", std::string(locale)}});
}

// Uses the same event and keys as TrackUserConsent, with empty values that set it apart from a
// real choice.
void AgeGateAnalytics::TrackUserCannotGiveConsent() {
    LogEvent("ConsentGiven",
             AnalyticsParameters{{"TargetedAds", ""}, {"GamePersonalization", ""}, {"QuickSelectOption", ""}});
}

void AgeGateAnalytics::TrackAppTransparencyTrackingPopup(std::string_view status) {
    LogEvent("AppTransparencyTrackingPopUp", AnalyticsParameters{{"AuthorizationStatus", std::string(status)}});
}

void AgeGateAnalytics::Reflect(Engine::TypeBuilder<AgeGateAnalytics>& t) {
    t.Name("AgeGateAnalytics").Implements<IAgeGateAnalytics>();
}

} // namespace Vellgate::Analytics
