#include "app/root/CommonServicesBinding.h"

#include "app/root/AppPlatformRemoteConfigSdk.h"
#include "app/root/BindingContext.h"
#include "app/root/StartupSettings.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/injection/Resolver.h"
#include "core/logging/Log.h"
#include "engine/net/Uri.h"
#include "engine/net/WebTransportSettings.h"
#include "engine/platform/DeviceInfo.h"
#include "online/AuthSecretBox.h"
#include "online/BackendHosts.h"
#include "online/CorvaneClientInfo.h"
#include "online/HalvexAuth.h"
#include "online/HalvexWebClient.h"
#include "online/OnlineSettings.h"
#include "online/RemoteConfigOnlineSettingsOverride.h"
#include "online/SettingsData.h"
#include "online/SettingsDefaults.h"
#include "online/http/BsonContentFormatter.h"
#include "online/http/CacheWebClient.h"
#include "online/http/ContentFormatters.h"
#include "online/http/JsonContentFormatter.h"
#include "online/http/WebCache.h"
#include "online/http/WebClient.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/SafeFileSystem.h"

namespace Vellgate::App::Root {

namespace {

using Core::Injection::Resolver;
using Online::IOnlineSettings;
using Online::SettingsData;
using Persistence::Serialization::ISerializer;
using Persistence::Storage::SafeFileSystem;

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CommonServicesBinding");
    return *log;
}

} // namespace

