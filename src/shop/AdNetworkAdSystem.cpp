/*
 * Serves rewarded videos through the ad SDK, holding one ad wrapper at a time. SetConsent stores
 * the user's age group and targeting choice, which later pick the placement id and are applied to
 * the SDK's requests. Loading and showing do nothing until the SDK's start has completed. A closed
 * ad is replaced at once by a new one for the same placement, and paid-ad reports are passed on to
 * analytics.
 */
#include "shop/AdNetworkAdSystem.h"

#include "core/app/IDeviceLocaleProvider.h"
#include "core/logging/Log.h"
#include "core/timing/IDispatcher.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "shop/IPartnerNetworkSettings.h"
#include "shop/RewardedAdWrapper.h"
#include "ui/core/IUISystem.h"

#include <array>
#include <cctype>

namespace Vellgate::Shop {

namespace {

// Indexed by the SDK's precision number, so the order of the names must not change.
constexpr std::array<const char*, 4> PrecisionNames{"Unknown", "Estimated", "PublisherProvided", "Precise"};

const char* Flag(bool value) { return value ? "True" : "False"; }

} // namespace

AdNetworkAdSystem::AdNetworkAdSystem(std::shared_ptr<Analytics::IAdAnalytics> adAnalytics,
                                     std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                                     std::shared_ptr<UI::Core::IUISystem> ui,
                                     std::shared_ptr<Core::App::IDeviceLocaleProvider> deviceLocaleProvider,
                                     std::shared_ptr<IPartnerNetworkSettings> partnerNetworkSettings,
                                     std::shared_ptr<Core::Timing::IDispatcher> mainThreadDispatcher,
                                     std::shared_ptr<Engine::RewardedVideo> sdk,
                                     RequestBackoff::Clock realtimeSinceStartup, DevelopmentSettings development)
    : AdSystem(std::move(adAnalytics), std::move(onlineSettings), std::move(ui), "AdNetworkAdSystem",
               std::move(realtimeSinceStartup)),
      _deviceLocaleProvider(std::move(deviceLocaleProvider)),
      _partnerNetworkSettings(std::move(partnerNetworkSettings)),
      _mainThreadDispatcher(std::move(mainThreadDispatcher)), _sdk(std::move(sdk)),
      _adContentRating(AdContentRating::ForThisPlatform()), _development(std::move(development)) {}

// Defined here, where RewardedAdWrapper is a complete type, because destroying the owned
// _adWrapper needs its full definition.
AdNetworkAdSystem::~AdNetworkAdSystem() = default;

// The stored flags are read by later calls to GetPlacementId and CreateAndLoad; an ad already
// loaded is not replaced here. The partner network may track only when targeting is allowed and
// the user is an adult.
void AdNetworkAdSystem::SetConsent(bool targetedAdsAllowed, bool isUserAdult, int userAge) {
    _isUserAdult = isUserAdult;
    _targetedAdsAllowed = targetedAdsAllowed;
    _partnerNetworkSettings->SetAdvertiserTrackingEnabled(targetedAdsAllowed && isUserAdult);
    for (const auto& device : _development.testDeviceIds)
        _partnerNetworkSettings->AddTestDevice(device);

    Engine::RewardedVideo::RequestConfiguration configuration;
    // A minor gets exactly one of two tags, chosen by the part of the locale after the first dash,
    // cut at any second dash and lowercased. "en-US" gives "us" and the child-directed tag;
    // "de-DE" gives the under-age-of-consent tag. A locale without a dash, such as "en", or no
    // locale provider also gives the under-age tag. For adults neither tag is touched.
    if (!isUserAdult) {
        const std::string locale = _deviceLocaleProvider ? _deviceLocaleProvider->GetLocale() : std::string();
        const auto dash = locale.find('-');
        std::string country = dash == std::string::npos ? std::string() : locale.substr(dash + 1);
        if (const auto next = country.find('-'); next != std::string::npos) country.resize(next);
        for (char& c : country)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (dash == std::string::npos) configuration.tagForUnderAgeOfConsent = true;
        else if (country == "us") configuration.tagForChildDirectedTreatment = true;
        else configuration.tagForUnderAgeOfConsent = true;
    }
    // Set for adults as well, since the rating follows the age and not the adult flag.
    configuration.maxAdContentRating = std::string(_adContentRating.Get(userAge));
    configuration.testDeviceIds = _development.testDeviceIds;
    _sdk->SetRequestConfiguration(std::move(configuration));
}

void AdNetworkAdSystem::InitializingAdSystem(const std::string& userId) {
    (void)userId;
    const auto& settings = onlineSettings().data().adNetworkSettings;
    // With the kill switch on, the SDK is never started from here, so this method never marks the
    // system initialised. Absent settings do not count as a kill switch, and the start goes ahead.
    if (settings && settings->killSwitch) return;
    // The completion may come on an SDK thread: the flag is atomic and the
    // initialisation routine reads it once a frame.
    _sdk->Start([this](const std::map<std::string, std::string>& adapterStatus) {
        (void)adapterStatus;
        setInitialized(true);
    });
}

// For a minor the child placement is used whatever the targeting flag says. Absent settings, an
// unset id and an empty id all end the same way: the error is logged with both flags and an empty
// string is returned.
std::string AdNetworkAdSystem::GetPlacementId() {
    std::optional<std::string> id;
    if (const auto& settings = onlineSettings().data().adNetworkSettings) {
        if (_isUserAdult) id = _targetedAdsAllowed ? settings->placementIdTargeted : settings->placementIdContextual;
        else id = settings->placementIdChild;
    }
    if (!id || id->empty()) {
        log().Error(std::string("Missing placementId (_isUserAdult:") + Flag(_isUserAdult) +
                    ", _targetedAdsAllowed:" + Flag(_targetedAdsAllowed) + ")");
        return {};
    }
    return *id;
}

// A wrapper that is loading or ready for the same placement is kept, so repeated calls do not
// throw away a usable ad. One in another state, or for another placement, is replaced.
void AdNetworkAdSystem::LoadVideoAd(const std::string& placementId) {
    if (!initialized()) return;
    if (_adWrapper && _adWrapper->placementId() == placementId &&
        (_adWrapper->state() == RewardedAdWrapper::State::Loading ||
         _adWrapper->state() == RewardedAdWrapper::State::Ready))
        return;
    CreateAndLoad(placementId);
}

void AdNetworkAdSystem::CreateAndLoad(const std::string& placementId) {
    // The old wrapper is disposed before its successor is created, so two are never live together.
    // The new one gets the targeting flag as it stands now.
    if (_adWrapper) _adWrapper->Dispose();
    _adWrapper = std::make_unique<RewardedAdWrapper>(*this, placementId, _targetedAdsAllowed, adAnalytics(),
                                                     *_mainThreadDispatcher, *_sdk);
    _adWrapper->LoadAd();
}

// An ad of another placement (loaded before a consent changed) is not
// this placement's video.
bool AdNetworkAdSystem::IsVideoLoaded(const std::string& placementId) const {
    return _adWrapper && _adWrapper->placementId() == placementId && _adWrapper->IsLoaded();
}

void AdNetworkAdSystem::ShowVideoAd(const std::string& adLocation) {
    if (initialized() && _adWrapper) _adWrapper->Show(adLocation);
}

void AdNetworkAdSystem::OnVideoAdClosed(const std::string& placement, bool userRewarded) {
    // The base class handles the close first, while the closed wrapper still exists; CreateAndLoad
    // then replaces that wrapper.
    AdSystem::OnVideoAdClosed(placement, userRewarded);
    // The next ad loads at once, outside the back-off. The closed wrapper
    // is disposed, so a second close it reports is never heard.
    CreateAndLoad(placement);
}

void AdNetworkAdSystem::OnVideoAdPaid(const std::string& adLocation, int precisionType, std::int64_t value,
                                      const std::string& currencyCode, const std::string& mediationAdapterClassName) {
    // Checked before indexing, because the number comes from outside: 3 gives "Precise", while -1
    // or 4 is logged as "Unknown".
    const bool known = precisionType >= 0 && precisionType < int(PrecisionNames.size());
    adAnalytics().LogAdRevenue(adLocation, known ? PrecisionNames[std::size_t(precisionType)] : "Unknown", value,
                               currencyCode, mediationAdapterClassName);
}

void AdNetworkAdSystem::LogPaidAdImpression(const Analytics::AdValueReport& adValue,
                                            const std::string& mediationAdapterClassName,
                                            const std::string& adLocation) {
    // One paid impression is reported twice, once as an impression and once as attribution
    // revenue, with the same values in both.
    adAnalytics().LogPaidAdImpression(adValue, mediationAdapterClassName, adLocation);
    adAnalytics().LogAttributionAdRevenue(adValue, mediationAdapterClassName, adLocation);
}

void AdNetworkAdSystem::Reflect(Engine::TypeBuilder<AdNetworkAdSystem>& t) {
    t.Name("AdNetworkAdSystem").Implements<IAdSystem>();
}

} // namespace Vellgate::Shop
