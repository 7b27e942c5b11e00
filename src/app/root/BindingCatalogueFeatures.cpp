#include "analytics/EventSdkAnalytics.h"
#include "analytics/IAgeGateAnalytics.h"
#include "analytics/IAnalyticsInitializer.h"
#include "analytics/IBenchmarkAnalytics.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/IMissionAnalytics.h"
#include "analytics/IPerformanceAnalytics.h"
#include "analytics/IPlayersJourneyAnalytics.h"
#include "analytics/IPromoCodeAnalytics.h"
#include "analytics/ISeasonPassAnalytics.h"
#include "analytics/ISinglePlayerLeaderboardAnalytics.h"
#include "analytics/IVaultAnalytics.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "app/audio/IAudioSystem.h"
#include "app/build/BuildInformation.h"
#include "app/build/ILoadingStats.h"
#include "app/device/CustomQualitySettingsData.h"
#include "app/device/DiagnosticsFacts.h"
#include "app/device/IPerformanceHelper.h"
#include "app/device/IRunSignals.h"
#include "app/device/OnlineQualitySettings.h"
#include "app/device/QualityPerformanceService.h"
#include "app/device/QualityService.h"
#include "app/device/SafeAreaHelper.h"
#include "app/device/SavedQualityPreferences.h"
#include "app/device/SettingsServices.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/root/CrewTexts.h"
#include "app/root/StartupSettings.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "app/states/AppState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/injection/Resolver.h"
#include "core/logging/Log.h"
#include "core/states/IStateMachine.h"
#include "core/util/AssetFolder.h"
#include "crew/BonusEffectService.h"
#include "crew/CharacterAssigneeCriteria.h"
#include "crew/CharacterAssignmentReselection.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharactersSkinData.h"
#include "crew/CharactersSkinService.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/IRobotService.h"
#include "crew/IScoreMultiplierTokens.h"
#include "crew/ISkinAnalytics.h"
#include "crew/ITalentAnalytics.h"
#include "crew/TalentData.h"
#include "crew/TalentService.h"
#include "crew/robots/RobotModel.h"
#include "crew/robots/RobotParameterStore.h"
#include "debug/BenchmarkUploadSettings.h"
#include "debug/FpsBenchmarkManager.h"
#include "debug/FpsTracker.h"
#include "debug/IDiagnosticsFacts.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "economy/CurrencyKinds.h"
#include "economy/CurrencyParameters.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/DailyGoalsService.h"
#include "economy/EnergyData.h"
#include "economy/EnergyService.h"
#include "economy/IEnergyService.h"
#include "economy/Loot.h"
#include "economy/LootParameterLookup.h"
#include "economy/MicroMissionParameters.h"
#include "economy/MicroMissions.h"
#include "economy/PlayerCurrencySnapshotAnalyticsData.h"
#include "economy/PurchaseData.h"
#include "economy/PurchaseHandler.h"
#include "economy/TimedAbstractMicroMission.h"
#include "economy/UnlockAsset.h"
#include "economy/ValueConversions.h"
#include "economy/Wallet.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/ConditionWatcher.h"
#include "economy/conditions/ICondition.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWallet.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/net/Uri.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/IClock.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Handle.h"
#include "hideout/IAssignmentsSave.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/IHideoutRoomSaveData.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomService.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/CompatibilityMissionGenerator.h"
#include "hideout/missions/HideoutMissionProvider.h"
#include "hideout/missions/IMissionGenerator.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "hideout/services/ResearchRoomRewards.h"
#include "hideout/services/WorkshopRoomRewards.h"
#include "hideout/upgrades/IUpgradeAnalytics.h"
#include "hideout/upgrades/IUpgradeInventory.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/upgrades/IVaultRoom.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/vaults/VaultParameterStore.h"
#include "hideout/vaults/VaultService.h"
#include "interactables/InfinitePowerupService.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupOrigin.h"
#include "interactables/PowerupReferences.h"
#include "interactables/ShieldPowerup.h"
#include "level/IMilestoneManager.h"
#include "level/LoadedCityProvider.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/services/progression/DailySurpriseData.h"
#include "liveops/services/progression/DailySurpriseService.h"
#include "liveops/services/progression/PiggyBankData.h"
#include "liveops/services/progression/PiggyBankService.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "liveops/services/progression/SeasonPassService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardService.h"
#include "localization/IStrings.h"
#include "localization/LocalizationData.h"
#include "localization/Strings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/BackendHosts.h"
#include "online/CodeRedemptionServer.h"
#include "online/HalvexWebClient.h"
#include "online/IAppTrackingTransparency.h"
#include "online/IDateTimeProvider.h"
#include "online/IHalvexAuth.h"
#include "online/IHalvexClientInfo.h"
#include "online/IInstallationInfo.h"
#include "online/IOnlineSettings.h"
#include "online/IReviewAppService.h"
#include "online/SettingsData.h"
#include "online/services/AgeGateManager.h"
#include "online/services/IUserFeedbackPopup.h"
#include "online/services/NewUpdateService.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/PromoCodeService.h"
#include "online/services/UserFeedbackService.h"
#include "persistence/save/ChangeableActiveInfinitePowerupData.h"
#include "persistence/save/ChangeableCharacterSaveData.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ChangeableTalentData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/SaveGame.h"
#include "persistence/serialization/ISerializer.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/SafeFileSystem.h"
#include "rendering/CustomCullingLayers.h"
#include "run/IGameController.h"
#include "run/InRunStateNormal.h"
#include "run/MultiplierParameters.h"
#include "run/MultiplierService.h"
#include "run/input/IInputSimulation.h"
#include "run/milestones/MilestoneData.h"
#include "run/milestones/MilestoneManager.h"
#include "shop/ATTScreen.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LowMemoryTrigger.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/BreadcrumbData.h"
#include "ui/menu/BreadcrumbSystem.h"
#include "ui/menu/DebugSlideIn.h"
#include "ui/menu/RobotAddedSlideIn.h"
#include "ui/menu/SlideInRegistry.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Bindings;

namespace {
// The benchmark row's per-install alias is made from the analytics user id
// the save already holds; reading it changes nothing.
class SavedInstallId final : public Online::IInstallationInfo {
public:
    explicit SavedInstallId(std::shared_ptr<Persistence::Save::ISaveGame> save) : _save(std::move(save)) {}
    std::string id() override { return _save->user().analyticsUserId(); }

private:
    std::shared_ptr<Persistence::Save::ISaveGame> _save;
};

constexpr const char* DailyGoalsFolder = "Economy/DailyGoals/Goals";
constexpr const char* OnboardingFolder = "Onboarding";

// A room over its payload data; without any, over data of one free level
// (kept with the room), so a payload that names none still starts.
template <class TRoom, class TData, class... TExtra>
std::shared_ptr<TRoom> MakeRoom(std::shared_ptr<Hideout::RoomService> rooms, TData* data, TExtra... extra) {
    if (data) return std::make_shared<TRoom>(std::move(rooms), data, std::move(extra)...);
    auto fallback = std::make_shared<TData>();
    fallback->_upgrades.resize(1);
    return std::shared_ptr<TRoom>(new TRoom(std::move(rooms), fallback.get(), std::move(extra)...),
                                  [fallback](TRoom* room) { delete room; });
}

const Core::Logging::Log& FeaturesLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("BindingCatalogueFeatures");
    return *log;
}
} // namespace