void CommonServicesBinding::BindCommonServices(Resolver& r, const BindingContext& context) {
    const StartupSettings settings = *context.settings;

    // Records made from here on start with these addresses.
    Online::SettingsDefaults::Set({settings.defaultNtpServer, settings.defaultSupportUrl, settings.defaultPrivacyUrl,
                                   settings.defaultAuthUrl, settings.defaultPromoCodeUrl,
                                   settings.defaultPromoCodeHelpUrl, settings.defaultStoreUrl,
                                   settings.defaultVersionLookupUrl});

    // Every exchange of the process shares these limits; the extra authority
    // (a local backend's) adds to the system's, verification stays on.
    Engine::WebTransportSettings transport = Engine::WebTransportSettings::Current();
    transport.extraCaFile = settings.backendCaFile.string();
    transport.connectTimeoutSeconds = settings.webConnectTimeoutSeconds;
    transport.lowSpeedSeconds = settings.webLowSpeedSeconds;
    transport.lowSpeedBytesPerSecond = 1;
    Engine::WebTransportSettings::Set(transport);

    // 1. The root safe file system: IFileSystem and its own type, 2 backups, no salt.
    r.ResultOf(
         [folder = settings.dataFolder.string()] { return std::make_shared<SafeFileSystem>(folder, std::nullopt, 2); })
        .Resolves<Persistence::Storage::IFileSystem>()
        .AndOwnType();
    // 2. The serializer under all its interfaces and its own type; JSON, indented.
    r.ResultOf([] {
         auto serializer = std::make_shared<Persistence::Serialization::Serializer>();
         serializer->serializerFormat = Persistence::Serialization::SerializerFormat::Json;
         serializer->indent = true;
         return serializer;
     })
        .ResolvesOwnType()
        .And<ISerializer>()
        .And<Persistence::Serialization::IJsonSerializer>()
        .And<Persistence::Serialization::IBsonSerializer>();
    // 3. The key-to-file storage over the root file system.
    r.ResultOf([](std::shared_ptr<SafeFileSystem> fileSystem, std::shared_ptr<ISerializer> serializer) {
         return std::make_shared<Persistence::Storage::FileStorage>(fileSystem, serializer);
     }).Resolves<Persistence::Storage::IStorage>();
    // 4. The innermost web client: gzip accepted, the JSON and then the
    // BSON formatter (so BSON is asked first). Bodies come from outside, so
    // the formatters read through a strict serializer of their own.
    r.ResultOf([] {
         auto serializer = std::make_shared<Persistence::Serialization::Serializer>();
         serializer->strict = true;
         auto formatters = std::make_shared<Online::Http::ContentFormatters>();
         formatters->Add(std::make_shared<Online::Http::JsonContentFormatter>(serializer));
         formatters->Add(std::make_shared<Online::Http::BsonContentFormatter>(serializer));
         auto client = std::make_shared<Online::Http::WebClient>();
         client->setDefaultAcceptGzip(true);
         client->setContentFormatters(formatters);
         return client;
     })
        .Resolves<Online::Http::IWebClient>()
        .AndOwnType();
    // 5.-6. The web cache over "webcache" of the cache folder (no salt, no
    // backups, kept private to the user), pruned once when made, and the
    // caching client over the innermost one.
    r.ResultOf([folder = settings.cacheFolder](std::shared_ptr<ISerializer> serializer) {
         auto fileSystem = std::make_shared<SafeFileSystem>(folder.string(), std::nullopt, 0);
         auto cache = std::make_shared<Online::Http::WebCache>(fileSystem->Subdirectory("webcache"),
                                                               std::move(serializer), folder / "webcache");
         cache->Clear(Online::Http::ClearCacheFlags::Expired | Online::Http::ClearCacheFlags::Old, 2419200.0);
         return cache;
     }).ResolvesOwnType();
    r.ResultOf([](std::shared_ptr<Online::Http::WebClient> inner, std::shared_ptr<Online::Http::WebCache> cache) {
         return std::make_shared<Online::Http::CacheWebClient>(std::move(inner), std::move(cache));
     }).ResolvesOwnType();
    // 7.-8. The client information and the backend client over the cache.
    r.ResultOf([version = settings.applicationVersion](std::shared_ptr<Core::App::IDeviceLocaleProvider> locale) {
         return std::make_shared<Online::CorvaneClientInfo>(*locale, Engine::DeviceInfo::FromSystem(), version);
     }).Resolves<Online::IHalvexClientInfo>();
    r.ResultOf([suffix = settings.backendDomainSuffix](std::shared_ptr<Online::Http::CacheWebClient> inner,
                                                       std::shared_ptr<Online::IHalvexClientInfo> info) {
         return std::make_shared<Online::HalvexWebClient>(std::move(inner), std::move(info), suffix);
     }).ResolvesOwnType();
    // 9.-10. What the remote-configuration layer asks of the platform SDK.
    r.ResultOf([] { return std::make_shared<AppPlatformRemoteConfigSdk>(); }).Resolves<Online::IRemoteConfigSdk>();
    // 11. The account service, its address read from the settings when made.
    //   Its record lives in a file of its own, readable by the user alone,
    //   with the secrets sealed under this installation's key.
    r.ResultOf([hosts = Online::BackendHosts(settings.backendHosts), fallback = settings.defaultAuthUrl,
                folder = settings.dataFolder](
                   std::shared_ptr<IOnlineSettings<SettingsData>> online, std::shared_ptr<SafeFileSystem> fileSystem,
                   std::shared_ptr<ISerializer> serializer, std::shared_ptr<Online::HalvexWebClient> client) {
         const auto& auth = online->data().authSettings;
         std::string address = auth ? hosts.CredentialAddress(auth->url, fallback, "account", ClassLog()) : fallback;
         auto storage =
             std::make_shared<Persistence::Storage::FileStorage>(fileSystem->WithPrivateFiles(), std::move(serializer));
         auto secrets = std::make_shared<Online::AuthSecretBox>(folder / ".halvexauth.key");
         return std::make_shared<Online::HalvexAuth>(Engine::Uri(address), std::move(storage), std::move(client),
                                                     std::move(secrets));
     })
        .Resolves<Online::IHalvexAuth>()
        .AndOwnType();
    // 12. The plain online settings, seen only by the remote-configuration
    // layer; their cache files live in the data folder without backups.
    //   A body it refuses is dropped from the web cache under its client.
    r.ResultOf([address = settings.onlineSettingsBaseUrl](
                   std::shared_ptr<Online::HalvexWebClient> client, std::shared_ptr<ISerializer> serializer,
                   std::shared_ptr<SafeFileSystem> fileSystem, std::shared_ptr<Online::Http::WebCache> cache) {
         return std::make_shared<Online::OnlineSettings<SettingsData>>(Engine::Uri(address), std::move(client),
                                                                       std::move(serializer),
                                                                       fileSystem->WithBackups(0), std::move(cache));
     })
        .WhenInjectedInto<Online::RemoteConfigOnlineSettingsOverride<SettingsData>>()
        .Resolves<IOnlineSettings<SettingsData>>();
    // 13. The remote-configuration layer, what every other consumer sees; its
    // record is stored through a storage over the same file system.
    r.InstanceOf<Online::RemoteConfigOnlineSettingsOverride<SettingsData>>()
        .WithParameter("storage")
        .From([](std::shared_ptr<SafeFileSystem> fileSystem, std::shared_ptr<ISerializer> serializer) {
            return std::static_pointer_cast<Persistence::Storage::IStorage>(
                std::make_shared<Persistence::Storage::FileStorage>(fileSystem->WithBackups(0), std::move(serializer)));
        })
        .Resolves<IOnlineSettings<SettingsData>>();
}

} // namespace Vellgate::App::Root
