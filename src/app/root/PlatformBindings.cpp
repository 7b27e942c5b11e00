#include "app/root/PlatformBindings.h"

#include "analytics/IAdAnalytics.h"
#include "analytics/ISingleRunAnalytics.h"
#include "app/build/BuildInformation.h"
#include "app/build/DefaultSignatureProvider.h"
#include "app/device/DeviceUtilitySimulated.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/Service.h"
#include "app/root/StartupSettings.h"
#include "app/root/StorePlatform.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/app/ApplicationState.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/IDeviceUtility.h"
#include "core/injection/Resolver.h"
#include "core/timing/IDispatcher.h"
#include "core/timing/IUpdate.h"
#include "core/timing/StaticUpdater.h"
#include "economy/WeightAdjustmentService.h"
#include "engine/net/WebStoreTransport.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/InLevelAds.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UrlOpener.h"
#include "online/DefaultNotificationsPlatform.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/NoAppTrackingTransparency.h"
#include "online/NoReviewService.h"
#include "online/NtpDateTimeProvider.h"
#include "online/SettingsData.h"
#include "online/UptimeDateTimeProvider.h"
#include "online/services/ReviewAppService.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/DeviceDataMigration1.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/UserDataMigration1.h"
#include "persistence/save/UserDataMigration2.h"
#include "persistence/save/UserDataMigration3.h"
#include "persistence/save/UserDataMigration4.h"
#include "persistence/save/UserDataMigration5.h"
#include "persistence/save/UserDataMigration6.h"
#include "persistence/storage/IStorage.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/level/AdSpace.h"
#include "shop/AdNetworkAdSystem.h"
#include "shop/PartnerNetworkSettingsUnsupported.h"
#include "shop/SimulatedAdSystem.h"
#include "ui/core/IUISystem.h"

#include <vector>

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using Online::IOnlineSettings;
using Online::SettingsData;

namespace {

// A web transport whose answers are taken once a frame by the central
// updater, on the main thread.
struct PolledTransport final : Core::Timing::IUpdate {
    PolledTransport(std::string baseUrl, std::string route) : transport(std::move(baseUrl), std::move(route)) {
        Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
    }
    void DoUpdate(float deltaTime) override {
        (void)deltaTime;
        transport.Poll();
    }
    Engine::WebStoreTransport transport;
};

} // namespace

void PlatformBindings::BindPlatformSpecificServices(Resolver& r) {
    // The desktop build is the "any other platform" branch. Notifications,
    // the in-app update bridge and the partner-network settings arrive with
    // the app services (their unsupported forms bind here then).
    // The device locale is the process's (LC_ALL, LC_MESSAGES or LANG).
    // Uptime and boot id come from the bound device clock and the kernel.
    // The clipboard records into a journal of its own, which lives exactly
    // as long as it; the device utility's clipboard writes go to it.
    r.ResultOf([] {
         auto journal = std::make_shared<Engine::PlatformJournal>();
         return std::shared_ptr<Engine::Clipboard>(new Engine::Clipboard(*journal),
                                                   [journal](Engine::Clipboard* clipboard) { delete clipboard; });
     }).ResolvesOwnType();
    r.ResultOf([](std::shared_ptr<Engine::IClock> clock, std::shared_ptr<Engine::Clipboard> clipboard) {
         return std::make_shared<Device::DeviceUtilitySimulated>(
             Engine::DeviceInfo::FromSystem().culture,
             [clipboard](const std::string& text) { clipboard->setText(text); }, std::move(clock),
             Device::DeviceUtilitySimulated::ReadBootId());
     }).Resolves<Core::App::IDeviceUtility>();
    r.ResultOf([] {
         return std::make_shared<Build::DefaultSignatureProvider>();
     }).Resolves<Build::ISignatureProvider>();
    // Outside the two phone platforms no notification is scheduled and no
    // tracking prompt exists.
    r.InstanceOf<Online::DefaultNotificationsPlatform>().Resolves<Online::IGameNotificationsPlatform>();
    r.InstanceOf<Online::NoAppTrackingTransparency>().Resolves<Online::IAppTrackingTransparency>();
}

void PlatformBindings::BindMigrations(Resolver& r) {
    using namespace Persistence::Save;
    DataMigrationsFactory migrations = [] {
        return std::make_shared<DataMigrations>(std::vector<std::shared_ptr<IDataMigration>>{
            std::make_shared<UserDataMigration1>(), std::make_shared<DeviceDataMigration1>(),
            std::make_shared<UserDataMigration2>(), std::make_shared<UserDataMigration3>(),
            std::make_shared<UserDataMigration4>(), std::make_shared<UserDataMigration5>(),
            std::make_shared<UserDataMigration6>()});
    };
    r.Constant<DataMigrationsFactory>(std::move(migrations)).ResolvesOwnType();
}

