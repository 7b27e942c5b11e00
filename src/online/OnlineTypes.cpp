#include "online/OnlineTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "online/AccessTokenResult.h"
#include "online/AgeRestrictions.h"
#include "online/AndroidNotificationsPlatform.h"
#include "online/AndroidStoreReviewService.h"
#include "online/CodeRedemptionServer.h"
#include "online/CorvaneClientInfo.h"
#include "online/DebugDateTimeProvider.h"
#include "online/DefaultNotificationsPlatform.h"
#include "online/Error.h"
#include "online/HalvexAuth.h"
#include "online/HalvexAuthState.h"
#include "online/HalvexWebClient.h"
#include "online/IRemoteConfigSdk.h"
#include "online/InAppUpdateBridgeAndroid.h"
#include "online/InAppUpdateBridgeIOS.h"
#include "online/InAppUpdateBridgeUnsupported.h"
#include "online/InAppUpdateService.h"
#include "online/InstallationInfo.h"
#include "online/IosNotificationsPlatform.h"
#include "online/NoAppTrackingTransparency.h"
#include "online/NoReviewService.h"
#include "online/NtpDateTimeProvider.h"
#include "online/OnlineSettings.h"
#include "online/OnlineSettingsMetaData.h"
#include "online/OverrideData.h"
#include "online/PersistentAuthData.h"
#include "online/PromptAppTrackingTransparency.h"
#include "online/ReminderKind.h"
#include "online/RemoteConfigOnlineSettingsOverride.h"
#include "online/ServiceResponse.h"
#include "online/SettingsData.h"
#include "online/TempCode.h"
#include "online/UptimeDateTimeProvider.h"
#include "online/WeightAdjustmentSettings.h"
#include "online/WeightAdjustmentType.h"
#include "online/http/CacheMetaData.h"
#include "online/http/CacheWebClient.h"
#include "online/http/WebCache.h"
#include "online/http/WebClient.h"
#include "persistence/serialization/IJsonSerializer.h"
#include "persistence/serialization/Value.h"
#include "persistence/storage/IStorage.h"

#include <memory>

