/*
 * Turns the life of an ad, from caching through showing to payment, into analytics events.
 * Typically a method fills a parameter map and passes it to one of the inherited logging methods,
 * which differ in the SDK they address. Amounts arrive in millionths of a currency unit and leave
 * as exact decimal text, except for the attribution SDK's revenue call, which takes a number. The
 * state kept between calls is the run callback and two parameter maps.
 */
#include "analytics/AdsTracker.h"

#include "analytics/AttributionAnalytics.h"
#include "analytics/GameMetrics.h"
#include "analytics/IAnalyticsRun.h"
#include "engine/platform/AppAnalyticsStandard.h"
#include "engine/reflect/TypeBuilder.h"

#include <array>
#include <cstdlib>

namespace Vellgate::Analytics {

namespace {

// Indexed by the enum's numeric value, so the order here must match the declaration of
// VideoPlayStatus. A value past the end makes at() throw std::out_of_range.
constexpr std::array<std::string_view, 6> PlayStatusNames{"NotStarted", "Started",   "Playing",
                                                          "Failed",     "Dismissed", "Succeeded"};
constexpr std::array<std::string_view, 3> ClickStatusNames{"NoClickInfo", "NotClicked", "Clicked"};

} // namespace

std::string_view ToString(VideoPlayStatus status) { return PlayStatusNames.at(static_cast<std::size_t>(status)); }
std::string_view ToString(VideoClickStatus status) { return ClickStatusNames.at(static_cast<std::size_t>(status)); }

AdsTracker::AdsTracker() : AnalyticsLogger("AdsTracker") {}

// Asks the callback on each call, so the suffix follows the run of that moment. With no callback
// set, or when it returns null, the text comes back unchanged.
std::string AdsTracker::WithRunSuffix(std::string_view text) const {
    std::string extended(text);
    if (const IAnalyticsRun* run = _currentRun ? _currentRun() : nullptr) extended += run->analyticsAppendString();
    return extended;
}

void AdsTracker::LogShowAttempt(std::string_view adLocation, bool willShowAd, bool wasRetry) {
    const std::string location = WithRunSuffix(adLocation);
    AnalyticsParameters parameters;
    parameters.insert_or_assign("Outcome", willShowAd ? "ShowedAd" : "FailedShowingAd");
    // The location is part of the event name: with no run, "Shop" on a first try logs
    // "ShopAttemptToShowAd".
    LogEvent(location + (wasRetry ? "AttemptToShowAdRetry" : "AttemptToShowAd"), parameters);
}

// A play that succeeded and was clicked has the outcome "SucceededClicked" and sends both
// attribution events, since the two checks are independent.
void AdsTracker::LogShowResult(std::string_view adLocation, VideoPlayStatus playStatus, VideoClickStatus clickStatus) {
    const std::string location = WithRunSuffix(adLocation);
    const std::string outcome = std::string(ToString(playStatus)) + std::string(ToString(clickStatus));
    AnalyticsParameters parameters;
    parameters.insert_or_assign("Outcome", outcome);
    LogEventSdkEvent(location + "ResultOfAdShown", &parameters, false);
    if (playStatus == VideoPlayStatus::Succeeded)
        LogAttributionEvent("", nullptr, "std_ad_view", &_attributionAdTypeAttributes);
    if (clickStatus == VideoClickStatus::Clicked)
        LogAttributionEvent("", nullptr, "std_ad_click", &_attributionAdTypeAttributes);
    AnalyticsParameters shown;
    shown.insert_or_assign("Outcome", outcome);
    shown.insert_or_assign("Source", location);
    LogEvent("AdShown", shown);
}

// The map is reused between attempts, so both values must be set here each time, or one from the
// previous attempt would be sent again.
void AdsTracker::LogCacheAttempt(std::string_view placementId, std::string outcome) {
    _cacheAttemptDict.insert_or_assign("Placement", WithRunSuffix(placementId));
    _cacheAttemptDict.insert_or_assign("Outcome", std::move(outcome));
    LogEvent("AttemptToCache", _cacheAttemptDict);
}

void AdsTracker::LogCacheAttemptSucceeded(std::string_view placementId) { LogCacheAttempt(placementId, "Success"); }

void AdsTracker::LogCacheAttemptFailed(std::string_view placementId, std::string_view error) {
    LogCacheAttempt(placementId, "Fail: " + std::string(error.empty() ? "Unknown" : error));
}

std::string AdsTracker::FormatRevenue(std::int64_t micros) {
    // Whole micros: the six decimals are exact, so no float rounding.
    const bool negative = micros < 0;
    // Negating in unsigned arithmetic keeps the smallest int64 valid, as its magnitude does not
    // fit in a signed one.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(micros) : static_cast<std::uint64_t>(micros);
    std::string text = std::to_string(magnitude / 1000000);
    std::string fraction = std::to_string(magnitude % 1000000);
    // Restores the leading zeros to_string leaves out: 1050000 micros has the remainder 50000,
    // padded to "050000" and trimmed below to give "1.05". Without the padding it would read
    // "1.5".
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // Whole amounts get no decimal point: 2000000 gives "2".
    if (!fraction.empty()) text += "." + fraction;
    return negative && magnitude ? "-" + text : text;
}

void AdsTracker::LogAdRevenue(std::string_view adLocation, std::string_view precisionType, std::int64_t value,
                              std::string_view currencyCode, std::string_view mediationAdapterClassName) {
    AnalyticsParameters parameters;
    parameters.insert_or_assign("Source", WithRunSuffix(adLocation));
    parameters.insert_or_assign("Revenue", FormatRevenue(value));
    parameters.insert_or_assign("Currency", std::string(currencyCode));
    parameters.insert_or_assign("PrecisionType", std::string(precisionType));
    parameters.insert_or_assign("SubNetwork", std::string(mediationAdapterClassName));
    LogEvent("AdRevenue", parameters);
}

// The location is sent as given here, without the run suffix that LogAdRevenue adds.
void AdsTracker::LogPaidAdImpression(const AdValueReport& adValue, std::string_view mediationAdapterClassName,
                                     std::string_view adLocation) {
    using Engine::AppAnalyticsParameter;
    auto role = [](AppAnalyticsParameter parameter) {
        return std::string(Engine::AppAnalyticsParameterName(parameter));
    };
    AppAnalyticsParameters parameters;
    parameters.insert_or_assign(role(AppAnalyticsParameter::AdPlatform), std::string(AdPlatformName));
    parameters.insert_or_assign(role(AppAnalyticsParameter::AdSource), std::string(mediationAdapterClassName));
    parameters.insert_or_assign(role(AppAnalyticsParameter::AdFormat), std::string("Rewarded"));
    parameters.insert_or_assign(role(AppAnalyticsParameter::AdUnitName), std::string(adLocation));
    // The amount goes out twice, as decimal text and as raw micros: 1250000 gives "1.25" here and
    // "1250000" under "valuemicros".
    parameters.insert_or_assign(role(AppAnalyticsParameter::Value), FormatRevenue(adValue.valueMicros));
    parameters.insert_or_assign("valuemicros", std::to_string(adValue.valueMicros));
    parameters.insert_or_assign(role(AppAnalyticsParameter::Currency), adValue.currencyCode);
    parameters.insert_or_assign("precision", std::string(PrecisionName(adValue.precisionType)));
    LogAppAnalyticsEventWhenReady("paid_ad_impression", &parameters);
}

const char* AdsTracker::PrecisionName(int precisionType) {
    switch (precisionType) {
    case 1:
        return "Estimated";
    case 2:
        return "PublisherProvided";
    case 3:
        return "Precise";
    default:
        return "Unknown";
    }
}

void AdsTracker::LogAttributionAdRevenue(const AdValueReport& adValue, std::string_view mediationAdapterClassName,
                                         std::string_view adLocation) {
    (void)adLocation;
    // The amount is narrowed to float and widened again, so it carries single precision: 1230000
    // micros arrives as about 1.23000002, not the exact "1.23" of FormatRevenue.
    AttributionAnalytics::TrackAdRevenue(
        adValue.currencyCode, static_cast<double>(static_cast<float>(static_cast<double>(adValue.valueMicros) / 1e6)),
        std::string(mediationAdapterClassName));
}

void AdsTracker::SubscribeAdImpressionForGameMetrics(std::string_view placementId, std::string_view rewardedAd) {
    GameMetrics::SubscribeAdImpressions(std::string(placementId), std::string(rewardedAd));
}

void AdsTracker::Reflect(Engine::TypeBuilder<AdsTracker>& t) { t.Name("AdsTracker").Implements<IAdAnalytics>(); }

} // namespace Vellgate::Analytics