void PlatformBindings::BindDateTimeProvider(Resolver& r, const StartupSettings& settings) {
    // The device's wall clock and uptime: the machine's, or the one a test
    // or tool hands in to move it.
    std::shared_ptr<Engine::IClock> deviceClock =
        settings.deviceClock ? settings.deviceClock : std::make_shared<Engine::MachineClock>();
    r.Constant<Engine::IClock>(deviceClock).Resolves<Engine::IClock>();
    // The game's one worker pool: the network clock's exchanges run on it.
    r.Constant<Engine::IExecutor>(std::make_shared<Engine::TaskPool>(1)).Resolves<Engine::IExecutor>();
    const std::uint16_t ntpPort = settings.ntpPort;
    const bool offline = settings.offline;
    const std::function<double()> realtime = settings.realtimeSinceStartup;
    r.InstanceOf<Online::NtpDateTimeProvider>()
        .Initialized(false)
        .ByInvoking([ntpPort, realtime, offline](Online::NtpDateTimeProvider& ntp,
                                                 std::shared_ptr<IOnlineSettings<SettingsData>> settings) {
            ntp.setPort(ntpPort);
            if (realtime) ntp.setRealtimeSource(realtime);
            // Offline: no servers, so every synchronisation ends at once.
            if (!offline) ntp.SetServerList(settings->data().timeSettings.ntpServers);
        })
        .ResolvesOwnType();
    r.ResultOf([realtime, offline](std::shared_ptr<Persistence::Storage::IStorage> storage,
                                   std::shared_ptr<Core::App::IDeviceUtility> deviceUtility,
                                   std::shared_ptr<Online::NtpDateTimeProvider> ntp,
                                   std::shared_ptr<Engine::IClock> clock,
                                   std::shared_ptr<IOnlineSettings<SettingsData>> settings) {
         Online::NtpDateTimeProvider* network = ntp.get();
         auto trusted = std::make_shared<Online::UptimeDateTimeProvider>(std::move(storage), std::move(deviceUtility),
                                                                         std::move(ntp), std::move(clock), realtime);
         (void)trusted->SynchronizeAsync();
         // All three live as long as the container; raw pointers keep the
         // handlers from owning what owns them.
         Online::UptimeDateTimeProvider* target = trusted.get();
         trusted->KeepSubscription(
             Core::App::ApplicationState::resumed().Subscribe([target] { (void)target->SynchronizeAsync(); }));
         if (offline) return trusted;
         // A download's servers replace the list. While the clock is not
         // synchronised a changed list is a new chance: the synchronisation
         // running asks it after its own list, else one starts, so a first
         // start does not stay on the device clock until the next resume.
         IOnlineSettings<SettingsData>* source = settings.get();
         trusted->KeepSubscription(settings->downloaded().Subscribe([network, target, source] {
             const std::vector<std::string>& servers = source->data().timeSettings.ntpServers;
             if (servers == network->serverList()) return;
             network->SetServerList(servers);
             if (!target->isSynchronized()) (void)target->SynchronizeAsync();
         }));
         return trusted;
     })
        .Resolves<Online::IDateTimeProvider>()
        .And<Online::ISynchronizedDateTimeProvider>();
}

void PlatformBindings::BindAdSystem(Resolver& r, const StartupSettings& settings) {
    // The ad network's stand-in records into a journal and answers from a
    // script of its own (tests reach both through it); its events arrive on
    // the game's worker pool (or the executor the settings name), as a
    // device's SDK raises them off the main thread. With an ad address
    // (a test backend's ad responder) what the script leaves open is asked
    // there, the answers taken once a frame on the main thread; without one
    // nothing fills.
    const std::shared_ptr<Engine::IExecutor> eventExecutor = settings.rewardedVideoExecutor;
    const std::string adsUrl = settings.adsUrl;
    r.ResultOf([eventExecutor, adsUrl](std::shared_ptr<Engine::IExecutor> pool) {
         std::shared_ptr<Engine::IExecutor> executor = eventExecutor ? eventExecutor : std::move(pool);
         auto journal = std::make_shared<Engine::PlatformJournal>();
         auto script = std::make_shared<Engine::PlatformScript>();
         std::shared_ptr<PolledTransport> transport;
         if (!adsUrl.empty()) transport = std::make_shared<PolledTransport>(adsUrl, "ads/v1/");
         auto* sdk = new Engine::RewardedVideo(*journal, *script, *executor);
         sdk->SetTransport(transport ? &transport->transport : nullptr);
         return std::shared_ptr<Engine::RewardedVideo>(
             sdk, [journal, script, executor, transport](Engine::RewardedVideo* video) { delete video; });
     }).ResolvesOwnType();
    r.InstanceOf<Shop::PartnerNetworkSettingsUnsupported>().Resolves<Shop::IPartnerNetworkSettings>();
    // A developer's machine may try every video offer without a network;
    // a shipped build never binds it (main refuses the switch there).
    if (settings.simulatedAds && BindingCatalogue::InstallsDebugTools()) {
        r.ResultOf([](std::shared_ptr<UI::Core::IUISystem> ui) {
             return std::make_shared<Shop::SimulatedAdSystem>(std::move(ui));
         }).Resolves<Shop::IAdSystem>();
        return;
    }
    const std::function<double()> realtime = settings.realtimeSinceStartup;
    r.ResultOf(
         [realtime](std::shared_ptr<Analytics::IAdAnalytics> analytics,
                    std::shared_ptr<IOnlineSettings<SettingsData>> onlineSettings,
                    std::shared_ptr<UI::Core::IUISystem> ui, std::shared_ptr<Core::App::IDeviceLocaleProvider> locale,
                    std::shared_ptr<Shop::IPartnerNetworkSettings> partner,
                    std::shared_ptr<Core::Timing::IDispatcher> dispatcher, std::shared_ptr<Engine::RewardedVideo> sdk) {
             // The developers' test devices and placement, in development builds only.
             return std::make_shared<Shop::AdNetworkAdSystem>(
                 std::move(analytics), std::move(onlineSettings), std::move(ui), std::move(locale), std::move(partner),
                 std::move(dispatcher), std::move(sdk), realtime,
                 Shop::AdNetworkDevelopmentSettings::ForBuild(Build::BuildInformation::isDevelopmentBuildType()));
         })
        .Resolves<Shop::IAdSystem>()
        .And<Shop::AdNetworkAdSystem>();
}