namespace Vellgate::Online {

void RegisterOnlineTypes(Engine::TypeRegistry& registry) {
    // The settings wrappers are templates: their one instance is named here.
    registry.Register<OnlineSettings<SettingsData>>([](Engine::TypeBuilder<OnlineSettings<SettingsData>>& t) {
        t.Name("OnlineSettings<SettingsData>").Implements<IOnlineSettings<SettingsData>>();
    });
    registry.Register<RemoteConfigOnlineSettingsOverride<SettingsData>>(
        [](Engine::TypeBuilder<RemoteConfigOnlineSettingsOverride<SettingsData>>& t) {
            t.Name("RemoteConfigOnlineSettingsOverride<SettingsData>")
                .Implements<IOnlineSettings<SettingsData>>()
                .Constructor<
                    std::shared_ptr<IOnlineSettings<SettingsData>>, std::shared_ptr<Persistence::Storage::IStorage>,
                    std::shared_ptr<Persistence::Serialization::IJsonSerializer>, std::shared_ptr<IRemoteConfigSdk>>(
                    {"baseSettings", "storage", "jsonSerializer", "sdk"});
        });
    registry.Register<ServiceResponse<SettingsData>>([](Engine::TypeBuilder<ServiceResponse<SettingsData>>& t) {
        t.Name("ServiceResponse<SettingsData>");
        ServiceResponse<SettingsData>::Reflect(t);
    });
    registry.Register<ServiceResponse<Persistence::Serialization::Value>>(
        [](Engine::TypeBuilder<ServiceResponse<Persistence::Serialization::Value>>& t) {
            t.Name("ServiceResponse");
            ServiceResponse<Persistence::Serialization::Value>::Reflect(t);
        });
    registry.Register<ServiceResponse<std::vector<OnlineSettingsSetInfo>>>(
        [](Engine::TypeBuilder<ServiceResponse<std::vector<OnlineSettingsSetInfo>>>& t) {
            t.Name("ServiceResponse<List<OnlineSettingsSetInfo>>");
            ServiceResponse<std::vector<OnlineSettingsSetInfo>>::Reflect(t);
        });
    registry.Register<Error>();
    registry.Register<OnlineSettingsMetaData>();
    registry.Register<OverrideData>();
    registry.Register<Http::CacheMetaData>();
    registry.Register<CorvaneClientInfo>();
    registry.Register<InstallationInfoModel>();
    registry.Register<InstallationInfo>(
        [](Engine::TypeBuilder<InstallationInfo>& t) { t.Name("InstallationInfo").Implements<IInstallationInfo>(); });
    registry.Register<HalvexWebClient>(
        [](Engine::TypeBuilder<HalvexWebClient>& t) { t.Name("HalvexWebClient").Implements<Http::IWebClient>(); });
    registry.Register<Http::CacheWebClient>(
        [](Engine::TypeBuilder<Http::CacheWebClient>& t) { t.Name("CacheWebClient").Implements<Http::IWebClient>(); });
    registry.Register<Http::WebCache>(
        [](Engine::TypeBuilder<Http::WebCache>& t) { t.Name("WebCache").Implements<Http::IWebCache>(); });
    registry.Register<HalvexAuth>();
    registry.Register<HalvexAuthState>([](auto& t) { ReflectHalvexAuthState(t); });
    registry.Register<PersistentAuthData>();
    registry.Register<AccessTokenResult>();
    registry.Register<TempCode>();
    registry.Register<ServiceResponse<AccessTokenResult>>(
        [](Engine::TypeBuilder<ServiceResponse<AccessTokenResult>>& t) {
            t.Name("ServiceResponse<AccessTokenResult>");
            ServiceResponse<AccessTokenResult>::Reflect(t);
        });
    registry.Register<ServiceResponse<TempCode>>([](Engine::TypeBuilder<ServiceResponse<TempCode>>& t) {
        t.Name("ServiceResponse<TempCode>");
        ServiceResponse<TempCode>::Reflect(t);
    });
    registry.Register<Http::WebClient>();
    registry.Register<NtpDateTimeProvider>();
    registry.Register<UptimeDateTimeProvider>();
    registry.Register<UptimeDateTimeProvider::State>();
    registry.Register<DebugDateTimeProvider::State>();
    registry.Register<NoReviewService>();
    registry.Register<AndroidStoreReviewService>();
    registry.Register<InAppUpdateService>();
    registry.Register<InAppUpdateBridgeUnsupported>();
    registry.Register<InAppUpdateBridgeIOS>();
    registry.Register<InAppUpdateBridgeIOS::IosStoreResult>();
    registry.Register<InAppUpdateBridgeIOS::IosStoreResponse>();
    registry.Register<InAppUpdateBridgeAndroid>();
    registry.Register<CodeRedemptionServer>();
    registry.Register<CodePayoutConfirmation>();
    registry.Register<ServiceResponse<std::string>>([](Engine::TypeBuilder<ServiceResponse<std::string>>& t) {
        t.Name("ServiceResponse<String>");
        ServiceResponse<std::string>::Reflect(t);
    });
    registry.Register<WeightAdjustmentType>([](auto& t) { ReflectWeightAdjustmentType(t); });
    registry.Register<WeightAdjustment>();
    registry.Register<WeightAdjustmentSettings>();
    registry.Register<ReminderKind>([](auto& t) { ReflectReminderKind(t); });
    registry.Register<SeasonSettings>();
    registry.Register<TimeSettings>();
    registry.Register<AuthSettings>();
    registry.Register<PromoCodeSettings>();
    registry.Register<SupportUrls>();
    registry.Register<ShopOffers>();
    registry.Register<AdNetworkSettings>();
    registry.Register<AlternateStoreAdSettings>();
    registry.Register<QualitySettingsData>();
    registry.Register<QualityPerformanceBenchmarkSettings>();
    registry.Register<EnergySettings>();
    registry.Register<UserFeedbackSettings>();
    registry.Register<NewUpdateData>();
    registry.Register<NewUpdateSettings>();
    registry.Register<AgeGateSettings>();
    registry.Register<BonusXpWeekendSettings>();
    registry.Register<NotificationSettings>();
    registry.Register<SettingsData>();
    registry.Register<AgeRestrictions::Threshold>();
    registry.Register<AgeRestrictions>();
    registry.Register<DefaultNotificationsPlatform>();
    registry.Register<IosNotificationsPlatform>();
    registry.Register<AndroidNotificationsPlatform>();
    registry.Register<NoAppTrackingTransparency>();
    registry.Register<PromptAppTrackingTransparency>();
}

} // namespace Vellgate::Online