// Economy, crew, rooms and features.
void BindingCatalogue::BindFeatures(Resolver& r, const BindingContext& context) {
    // 155. factory -> PurchaseData: payload purchaseData.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return Unowned(payload->purchaseData);
     }).ResolvesOwnType();
    // 156. UpgradeHandler -> own type: the tier lists of the payload's purchase data (after the purchase
    //   handler, which cleans the inventory up first), over the save's inventory; the upgrades report to the
    //   upgrade analytics. The inventory's debug reset grants the first tiers again through it.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         Economy::PurchaseData* purchases = payload->purchaseData;
         if (purchases && r.HasBinding<Economy::PurchaseHandler>()) (void)r.Get<Economy::PurchaseHandler>();
         auto save = r.HasBinding<Persistence::Save::ISaveGame>() ? r.Get<Persistence::Save::ISaveGame>() : nullptr;
         std::shared_ptr<Hideout::Upgrades::IUpgradeInventory> inventory;
         if (save) inventory = std::shared_ptr<Hideout::Upgrades::IUpgradeInventory>(save, &save->inventory());
         auto analytics = r.HasBinding<Hideout::Upgrades::IUpgradeAnalytics>()
                              ? r.Get<Hideout::Upgrades::IUpgradeAnalytics>()
                              : nullptr;
         auto handler = std::make_shared<Hideout::Upgrades::UpgradeHandler>(
             purchases ? &purchases->upgrades() : nullptr, std::move(inventory), std::move(analytics));
         Persistence::Save::Inventory::InitializeType([weak = std::weak_ptr(handler)] {
             if (auto held = weak.lock()) held->UnlockFirstLevels();
         });
         return handler;
     }).ResolvesOwnType();
    // 157. BonusEffectService -> IBonusEffectService and IBonusEffectAdminService (one instance)
    r.InstanceOf<Crew::BonusEffectService>()
        .Resolves<Crew::IBonusEffectService>()
        .And<Crew::IBonusEffectAdminService>();
    // 158. TalentService -> ITalentService; TalentData argument: payload talentData (an empty one when the
    //   payload names none), over the save's talent record; Initialize runs once, right after construction,
    //   after the powerup handler has resolved (the powerup score talents look their powerup up in it).
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Crew::IBonusEffectAdminService> bonusEffects,
                    std::shared_ptr<Crew::ITalentAnalytics> analytics) {
         auto powerups =
             r.HasBinding<Interactables::PowerupHandler>() ? r.Get<Interactables::PowerupHandler>() : nullptr;
         std::shared_ptr<const Crew::TalentData> data =
             payload->talentData ? Unowned(payload->talentData) : std::make_shared<Crew::TalentData>();
         auto* created = new Crew::TalentService(std::move(data), &save->talentData(), std::move(bonusEffects),
                                                 std::move(analytics));
         // It keeps references: the save (and the handler its effects read) stay alive with it.
         std::shared_ptr<Crew::ITalentService> service(created,
                                                       [save, powerups](Crew::ITalentService* p) { delete p; });
         created->Initialize();
         return service;
     }).Resolves<Crew::ITalentService>();
    // 159. PurchaseHandler -> own type
    r.InstanceOf<Economy::PurchaseHandler>().ResolvesOwnType();
    // 160. Wallet -> own type
    r.InstanceOf<Economy::Wallet>().ResolvesOwnType().And<Economy::IWallet>();
    // Which currency kind a price item is, for the UI below the economy.
    r.InstanceOf<Economy::CurrencyKinds>().Resolves<Economy::ICurrencyKinds>();
    // 161. SaveGame -> ISaveGame
    //   The onboarding steps of the onboarding folder are named first (by their file stems, the ids the save
    //   records), so that no two steps share one record.
    r.ResultOf([](std::shared_ptr<Online::IHalvexAuth> auth,
                  std::shared_ptr<Persistence::Storage::SafeFileSystem> fileSystem,
                  std::shared_ptr<Persistence::Serialization::ISerializer> serializer,
                  Persistence::Save::DataMigrationsFactory migrations) {
         if (Engine::Resources::installed()) {
             Engine::AssetDatabase& database = Engine::Resources::current();
             for (const std::string& stem : Core::Util::AssetStemsIn(database, OnboardingFolder))
                 database.Load<Onboarding::OnboardingSaveKey>(std::string(OnboardingFolder) + "/" + stem)
                     ->setName(stem);
         }
         return std::make_shared<Persistence::Save::SaveGame>(auth, fileSystem, serializer, migrations);
     }).Resolves<Persistence::Save::ISaveGame>();
    // 162. factory -> IVaultParameterProvider: payload vaults (a VaultParameterStore; an empty store when it
    //   names none).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->vaults) return Unowned<Hideout::Upgrades::IVaultParameterProvider>(payload->vaults);
         return std::shared_ptr<Hideout::Upgrades::IVaultParameterProvider>(
             std::make_shared<Hideout::Vaults::VaultParameterStore>());
     }).Resolves<Hideout::Upgrades::IVaultParameterProvider>();
    // 163. factory -> IValueConversion: payload valueConversions (a ValueConversions).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return Unowned<Economy::IValueConversion>(payload->valueConversions);
     }).ResolvesOwnType();
    // 164. VaultService -> IVaultService, and as its own type (the vault screens' operations); the analytics
    //   and the bonus effects may be missing.
    r.ResultOf([&r](std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Hideout::Upgrades::IVaultParameterProvider> parameters,
                    std::shared_ptr<Online::IDateTimeProvider> time, std::shared_ptr<Hideout::VaultRoom> room) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         return std::make_shared<Hideout::Vaults::VaultService>(
             std::move(save), std::move(parameters), std::move(time), std::move(room),
             optional(std::type_identity<Analytics::IVaultAnalytics>{}),
             optional(std::type_identity<Crew::IBonusEffectService>{}));
     })
        .ResolvesOwnType()
        .And<Hideout::Upgrades::IVaultService>();
    // 165. PiggyBankService -> IPiggyBankService; PiggyBankData argument: payload piggyBankData (a new
    //   asset's defaults when it names none). Its notices go to the slide-in registry as
    //   "piggyBankNoticeSlideIn" with isFull.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Economy::Wallet> wallet,
                    std::shared_ptr<Online::IDateTimeProvider> clock,
                    std::shared_ptr<Economy::IUnlockService> unlocks) {
         LiveOps::Progression::PiggyBankService::Dependencies d;
         d.saveGame = std::move(save);
         d.wallet = std::move(wallet);
         d.dateTimeProvider = std::move(clock);
         d.unlockService = std::move(unlocks);
         if (r.HasBinding<Analytics::IFeatureUnlockAnalytics>())
             d.featureUnlockAnalytics = r.Get<Analytics::IFeatureUnlockAnalytics>();
         std::weak_ptr<UI::Menu::SlideInRegistry> slideIns;
         if (r.HasBinding<UI::Menu::SlideInRegistry>()) slideIns = r.Get<UI::Menu::SlideInRegistry>();
         d.enqueueNotice = [slideIns](bool isFull) {
             if (auto registry = slideIns.lock())
                 registry->Enqueue("piggyBankNoticeSlideIn", UI::Menu::PiggyBankNoticeSlideInPayload{isFull});
         };
         auto data = payload->piggyBankData ? Unowned(payload->piggyBankData)
                                            : std::make_shared<LiveOps::Progression::PiggyBankData>();
         return std::make_shared<LiveOps::Progression::PiggyBankService>(std::move(data), std::move(d));
     })
        .ResolvesOwnType()
        .And<LiveOps::Progression::IPiggyBankService>();
    // 166. factory -> PromoCodeLootLookup: payload promoCodeLootData (an empty lookup when it names none).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->promoCodeLootData) return Unowned(payload->promoCodeLootData);
         return std::make_shared<Online::PromoCodeLootLookup>();
     }).ResolvesOwnType();
    // 167. CodeRedemptionServer -> ICodeRedemptionServer; base-address argument: an absolute address made from
    //   the online settings' promoCodeSettings.promoCodeBaseUrl, read from IOnlineSettings<SettingsData> when
    //   the server is created; only https on the backend's hosts, else the built-in address. Payloads come
    //   from outside, so they are read by the strict grammar.
    r.ResultOf([hosts = Online::BackendHosts(context.settings->backendHosts),
                fallback = context.settings->defaultPromoCodeUrl](
                   std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> online,
                   std::shared_ptr<Online::HalvexWebClient> client) {
         auto serializer = std::make_shared<Persistence::Serialization::Serializer>();
         serializer->strict = true;
         const auto& promo = online->data().promoCodeSettings;
         const std::string address =
             promo ? hosts.CredentialAddress(promo->promoCodeBaseUrl, fallback, "promo codes", FeaturesLog())
                   : fallback;
         return std::make_shared<Online::CodeRedemptionServer>(Engine::Uri(address), std::move(client),
                                                               std::move(serializer));
     }).Resolves<Online::ICodeRedemptionServer>();
    // 168. PromoCodeService -> own type; compared with the game's own version.
    r.ResultOf([](std::shared_ptr<Analytics::IPromoCodeAnalytics> analytics,
                  std::shared_ptr<Localization::IStrings> strings, std::shared_ptr<Persistence::Save::ISaveGame> save,
                  std::shared_ptr<Online::PromoCodeLootLookup> lookup,
                  std::shared_ptr<Online::ICodeRedemptionServer> server,
                  std::shared_ptr<Online::IHalvexClientInfo> info) {
         return std::make_shared<Online::PromoCodeService>(std::move(analytics), std::move(strings), std::move(save),
                                                           std::move(lookup), std::move(server),
                                                           info->appVersion().ToString());
     }).ResolvesOwnType();
    // 169. QualityService -> own type; ChangeablePreferencesSaveData argument: save game preferences;
    //   CustomQualitySettingsData argument: payload customQualitySettingsData.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save) {
         return std::make_shared<Device::SavedQualityPreferences>(std::move(save));
     }).Resolves<Device::IQualityPreferences>();
    r.ResultOf([](std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> settings) {
         return std::make_shared<Device::OnlineQualitySettings>(std::move(settings));
     }).Resolves<Device::IQualityOnlineSettings>();
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Device::IQualityOnlineSettings> online,
                  std::shared_ptr<Device::IQualityPreferences> preferences) {
         auto* created = new Device::QualityService(*online, *preferences, *payload->customQualitySettingsData);
         // It keeps references: what it reads stays alive with it.
         return std::shared_ptr<Device::QualityService>(
             created, [payload, online, preferences](Device::QualityService* p) { delete p; });
     }).ResolvesOwnType();
    // 170. QualityPerformanceService -> IQualityPerformanceService; CustomQualitySettingsData argument: payload
    //   customQualitySettingsData.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Device::QualityService> quality,
                  std::shared_ptr<Device::IQualityOnlineSettings> online,
                  std::shared_ptr<Device::IQualityPreferences> preferences,
                  std::shared_ptr<Analytics::IBenchmarkAnalytics> analytics,
                  std::shared_ptr<Device::IRunSignals> runs) {
         auto* created = new Device::QualityPerformanceService(*quality, *online, *preferences,
                                                               *payload->customQualitySettingsData, *analytics, *runs);
         return std::shared_ptr<Device::IQualityPerformanceService>(
             created, [payload, quality, online, preferences, analytics, runs](Device::IQualityPerformanceService* p) {
                 delete p;
             });
     }).Resolves<Device::IQualityPerformanceService>();
    // (settings) SettingsServices -> Debug::ISettingsServices: the settings list's switches (audio system and
    //   preferences, quality service), the benchmark, the support and privacy pages through the URL opener, and
    //   the footer's product, version and flavour.
    r.ResultOf([version = context.settings ? context.settings->applicationVersion : std::string()](
                   std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Audio::IAudioSystem> audio,
                   std::shared_ptr<Device::QualityService> quality,
                   std::shared_ptr<Device::IQualityPerformanceService> benchmark,
                   std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> online,
                   std::shared_ptr<Engine::UrlOpener> urlOpener) {
         return std::make_shared<Device::SettingsServices>(Device::SettingsServices::Parts{
             std::move(save), std::move(audio), std::move(quality), std::move(benchmark), std::move(online),
             std::move(urlOpener), version, Build::BuildInformation::buildFlavor()});
     }).Resolves<Debug::ISettingsServices>();
    // (diagnostics) DiagnosticsFacts -> Debug::IDiagnosticsFacts: the diagnostics popup's build, quality, safe-area,
    //   screen, machine and device-clock facts; the build number read once here.
    r.ResultOf([version = context.settings ? context.settings->applicationVersion : std::string()](
                   std::shared_ptr<Device::QualityService> quality, std::shared_ptr<Device::SafeAreaHelper> safeArea,
                   std::shared_ptr<Engine::IClock> clock) {
         std::shared_ptr<Build::BuildInformation> build = Build::BuildInformation::Load();
         Engine::Handle<Device::SafeAreaHelper> helper = safeArea.get();
         return std::make_shared<Device::DiagnosticsFacts>(Device::DiagnosticsFacts::Parts{
             std::move(quality), [helper]() mutable { return helper.get(); }, std::move(clock), version,
             build ? std::optional<std::string>(build->buildNumber) : std::nullopt,
             Build::BuildInformation::buildFlavor(), Engine::DeviceInfo::FromSystem(),
             Device::DiagnosticsFacts::ReadDeviceName()});
     }).Resolves<Debug::IDiagnosticsFacts>();
    // 171. constant -> ILoadingStats: the start-up's _loadingStats.
    r.Constant<Build::ILoadingStats>(context.loadingStats).Resolves<Build::ILoadingStats>();
    // 172. factory -> IMissionProvider: payload microMissions (a MicroMissionParameters); an empty set while the
    //   loading payload carries none, so a pickup starts nothing.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (!payload->microMissions)
             return std::shared_ptr<Economy::IMissionProvider>(std::make_shared<Economy::MicroMissionParameters>());
         return std::shared_ptr<Economy::IMissionProvider>(Unowned(payload->microMissions));
     }).ResolvesOwnType();
    // 173. MicroMissions -> IMicroMissions; hands the mission bases the reward bonus and the texts, held weakly.
    r.ResultOf([&r](std::shared_ptr<Economy::IMissionProvider> provider) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         auto bonus = optional(std::type_identity<Crew::IBonusEffectService>());
         auto strings = optional(std::type_identity<Localization::IStrings>());
         Economy::AbstractMicroMission::InitializeType([weak = std::weak_ptr(bonus)] { return weak.lock(); });
         Economy::TimedAbstractMicroMission::InitializeType([weak = std::weak_ptr(strings)] { return weak.lock(); });
         return std::shared_ptr<Economy::IMicroMissions>(std::make_shared<Economy::MicroMissions>(
             std::move(provider), optional(std::type_identity<Economy::IUnlockService>())));
     }).ResolvesOwnType();
    // 174. factory -> MilestoneData: payload milestoneData (null without one: no milestones then).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return Unowned(payload->milestoneData);
     }).ResolvesOwnType();
    // 175. MilestoneManager -> IMilestoneManager (null without milestone data). Parts whose subsystems bind
    //   nothing yet are null: without a vault room every reward after the tutorial ones is a basic one.
    r.ResultOf([&r](std::shared_ptr<Run::Milestones::MilestoneData> data) {
         if (!data) return std::shared_ptr<Level::IMilestoneManager>();
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         return std::shared_ptr<Level::IMilestoneManager>(std::make_shared<Run::Milestones::MilestoneManager>(
             optional(std::type_identity<UI::Core::IUISystem>{}), std::move(data),
             optional(std::type_identity<Interactables::PowerupHandler>{}),
             optional(std::type_identity<Hideout::Upgrades::IVaultRoom>{}),
             optional(std::type_identity<Persistence::Save::ISaveGame>{}),
             optional(std::type_identity<Crew::ICharacterDataService>{}),
             optional(std::type_identity<Crew::IBonusEffectService>{}),
             optional(std::type_identity<Hideout::Upgrades::IVaultParameterProvider>{})));
     }).Resolves<Level::IMilestoneManager>();
    // 176. factory -> ICharacterParameterProvider: payload characters (a CharacterParameterStore; an empty
    //   store when the payload names none). The character and skin assets are named after their files
    //   first: the names are the characters' and skins' ids.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (Engine::Resources::installed()) Crew::CharacterParameterStore::NameAssets(Engine::Resources::current());
         if (!payload->characters)
             return std::shared_ptr<Crew::ICharacterParameterProvider>(
                 std::make_shared<Crew::CharacterParameterStore>());
         return std::shared_ptr<Crew::ICharacterParameterProvider>(Unowned(payload->characters));
     }).ResolvesOwnType();
    // 177. CharacterDataService -> ICharacterDataService, over the save game's character record and
    //   inventory; it repairs the saved record as it is built. The runner wears the selected character's
    //   selected skin.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save,
                  std::shared_ptr<Crew::ICharacterParameterProvider> parameters) {
         auto* created = new Crew::CharacterDataService(&save->characters(), &save->inventory(), parameters.get());
         // It keeps references: what it reads stays alive with it.
         return std::shared_ptr<Crew::ICharacterDataService>(
             created, [save, parameters](Crew::ICharacterDataService* p) { delete p; });
     }).Resolves<Crew::ICharacterDataService>();
    // 178. CharactersSkinService -> ICharactersSkinService; CharactersSkinData argument: payload
    //   charactersSkinData (an empty one when the payload names none). The feature's condition asset is
    //   read here, where the economy's conditions are seen.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Crew::ICharacterDataService> characters,
                  std::shared_ptr<Economy::IUnlockService> unlocks, std::shared_ptr<Economy::IWallet> wallet,
                  std::shared_ptr<Crew::ITalentService> talents, std::shared_ptr<Crew::ISkinAnalytics> analytics) {
         std::shared_ptr<const Crew::CharactersSkinData> data = payload->charactersSkinData
                                                                    ? Unowned(payload->charactersSkinData)
                                                                    : std::make_shared<Crew::CharactersSkinData>();
         const Economy::Conditions::ConditionDataAsset* condition = data->unlockCondition();
         auto fulfilled = [condition] {
             return condition && condition->condition() && condition->condition()->isFulfilled();
         };
         return std::shared_ptr<Crew::ICharactersSkinService>(std::make_shared<Crew::CharactersSkinService>(
             std::move(characters), std::move(unlocks), std::move(wallet), std::move(data), std::move(talents),
             std::move(analytics), std::move(fulfilled)));
     }).Resolves<Crew::ICharactersSkinService>();
    // 179. factory -> MultiplierParameters: payload multipliers (a new asset's defaults when the payload names none).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->multipliers) return Unowned(payload->multipliers);
         return std::make_shared<Run::MultiplierParameters>();
     }).ResolvesOwnType();
    // 180. MultiplierService -> IMultiplierService
    //   Also as the crew sees it: where a bought level's multiplier tokens go.
    r.InstanceOf<Run::MultiplierService>().Resolves<Run::IMultiplierService>().And<Crew::IScoreMultiplierTokens>();
    // 181. Strings -> IStrings; LocalizationData argument: payload localizationData.
    r.InstanceOf<Localization::Strings>()
        .WithParameter("localizationData")
        .From(
            [](std::shared_ptr<States::AppLoadingStatePayload> payload) { return Unowned(payload->localizationData); })
        .Resolves<Localization::IStrings>();
    //   And as the crew's data assets read their texts.
    r.ResultOf([](std::shared_ptr<Localization::IStrings> strings) {
         return std::shared_ptr<Crew::ICrewTexts>(std::make_shared<CrewTexts>(std::move(strings)));
     }).ResolvesOwnType();
    // 182. SpreadsheetUploader -> own type: the benchmark upload's endpoint from the development settings
    //   (a release build has none, so its checks fail and nothing is sent), the device facts, the alias made
    //   from the saved analytics user id.