void PlatformBindings::BindInLevelAds(Resolver& r, const StartupSettings& settings) {
    r.ResultOf([] {
         struct Platform {
             Engine::PlatformJournal journal;
             Engine::PlatformScript script;
             Engine::InLevelAds ads{journal, script};
         };
         auto platform = std::make_shared<Platform>();
         return std::shared_ptr<Engine::InLevelAds>(platform, &platform->ads);
     }).ResolvesOwnType();
    // Looked up when a billboard is made, spawned or leaves: the game
    // controller comes after the level's pools.
    Run::Level::AdSpace::InitializeType(
        {[]() -> std::shared_ptr<IOnlineSettings<SettingsData>> {
             return Service::Get<IOnlineSettings<SettingsData>>();
         },
         []() -> Analytics::ISingleRunAnalytics* {
             Run::IRunData* run = Service::Get<Run::IGameController>()->runData();
             return run ? &run->singleRunAnalytics() : nullptr;
         },
         []() -> Engine::InLevelAds* { return Service::Get<Engine::InLevelAds>().get(); },
         settings.realtimeSinceStartup});
}

void PlatformBindings::BindReviewService(Resolver& r) {
    // This build has no store, like the editor: every due prompt completes
    // at once and counts.
    r.InstanceOf<Online::NoReviewService>().Resolves<Online::IReviewService>();
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Online::IReviewService> review,
                  std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Online::IDateTimeProvider> clock) {
         return std::make_shared<Online::ReviewAppService>(
             std::move(save), std::move(review), payload ? payload->hideoutUnlockKey : nullptr, std::move(clock));
     }).Resolves<Online::IReviewAppService>();
}

void PlatformBindings::BindWeightAdjustmentService(Resolver& r) {
    // Rebuilt from scratch on resolve and after every download, so an entry
    // a download no longer holds is gone; the ad-space section goes last and
    // wins for the same domain and name.
    r.InstanceOf<Economy::WeightAdjustmentService>()
        .Initialized(false)
        .ByInvoking(
            [](Economy::WeightAdjustmentService& service, std::shared_ptr<IOnlineSettings<SettingsData>> settings) {
                // Both live as long as the container; a raw pointer keeps the
                // settings' own event from owning the settings.
                IOnlineSettings<SettingsData>* source = settings.get();
                service.RefillOn(settings->downloaded(), [source](Economy::WeightAdjustmentService& s) {
                    const SettingsData& data = source->data();
                    s.Clear();
                    if (data.weightAdjustmentSettings)
                        s.AddWeightAdjustments(&data.weightAdjustmentSettings->adjustments);
                    if (data.adSpaceWeightAdjustments) s.AddWeightAdjustments(&*data.adSpaceWeightAdjustments);
                });
            })
        .Resolves<Economy::IWeightAdjustmentService>();
}

void PlatformBindings::BindUrlOpener(Resolver& r, const StartupSettings& settings) {
    const auto mode =
        settings.openUrlsInBrowser ? Engine::UrlOpener::Mode::Launch : Engine::UrlOpener::Mode::RecordOnly;
    r.ResultOf([mode] {
         // The opener records into the journal it refers to, so the journal
         // lives exactly as long as the opener.
         auto journal = std::make_shared<Engine::PlatformJournal>();
         return std::shared_ptr<Engine::UrlOpener>(new Engine::UrlOpener(*journal, mode),
                                                   [journal](Engine::UrlOpener* opener) { delete opener; });
     }).ResolvesOwnType();
}

void PlatformBindings::BindStore(Resolver& r, const StartupSettings& settings) {
    r.ResultOf([settings] { return std::make_shared<StorePlatform>(settings); }).ResolvesOwnType();
}

} // namespace Vellgate::App::Root
