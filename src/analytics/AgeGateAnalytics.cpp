#include "analytics/AgeGateAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace Vellgate::Analytics {

namespace {

const char* Allowed(bool value) { return value ? "Allowed" : "NotAllowed"; }

} // namespace

void AgeGateAnalytics::Send(std::string eventId, std::vector<std::pair<std::string, std::string>> parameters) {
    _sentEvents.push_back(SentEvent{std::move(eventId), std::move(parameters)});
}

void AgeGateAnalytics::TrackUserConsent(bool allowTargetedAds, bool allowGamePersonalization, bool skipped,
                                        bool selectAll) {
    Send("ConsentGiven", {{"TargetedAds", Allowed(allowTargetedAds)},
                          {"GamePersonalization", Allowed(allowGamePersonalization)},
                          {"QuickSelectOption", skipped ? "Skip" : selectAll ? "SelectAll" : "Custom"}});
}

void AgeGateAnalytics::TrackConsentUpdate(bool allowTargetedAdsChanged, bool allowTargetedAdsValue,
                                          bool allowGamePersonalizationChanged, bool allowGamePersonalizationValue) {
    std::vector<std::pair<std::string, std::string>> parameters;
    if (allowTargetedAdsChanged) parameters.emplace_back("TargetedAdsChangedTo", Allowed(allowTargetedAdsValue));
    if (allowGamePersonalizationChanged)
        parameters.emplace_back("GamePersonalizationChangedTo", Allowed(allowGamePersonalizationValue));
    Send("ConsentChanged", std::move(parameters));
}

void AgeGateAnalytics::TrackUserAge(int age, bool isChild, std::string_view locale) {
    Send("AgeGate", {{"Age", fmt::format("{}", age)}, {"IsChild", isChild ? "True" : "False"}, {"Locale", std::string(locale)}});
}

void AgeGateAnalytics::TrackUserAgeDelayed(int age, bool isChild, std::string_view locale) {
    Send("AgeGateDelayed",
         {{"Age", fmt::format("{}", age)}, {"IsChild", isChild ? "True" : "False"}, {"Locale", std::string(locale)}});
}

void AgeGateAnalytics::TrackUserCannotGiveConsent() {
    Send("ConsentGiven", {{"TargetedAds", ""}, {"GamePersonalization", ""}, {"QuickSelectOption", ""}});
}

void AgeGateAnalytics::TrackAppTransparencyTrackingPopup(std::string_view status) {
    Send("AppTransparencyTrackingPopUp", {{"AuthorizationStatus", std::string(status)}});
}

void AgeGateAnalytics::Reflect(Engine::TypeBuilder<AgeGateAnalytics>& t) {
    t.Name("AgeGateAnalytics").Implements<IAgeGateAnalytics>();
}

} // namespace Vellgate::Analytics