#ifdef VG_DEVELOPMENT_BUILD
    const Debug::BenchmarkUploadSettings upload =
        context.settings ? context.settings->benchmarkUpload : Debug::BenchmarkUploadSettings{};
#else
    const Debug::BenchmarkUploadSettings upload{};
#endif
    r.ResultOf([upload](std::shared_ptr<Debug::IDiagnosticsFacts> device,
                        std::shared_ptr<Persistence::Save::ISaveGame> save) {
         return std::make_shared<Debug::SpreadsheetUploader>(Debug::SpreadsheetUploader::Parts{
             upload, std::move(device), std::make_shared<SavedInstallId>(std::move(save))});
     }).ResolvesOwnType();
    // 183. Spreadsheets -> own type: the benchmark spreadsheet's document id from the same settings.
    r.ResultOf([documentId = upload.documentId] {
         return std::make_shared<Debug::Spreadsheets>(documentId);
     }).ResolvesOwnType();
    // 184. FpsBenchmarkManager -> own type: the spreadsheets, the recorder and the uploader above, the game
    //   controller, the UI system, the input simulation, the application's run state (its normal running
    //   state and the forced death), the powerup handler's shield and the save game (stopped for the rest of
    //   the session when a benchmark run starts); a fixed seed for its random swipes; its user notices queued
    //   as the debug slide-in.
    r.ResultOf([&r](std::shared_ptr<Debug::Spreadsheets> spreadsheets, std::shared_ptr<Debug::FpsTracker> tracker,
                    std::shared_ptr<Debug::SpreadsheetUploader> uploader, std::shared_ptr<Run::IGameController> game,
                    std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         Debug::BenchmarkManager::Services services;
         services.spreadsheetUploader = std::move(uploader);
         services.ui = optional(std::type_identity<UI::Core::IUISystem>{});
         services.gameController = std::move(game);
         services.inputSimulation = optional(std::type_identity<Run::Input::IInputSimulation>{});
         services.inNormalRunState = [machine] {
             States::AppRunState* run = machine->GetState<States::AppRunState>();
             return run && dynamic_cast<Run::InRunStateNormal*>(run->currentInRunState()) != nullptr;
         };
         services.forceKillPlayer = [machine] {
             if (States::AppRunState* run = machine->GetState<States::AppRunState>()) run->ForceKillPlayer();
         };
         auto handler = optional(std::type_identity<Interactables::PowerupHandler>{});
         services.startShield = [handler] {
             if (handler && handler->shieldPowerup())
                 handler->shieldPowerup()->Start(Interactables::PowerupOrigin::Internal);
         };
#ifdef VG_DEVELOPMENT_BUILD
         services.stopSaving = [save = optional(std::type_identity<Persistence::Save::ISaveGame>{})] {
             if (auto* game = dynamic_cast<Persistence::Save::SaveGame*>(save.get()))
                 game->StopSavingForThisSession("a frame-rate benchmark run");
         };
#endif
         services.seed = 42001;
         std::weak_ptr<UI::Menu::SlideInRegistry> slideIns;
         if (r.HasBinding<UI::Menu::SlideInRegistry>()) slideIns = r.Get<UI::Menu::SlideInRegistry>();
         services.notify = [slideIns](const std::string& title, const std::string& description) {
             if (auto registry = slideIns.lock())
                 registry->Enqueue("debugSlideIn", UI::Menu::DebugSlideInPayload{title, description});
         };
         return std::make_shared<Debug::FpsBenchmarkManager>(std::move(spreadsheets), std::move(tracker),
                                                             std::move(services));
     }).ResolvesOwnType();
    // 185. FpsTracker -> own type: the quality service's high-quality flag, the target frame rate, the UI
    //   system's camera.
    r.ResultOf([&r](std::shared_ptr<Device::QualityService> quality) {
         Debug::FpsTracker::Parts parts;
         parts.highQualityGraphics = [quality] { return quality->highQualityGraphics(); };
         parts.targetFrameRate = [] { return Engine::QualitySettings::targetFrameRate(); };
         parts.uiCamera = [&r]() -> Engine::Camera* {
             return r.HasBinding<UI::Core::IUISystem>() ? r.Get<UI::Core::IUISystem>()->cameraUI() : nullptr;
         };
         return std::make_shared<Debug::FpsTracker>(std::move(parts));
     }).ResolvesOwnType();
    // 186. CustomCullingLayers -> own type; CullingDistances argument: payload cullingDistances. The main
    //   camera is the camera host's (the stand-in rig's until content carries one); it follows the
    //   high-quality-graphics setting.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<States::CameraMachineBehaviour> cameras,
                  std::shared_ptr<Device::QualityService> quality) {
         auto layers = std::make_shared<Rendering::CustomCullingLayers>(
             payload->cullingDistances, [cameras] { return cameras->engineCamera(); },
             [quality] { return quality->highQualityGraphics(); });
         layers->Follow(quality->highQualityGraphicsChanged());
         return layers;
     }).ResolvesOwnType();
    // 187. VaultRoom -> own type; VaultRoomData argument: payload vaultRoomData; its stat lines' texts through
    //   the text service (the keys without one). Also as the run sees it (its milestone table), so the store,
    //   the rewards and the run read one room.
    r.ResultOf(
         [&r](std::shared_ptr<Hideout::RoomService> rooms, std::shared_ptr<States::AppLoadingStatePayload> payload) {
             Hideout::VaultRoom::TextLookup texts;
             if (r.HasBinding<Localization::IStrings>())
                 texts = [strings = r.Get<Localization::IStrings>()](std::string_view key) {
                     return strings->Get(std::string(key)).value_or(std::string(key));
                 };
             return MakeRoom<Hideout::VaultRoom>(std::move(rooms), payload->vaultRoomData, std::move(texts));
         })
        .ResolvesOwnType()
        .And<Hideout::Upgrades::IVaultRoom>();
    // 188. WorkshopRoom -> own type; WorkshopRoomData argument: payload workshopRoomData; its stat lines' texts
    //   through the text service (the keys without one); its initial unlocks and onboarding loot paid through
    //   the workshop's rewards, which rebuild the prepared run through the game controller, found when the
    //   loot is paid (the room is made at loading, before the controller).
    r.ResultOf([&r](std::shared_ptr<Hideout::RoomService> rooms,
                    std::shared_ptr<States::AppLoadingStatePayload> payload) {
         Hideout::WorkshopRoom::TextLookup texts;
         if (r.HasBinding<Localization::IStrings>())
             texts = [strings = r.Get<Localization::IStrings>()](std::string_view key) {
                 return strings->Get(std::string(key)).value_or(std::string(key));
             };
         auto rewards = std::make_shared<Hideout::Services::WorkshopRoomRewards>([&r] {
             if (r.HasBinding<Run::IGameController>()) r.Get<Run::IGameController>()->RebuildRun();
         });
         return MakeRoom<Hideout::WorkshopRoom>(std::move(rooms), payload->workshopRoomData, std::move(texts),
                                                std::move(rewards));
     }).ResolvesOwnType();
    // 189. MissionRoom -> own type; MissionRoomData argument: payload missionRoomData; IHideoutMissionSaveData
    //   argument: save game hideout.
    r.ResultOf([](std::shared_ptr<Hideout::RoomService> rooms, std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Persistence::Save::ISaveGame> save) {
         std::shared_ptr<Hideout::IHideoutMissionSaveData> missions(save, &save->hideout());
         return MakeRoom<Hideout::MissionRoom>(std::move(rooms), payload->missionRoomData, std::move(missions));
     }).ResolvesOwnType();
    // 190. RobotRoom -> own type; RobotRoomData argument: payload robotRoomData.
    r.ResultOf([](std::shared_ptr<Hideout::RoomService> rooms,
                  std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return MakeRoom<Hideout::RobotRoom>(std::move(rooms), payload->robotRoomData);
     }).ResolvesOwnType();
    // 191. ResearchRoom -> own type; ResearchRoomData argument: payload researchRoomData; the save game
    //   hideout, the trusted clock, the wallet, the crew characters and the assignment service (found on
    //   first use, it is made after the rooms). Its claims roll over the robot store (row 199) and the engine's
    //   shared random, pay through the loot and open the popup registry's celebration (both found at the claim).
    //   Also under the interface the build-a-robot daily goal listens to.
    r.ResultOf([&r](std::shared_ptr<Hideout::RoomService> rooms,
                    std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Online::IDateTimeProvider> time,
                    std::shared_ptr<Crew::ICharacterDataService> characters) {
         Hideout::ResearchRoom::Services services;
         services.save = std::shared_ptr<Hideout::IHideoutResearchSaveData>(save, &save->hideout());
         services.utcNow = [time] { return time->utcNow(); };
         services.wallet = [&r] { return r.Get<Economy::IWallet>(); };
         services.assignments = [&r] { return r.Get<Hideout::Assignments::AssignmentService>(); };
         services.findCharacter = [characters](std::string_view id) -> Hideout::IResearchAssignee* {
             return characters->Has(id) ? &characters->Get(id) : nullptr;
         };
         Hideout::Services::ResearchRoomRewards::Dependencies rewards;
         rewards.robots = [&r] { return r.Get<Crew::Robots::RobotParameterStore>(); };
         rewards.celebrate = [&r](std::vector<Economy::Loot> loot, std::function<void()> dismissed) {
             if (!r.HasBinding<UI::Core::IUISystem>() || !r.HasBinding<Onboarding::CelebrationPopup>()) {
                 if (dismissed) dismissed();
                 return;
             }
             Onboarding::CelebrationPopup::Payload payload;
             for (Economy::Loot& reward : loot)
                 payload.loot.push_back(std::make_shared<Onboarding::PresentationObject>(
                     std::make_shared<const Economy::Loot>(std::move(reward))));
             payload.dismissAction = std::move(dismissed);
             r.Get<Onboarding::CelebrationPopup>()->Open(*r.Get<UI::Core::IUISystem>(), std::move(payload));
         };
         //   A robot paid by a research is announced by the robot-added slide-in.
         rewards.robotAdded = [&r](Crew::RobotParameters& robot) {
             if (r.HasBinding<UI::Menu::SlideInRegistry>())
                 r.Get<UI::Menu::SlideInRegistry>()->Enqueue(UI::Menu::RobotAddedSlideIn::Name,
                                                             UI::Menu::RobotAddedSlideIn::Payload{&robot});
         };
         services.rewards = [shared = std::make_shared<Hideout::Services::ResearchRoomRewards>(std::move(rewards))] {
             return std::shared_ptr<Hideout::IResearchRewards>(shared);
         };
         return MakeRoom<Hideout::ResearchRoom>(std::move(rooms), payload->researchRoomData, std::move(services));
     })
        .ResolvesOwnType()
        .And<Hideout::IResearchRoom>();
    // 192. RoomStore -> own type
    r.InstanceOf<Hideout::RoomStore>().ResolvesOwnType();
    // 193. RoomService -> own type; ChangeableHideoutSaveData argument: save game hideout; BreadcrumbAsset
    //   argument: payload hideoutUnlockedBreadcrumb; UnlockAsset argument: payload hideoutUnlockKey.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Economy::IUnlockService> unlocks,
                  std::shared_ptr<States::AppLoadingStatePayload> payload) {
         std::shared_ptr<Hideout::IHideoutRoomSaveData> rooms(save, &save->hideout());
         return std::make_shared<Hideout::RoomService>(std::move(rooms), std::move(unlocks), payload->hideoutUnlockKey,
                                                       payload->hideoutUnlockedBreadcrumb);
     }).ResolvesOwnType();
    // 194. factory -> IMissionGenerator: payload hideoutMissionGeneratorData (a CompatibilityMissionGenerator),
    //   after calling its Init with save game hideout, the resolved IDateTimeProvider and the resolved
    //   ICharacterDataService. The saved missions name their rewards by the loot kinds' stored ids, which
    //   the kinds get in row 80: that row is resolved first, or a restart would find no kind for them.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Online::IDateTimeProvider> time,
                  std::shared_ptr<Crew::ICharacterDataService> characters,
                  std::shared_ptr<Economy::LootParameterLookup> /*namedLootKinds*/) {
         Hideout::Missions::CompatibilityMissionGenerator* generator = payload->hideoutMissionGeneratorData;
         if (!generator)
             throw Engine::InvalidDataError(
                 "hideoutMissionGeneratorData: the loading payload names no mission generator");
         std::shared_ptr<Hideout::IHideoutMissionSaveData> missions(save, &save->hideout());
         generator->Init(std::move(missions), std::move(time), std::move(characters));
         // The payload's data outlives the container.
         return std::shared_ptr<Hideout::Missions::IMissionGenerator>(payload, generator);
     }).ResolvesOwnType();
    // 195. HideoutMissionProvider -> own type; IHideoutMissionSaveData argument: save game hideout.
    r.ResultOf([](std::shared_ptr<Hideout::MissionRoom> room, std::shared_ptr<Persistence::Save::ISaveGame> save,
                  std::shared_ptr<Hideout::Missions::IMissionGenerator> generator) {
         std::shared_ptr<Hideout::IHideoutMissionSaveData> missions(save, &save->hideout());
         return std::make_shared<Hideout::Missions::HideoutMissionProvider>(std::move(room), std::move(missions),
                                                                            std::move(generator));
     }).ResolvesOwnType();
    // 196. MissionService -> own type; named argument canStartMissionBreadcrumb: payload
    //   canStartMissionBreadcrumb; named argument canClaimMissionBreadcrumb: payload canClaimMissionBreadcrumb.
    //   Also under its interface, which the start-a-mission daily goal listens to.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload, std::shared_ptr<Hideout::MissionRoom> room,
                    std::shared_ptr<Hideout::Missions::HideoutMissionProvider> provider,
                    std::shared_ptr<Hideout::Missions::IMissionGenerator> generator,
                    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments,
                    std::shared_ptr<Analytics::IMissionAnalytics> analytics, std::shared_ptr<Economy::Wallet> wallet,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IDateTimeProvider> time) {
         return std::make_shared<Hideout::Missions::MissionService>(
             std::move(room), std::move(provider), std::move(generator), std::move(assignments),
             payload->canStartMissionBreadcrumb, payload->canClaimMissionBreadcrumb, std::move(analytics),
             std::move(wallet), std::move(save), std::move(time), r.Get<Crew::IBonusEffectService>());
     })
        .ResolvesOwnType()
        .And<Hideout::IMissionService>();
    // 197. AssignmentService -> own type; save argument: save game hideout; assignees argument: every character
    //   of ICharacterDataService.GetCharacters(), as an IAssignee, followed by every robot of
    //   IRobotService.GetRobots(); initializer, in this order (a link whose
    //   assignment registers after ValidateAssignees would be deleted): CharacterAssigneeCriteria for
    //   CharacterData, the research room's research slots, the mission provider's current
    //   missions, the vault service as the one vault-hacking assignment, then ValidateAssignees.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save,
                  std::shared_ptr<Crew::ICharacterDataService> characters, std::shared_ptr<Crew::IRobotService> robots,
                  std::shared_ptr<Hideout::Upgrades::IVaultService> vaults,
                  std::shared_ptr<Hideout::Missions::HideoutMissionProvider> missions,
                  std::shared_ptr<Hideout::ResearchRoom> research) {
         std::vector<Hideout::IAssignee*> assignees;
         for (Crew::CharacterData* character : characters->GetCharacters())
             assignees.push_back(character);
         for (Crew::IRobotData* robot : robots->GetRobots())
             assignees.push_back(robot);
         std::shared_ptr<Hideout::IAssignmentsSave> links(save, &save->hideout());
         auto* created = new Hideout::Assignments::AssignmentService(std::move(links), std::move(assignees));
         // Registered assignments are held by pointer: they live as long as the service.
         auto service = std::shared_ptr<Hideout::Assignments::AssignmentService>(
             created, [characters, robots, vaults, missions, research](Hideout::Assignments::AssignmentService* p) {
                 delete p;
             });
         service->RegisterAssigneeTypeCriteria<Crew::CharacterData>(
             std::make_shared<Crew::CharacterAssigneeCriteria>(*characters, *service));
         for (Hideout::ResearchAssignment* slot : research->GetAssignments())
             service->Register<Hideout::IResearchAssignee>(slot);
         for (const auto& mission : missions->currentMissions())
             if (mission) service->Register<Hideout::IMissionAssignee>(mission.get());
         using VaultHacking = Hideout::Assignments::IAssignmentOf<Hideout::IVaultOpeningAssignee>;
         service->Register<Hideout::IVaultOpeningAssignee>(dynamic_cast<VaultHacking*>(vaults.get()));
         service->ValidateAssignees();
         return service;
     }).ResolvesOwnType();
    // 198. CharacterAssignmentReselection -> own type
    r.InstanceOf<Crew::CharacterAssignmentReselection>().ResolvesOwnType();
    // 199. factory -> RobotParameterStore (own type): payload robots (an empty store when the payload names
    //   none). The robot assets are named after their files first: the names are the robots' ids.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (Engine::Resources::installed())
             Crew::Robots::RobotParameterStore::NameAssets(Engine::Resources::current());
         if (!payload->robots) return std::make_shared<Crew::Robots::RobotParameterStore>();
         return Unowned(payload->robots);
     }).ResolvesOwnType();
    // 200. RobotModelGenerator -> own type; RobotModelDataSet argument: payload robotModelData (none when the
    //   payload names no model kit: the robots then have no menu model). The set assets are named after their
    //   files first: the names are the sets' ids. It keeps the payload that holds the kit.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload)
                   -> std::shared_ptr<Crew::Robots::RobotModelGenerator> {
         if (!payload->robotModelData) return nullptr;
         if (Engine::Resources::installed()) Crew::Robots::RobotModelDataSet::NameSets(Engine::Resources::current());
         auto* created = new Crew::Robots::RobotModelGenerator(payload->robotModelData);
         return std::shared_ptr<Crew::Robots::RobotModelGenerator>(
             created, [payload](Crew::Robots::RobotModelGenerator* p) { delete p; });
     }).ResolvesOwnType();
    // 201. PlayersJourneyService -> own type; PlayersJourneyParameterSetData argument: payload
    //   playersJourneyParameterSetData. Also under its interface, which the run's revive check and payout read.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Economy::IUnlockService> unlocks) {
         LiveOps::Progression::PlayersJourneyService::Dependencies d;
         d.saveData = [save]() -> LiveOps::Progression::PlayersJourneySaveData& { return save->playersJourney(); };
         d.analytics = r.HasBinding<Analytics::IPlayersJourneyAnalytics>()
                           ? r.Get<Analytics::IPlayersJourneyAnalytics>()
                           : nullptr;
         d.unlockService = std::move(unlocks);
         d.removeUserProperty = [](std::string_view name) { Analytics::EventSdkAnalytics::RemoveUserProperty(name); };
         return std::make_shared<LiveOps::Progression::PlayersJourneyService>(&payload->playersJourneyParameterSetData,
                                                                              std::move(d));
     })
        .ResolvesOwnType()
        .And<LiveOps::Progression::IPlayersJourneyService>();
    // 202. SeasonPassService -> ISeasonPassService; SeasonPassParameters argument: payload
    //   seasonPassParameters. The loot kinds reach it lazily, so nothing here resolves them.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> online,
                    std::shared_ptr<Online::IDateTimeProvider> clock, std::shared_ptr<Economy::Wallet> wallet,
                    std::shared_ptr<Economy::LootParameterLookup> lookup,
                    std::shared_ptr<Economy::IUnlockService> unlocks,
                    std::shared_ptr<Level::LoadedCityProvider> loadedCity) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         LiveOps::Progression::SeasonPassService::Dependencies d;
         d.saveGame = std::move(save);
         d.onlineSettings = std::move(online);
         d.dateTimeProvider = std::move(clock);
         d.wallet = std::move(wallet);
         d.lootParameterLookup = std::move(lookup);
         d.energyService = optional(std::type_identity<Economy::IEnergyService>());
         d.unlockService = std::move(unlocks);
         d.featureUnlockAnalytics = optional(std::type_identity<Analytics::IFeatureUnlockAnalytics>());
         d.seasonPassAnalytics = optional(std::type_identity<Analytics::ISeasonPassAnalytics>());
         d.bonusXpWeekend = optional(std::type_identity<LiveOps::Events::IBonusXpWeekend>());
         d.loadedCity = loadedCity ? *loadedCity : Level::LoadedCityProvider();
         d.bonusEffectService = optional(std::type_identity<Crew::IBonusEffectService>());
         return std::shared_ptr<LiveOps::Progression::ISeasonPassService>(
             std::make_shared<LiveOps::Progression::SeasonPassService>(Unowned(payload->seasonPassParameters),
                                                                       std::move(d)));
     }).Resolves<LiveOps::Progression::ISeasonPassService>();
    // 203. BreadcrumbSystem -> IBreadcrumbSystem; BreadcrumbData argument: payload uiResources._breadcrumbData
    //   (an empty list when the payload names none). The badge assets are named after their files first: the
    //   system's messages name them.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (Engine::Resources::installed()) UI::Menu::BreadcrumbData::NameAssets(Engine::Resources::current());
         UI::Menu::BreadcrumbData* data = payload->uiResources ? payload->uiResources->_breadcrumbData : nullptr;
         std::shared_ptr<UI::Menu::BreadcrumbData> shared =
             data ? Unowned(data) : std::make_shared<UI::Menu::BreadcrumbData>();
         std::shared_ptr<UI::Core::IUISystem> ui =
             r.HasBinding<UI::Core::IUISystem>() ? r.Get<UI::Core::IUISystem>() : nullptr;
         return std::shared_ptr<UI::Menu::IBreadcrumbSystem>(
             std::make_shared<UI::Menu::BreadcrumbSystem>(std::move(shared), std::move(ui)));
     }).Resolves<UI::Menu::IBreadcrumbSystem>();
    // 204. AgeGateManager -> IAgeGate; ChangeableUserData argument: save game user; AgeGateSettings ...
    //   The age, consent and tracking screens are read when the flow shows
    //   them (they call back into the gate).
    r.ResultOf([&r](std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> online,
                    std::shared_ptr<States::AppLoadingStatePayload> payload, std::shared_ptr<UI::Core::IUISystem> ui,
                    std::shared_ptr<Core::App::IDeviceLocaleProvider> device,
                    std::shared_ptr<Analytics::IAgeGateAnalytics> analytics,
                    std::shared_ptr<Analytics::IAnalyticsInitializer> initializer,
                    std::shared_ptr<Online::IAppTrackingTransparency> tracking) {
         const auto& section = online->data().ageGateSettings;
         Online::AgeGateManager::Screens screens{
             [&r] { return static_cast<UI::Core::View*>(r.Get<Shop::AgeGateScreen>().get()); },
             [&r] { return static_cast<UI::Core::View*>(r.Get<Shop::ConsentScreen>().get()); },
             [&r] { return static_cast<UI::Core::View*>(r.Get<Shop::ATTScreen>().get()); }};
         return std::make_shared<Online::AgeGateManager>(
             std::shared_ptr<Persistence::Save::ChangeableUserData>(save, &save->user()),
             section ? *section : Online::AgeGateSettings{}, payload ? payload->ageRestrictions : nullptr,
             std::move(ui), std::move(device), std::move(analytics), std::move(initializer), std::move(tracking),
             std::move(screens));
     }).Resolves<Online::IAgeGate>();
    //   The screens of the flow are the screen registry's (the audio and UI
    //   group binds them); they reach the gate through the view services.
    // 205. EnergyService -> IEnergyService; CurrencyData argument: payload currencyData; EnergyData ...
    r.InstanceOf<Economy::EnergyService>()
        .WithParameter("data")
        .From([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
            if (payload->energyData) return Unowned(payload->energyData);
            return std::make_shared<Economy::EnergyData>();
        })
        .Resolves<Economy::IEnergyService>();
    // 206. PlayerCurrencySnapshotAnalytics -> IPlayerCurrencySnapshotAnalytics;
    //   PlayerCurrencySnapshotAnalyticsData argument: payload playerCurrencySnapshotAnalyticsData. The
    //   balances are read at each snapshot from the wallet, the journey and the energy (found then: the
    //   snapshot is logged by services made before them).
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         const Economy::PlayerCurrencySnapshotAnalyticsData* data =
             payload ? payload->playerCurrencySnapshotAnalyticsData : nullptr;
         return std::make_shared<Analytics::PlayerCurrencySnapshotAnalytics>([&r, data] {
             Analytics::PlayerCurrencyBalances balances;
             std::shared_ptr<Economy::IWallet> wallet =
                 r.HasBinding<Economy::IWallet>() ? r.Get<Economy::IWallet>() : nullptr;
             auto amount = [&wallet](Economy::CurrencyParameters* kind) {
                 return wallet && kind ? wallet->GetCurrencyAmount(*kind) : 0;
             };
             auto amounts = [&amount](const std::vector<Economy::CurrencyParameters*>& kinds) {
                 std::vector<int> values;
                 for (Economy::CurrencyParameters* kind : kinds)
                     values.push_back(amount(kind));
                 return values;
             };
             if (data) {
                 balances.coins = amount(data->coinParameters);
                 balances.chips = amount(data->chipsParameters);
                 balances.tokens = amounts(data->characterTokenParameters);
                 balances.botBlueprints = amounts(data->botBlueprintParameters);
                 balances.roomBlueprints = amounts(data->roomBlueprintParameters);
                 balances.powerupBlueprints = amounts(data->powerupBlueprintParameters);
                 balances.craftingTokens = amount(data->craftingTokenParameters);
             }
             if (r.HasBinding<LiveOps::Progression::IPlayersJourneyService>())
                 balances.storyProgress =
                     r.Get<LiveOps::Progression::IPlayersJourneyService>()->totalAccumulatedScore();
             if (r.HasBinding<Economy::IEnergyService>()) {
                 std::shared_ptr<Economy::IEnergyService> energy = r.Get<Economy::IEnergyService>();
                 balances.energy = energy->energyAmount();
                 balances.maxEnergy = energy->maxEnergyAmount();
             }
             return balances;
         });
     }).Resolves<Economy::IPlayerCurrencySnapshotAnalytics>();
    // 207. UserFeedbackService -> own type; UserFeedbackDataStore argument: payload userFeedbackDataStore.
    //   The question opens in the registry's user feedback popup (IUserFeedbackPopup, bound with the popups).
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Online::IDateTimeProvider> clock,
                    std::shared_ptr<Interactables::PowerupReferences> powerups,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> online) {
         std::shared_ptr<Online::IUserFeedbackPopup> popup =
             r.HasBinding<Online::IUserFeedbackPopup>() ? r.Get<Online::IUserFeedbackPopup>() : nullptr;
         return std::make_shared<Online::UserFeedbackService>(payload->userFeedbackDataStore, std::move(clock),
                                                              std::move(powerups), std::move(save), std::move(popup),
                                                              std::move(online));
     }).ResolvesOwnType();
    // 208. LowMemoryTrigger -> own type; LowMemoryReferences argument: the UI root's lowMemoryReferences.
    //   The warning is the performance helper's; real time is the start-up's clock.
    {
        std::function<double()> realtime = context.settings ? context.settings->realtimeSinceStartup : nullptr;
        r.ResultOf([realtime](std::shared_ptr<Analytics::IPerformanceAnalytics> analytics,
                              std::shared_ptr<Device::IPerformanceHelper> performance,
                              std::shared_ptr<UI::Core::UIRoot> root) {
             auto* created = new UI::Core::LowMemoryTrigger(analytics, performance->lowMemoryWarning(),
                                                            root->lowMemoryReferences(), realtime);
             // It holds the helper's event: the helper lives as long as it.
             return std::shared_ptr<UI::Core::LowMemoryTrigger>(
                 created, [performance](UI::Core::LowMemoryTrigger* p) { delete p; });
         }).ResolvesOwnType();
    }
    // 209. DailyGoalsService -> IDailyGoalsService; DailyGoalsParameterStore argument: payload
    //   dailyGoalsParameterStore (the goals of its folder named after their files first; an empty store when
    //   the payload names none). Its debug operations are reachable only in "dev" and "qa" builds.
    {
        auto goals =
            r.InstanceOf<Economy::DailyGoalsService>()
                .WithParameter("parameterStore")
                .From([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
                    if (!payload->dailyGoalsParameterStore)
                        return std::make_shared<Economy::DailyGoalsParameterStore>();
                    if (Engine::Resources::installed())
                        Economy::DailyGoalsObjectiveFactory::LoadAll(Engine::Resources::current(), DailyGoalsFolder);
                    return Unowned(payload->dailyGoalsParameterStore);
                })
                .Resolves<Economy::IDailyGoalsService>();
        const std::string buildType = Build::BuildInformation::buildType();
        if (buildType == "dev" || buildType == "qa") goals.And<Economy::IDailyGoalsServiceDebug>();
    }
    r.InstanceOf<UI::Menu::SlideInRegistry>().ResolvesOwnType();
    // 210. DailySurpriseService -> IDailySurpriseService; DailySurpriseData argument: payload
    //   dailySurpriseData (a new asset's, with no days, when it names none), the save game, the trusted clock,
    //   the feature-unlock analytics, the unlock service, the tutorial provider (its primary tutorial), the crew
    //   service and the game controller (found at each claim: the service may be made before it).
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IDateTimeProvider> clock) {
         LiveOps::Progression::DailySurpriseService::Dependencies d;
         d.saveGame = std::move(save);
         d.data = payload->dailySurpriseData ? Unowned(payload->dailySurpriseData)
                                             : std::make_shared<LiveOps::Progression::DailySurpriseData>();
         d.dateTimeProvider = std::move(clock);
         if (r.HasBinding<Analytics::IFeatureUnlockAnalytics>())
             d.featureUnlockAnalytics = r.Get<Analytics::IFeatureUnlockAnalytics>();
         if (r.HasBinding<Economy::IUnlockService>()) d.unlockService = r.Get<Economy::IUnlockService>();
         if (r.HasBinding<Level::Generation::TutorialProvider>())
             d.tutorialProvider = r.Get<Level::Generation::TutorialProvider>();
         if (r.HasBinding<Crew::ICharacterDataService>()) d.characters = r.Get<Crew::ICharacterDataService>();
         d.rebuildRun = [&r] {
             if (r.HasBinding<Run::IGameController>()) r.Get<Run::IGameController>()->RebuildRun();
         };
         d.isInRun = [&r] { return r.HasBinding<Run::IGameController>() && r.Get<Run::IGameController>()->isInRun(); };
         return std::make_shared<LiveOps::Progression::DailySurpriseService>(std::move(d));
     }).Resolves<LiveOps::Progression::IDailySurpriseService>();
    // 211. SinglePlayerLeaderboardService -> ISinglePlayerLeaderboardService; SinglePlayerLeaderboardData
    //   argument: payload singlePlayerLeaderboardData. Built at its loading step.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Economy::IUnlockService> unlocks) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         LiveOps::Progression::SinglePlayerLeaderboardService::Dependencies d;
         d.saveGame = std::move(save);
         d.analytics = optional(std::type_identity<Analytics::ISinglePlayerLeaderboardAnalytics>());
         d.featureUnlockAnalytics = optional(std::type_identity<Analytics::IFeatureUnlockAnalytics>());
         d.unlockService = std::move(unlocks);
         d.reviewAppService = optional(std::type_identity<Online::IReviewAppService>());
         return std::shared_ptr<LiveOps::Progression::ISinglePlayerLeaderboardService>(
             std::make_shared<LiveOps::Progression::SinglePlayerLeaderboardService>(
                 Unowned(payload->singlePlayerLeaderboardData), std::move(d)));
     }).Resolves<LiveOps::Progression::ISinglePlayerLeaderboardService>();
    // 212. ConditionWatcher -> IConditionWatcher
    r.InstanceOf<Economy::Conditions::ConditionWatcher>().Resolves<Economy::Conditions::IConditionWatcher>();
    // 213. InfinitePowerupService -> IInfinitePowerupService, on the trusted clock and the save's periods.
    r.ResultOf([](std::shared_ptr<Online::IDateTimeProvider> clock,
                  std::shared_ptr<Persistence::Save::ISaveGame> save) {
         return std::make_shared<Interactables::InfinitePowerupService>(
             [clock] { return clock->utcNow(); },
             [save]() -> Engine::OrderedMap<std::string, Engine::DateTime>& {
                 return save->infinitePowerups().activeInfinitePowerups();
             });
     }).Resolves<Interactables::IInfinitePowerupService>();
    // 214. NewUpdateService -> INewUpdateService; the announced version as the settings hold it when made.
    r.ResultOf([](std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> online,
                  std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Online::IHalvexClientInfo> info) {
         return std::make_shared<Online::NewUpdateService>(online->data().newUpdateSettings, std::move(save),
                                                           info->appVersion().ToString());
     }).Resolves<Online::INewUpdateService>();
}

} // namespace Vellgate::App::Root
