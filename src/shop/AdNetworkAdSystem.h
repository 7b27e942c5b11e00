#pragma once
// The ad system over the ad network's rewarded-video SDK.
//
// SetConsent (before the SDK starts): advertiser tracking for the partner
// network (targeted ads and adult), the test devices; for a non-adult the
// child tags by the device locale's country ("xx-US": child-directed
// treatment; another country or none: under the age of consent); the
// maximum content rating by age (adults too) from this platform's table.
// The kill switch of adNetworkSettings keeps the SDK from starting: ads
// stay disabled for this run. The placement id: targeted for an adult who
// allows targeted ads, contextual for an adult who does not, child for
// everyone else; a missing one is logged ("Missing placementId
// (_isUserAdult:{0}, _targetedAdsAllowed:{1})") and nothing loads.
//
// One RewardedAdWrapper is current; a load for another id, or after the
// current one is used or failed, replaces it. Every closed ad starts the
// next load at once. Revenue reports go to the ad analytics.
//
// The test devices and the test placement id come from the development
// settings given (AdNetworkDevelopmentSettings); release builds give none.

#include "engine/platform/RewardedVideo.h"
#include "shop/AdContentRating.h"
#include "shop/AdNetworkDevelopmentSettings.h"
#include "shop/AdSystem.h"
#include "shop/IRewardedAdListener.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::App {
class IDeviceLocaleProvider;
}

namespace Vellgate::Core::Timing {
class IDispatcher;
}

namespace Vellgate::Shop {

class IPartnerNetworkSettings;
class RewardedAdWrapper;

class AdNetworkAdSystem final : public AdSystem, public IRewardedAdListener {
public:
    using DevelopmentSettings = AdNetworkDevelopmentSettings;

    AdNetworkAdSystem(std::shared_ptr<Analytics::IAdAnalytics> adAnalytics,
                      std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                      std::shared_ptr<UI::Core::IUISystem> ui,
                      std::shared_ptr<Core::App::IDeviceLocaleProvider> deviceLocaleProvider,
                      std::shared_ptr<IPartnerNetworkSettings> partnerNetworkSettings,
                      std::shared_ptr<Core::Timing::IDispatcher> mainThreadDispatcher,
                      std::shared_ptr<Engine::RewardedVideo> sdk, RequestBackoff::Clock realtimeSinceStartup = nullptr,
                      DevelopmentSettings development = {});
    ~AdNetworkAdSystem() override;

    const RewardedAdWrapper* adWrapper() const { return _adWrapper.get(); }
    Engine::RewardedVideo& sdk() const { return *_sdk; }

    void OnVideoAdShown(const std::string& placement) override { AdSystem::OnVideoAdShown(placement); }
    void OnVideoAdShowFailure(const std::string& placement) override { AdSystem::OnVideoAdShowFailure(placement); }
    void OnVideoAdAvailable(const std::string& placement) override { AdSystem::OnVideoAdAvailable(placement); }
    void OnVideoAdClosed(const std::string& placement, bool userRewarded) override;
    void OnVideoAdPaid(const std::string& adLocation, int precisionType, std::int64_t value,
                       const std::string& currencyCode, const std::string& mediationAdapterClassName) override;
    void LogPaidAdImpression(const Analytics::AdValueReport& adValue, const std::string& mediationAdapterClassName,
                             const std::string& adLocation) override;

    static void Reflect(Engine::TypeBuilder<AdNetworkAdSystem>& t);

protected:
    ConsentCallOrder consentCallOrder() const override { return ConsentCallOrder::BeforeInit; }
    bool supportsChildren() const override { return true; }
    void InitializingAdSystem(const std::string& userId) override;
    void SetConsent(bool targetedAdsAllowed, bool isUserAdult, int userAge) override;
    std::string GetPlacementId() override;
    std::string GetTestPlacementId() override { return _development.testPlacementId; }
    void LoadVideoAd(const std::string& placementId) override;
    bool IsVideoLoaded(const std::string& placementId) const override;
    void ShowVideoAd(const std::string& adLocation) override;

private:
    void CreateAndLoad(const std::string& placementId);

    std::shared_ptr<Core::App::IDeviceLocaleProvider> _deviceLocaleProvider;
    std::shared_ptr<IPartnerNetworkSettings> _partnerNetworkSettings;
    std::shared_ptr<Core::Timing::IDispatcher> _mainThreadDispatcher;
    std::shared_ptr<Engine::RewardedVideo> _sdk;
    const AdContentRating& _adContentRating;
    std::unique_ptr<RewardedAdWrapper> _adWrapper;
    bool _targetedAdsAllowed = false;
    bool _isUserAdult = false;
    DevelopmentSettings _development;
};

} // namespace Vellgate::Shop
