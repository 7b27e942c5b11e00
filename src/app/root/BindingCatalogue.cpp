#include "app/root/BindingCatalogue.h"

#include "analytics/AnalyticsInitializer.h"
#include "analytics/ApplicationAnalytics.h"
#include "analytics/SinglePlayerLeaderboardAnalytics.h"
#include "analytics/RevivalAnalytics.h"
#include "analytics/PerformanceAnalytics.h"
#include "analytics/UIAnalytics.h"
#include "analytics/ABTestAnalytics.h"
#include "analytics/SeasonPassAnalytics.h"
#include "analytics/InAppAnalytics.h"
#include "analytics/CharacterAnalytics.h"
#include "analytics/GameOverScreenAnalytics.h"
#include "analytics/UpgradeAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "analytics/CrewAnalytics.h"
#include "analytics/AdsTracker.h"
#include "analytics/TutorialAnalytics.h"
#include "analytics/LevelGenerationAnalytics.h"
#include "analytics/InAppUpdatesAnalytics.h"
#include "analytics/AgeGateAnalytics.h"
#include "analytics/MultiplierAnalytics.h"
#include "analytics/PlayersJourneyAnalytics.h"
#include "analytics/NarrativeAnalytics.h"
#include "analytics/SettingsAnalytics.h"
#include "analytics/MissionAnalytics.h"
#include "analytics/VaultAnalytics.h"
#include "analytics/PlayerInfoAnalytics.h"
#include "analytics/DailyMenuAnalytics.h"
#include "analytics/AppTerminationAnalytics.h"
#include "analytics/CurrencyConversionAnalytics.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/NotificationAnalytics.h"
#include "analytics/ResearchAnalytics.h"
#include "analytics/PromoCodeAnalytics.h"
#include "analytics/RobotAnalytics.h"
#include "analytics/HackBallChallengeAnalytics.h"
#include "analytics/TimeTrialChallengeEventAnalytics.h"
#include "analytics/EventHubAnalytics.h"
#include "analytics/GoldRushChallengeAnalytics.h"
#include "analytics/BonusEventAnalytics.h"
#include "analytics/SkinAnalytics.h"
#include "analytics/TalentAnalytics.h"
#include "app/build/ILoadingStats.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "app/device/IDeviceUtility.h"
#include "app/root/BindingContext.h"
#include "app/root/CommonServicesBinding.h"
#include "app/root/PlatformBindings.h"
#include "app/root/RunFactoryBinding.h"
#include "app/audio/StateBasedAudioData.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/MainDataContainer.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/injection/Resolver.h"
#include "localization/IStrings.h"
#include "localization/LocalizationData.h"
#include "localization/Strings.h"
#include "crew/BonusEffectService.h"
#include "crew/CharacterDataService.h"
#include "crew/TalentService.h"
#include "debug/FpsBenchmarkManager.h"
#include "debug/FpsTracker.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "core/timing/MainThreadDispatcher.h"
#include "core/values/DataObjectSelector.h"
#include "economy/EnergyService.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "run/level/LevelFactory.h"
#include "level/LoadedCityProvider.h"
#include "level/UpdateSpecificData.h"
#include "level/UpdateSpecificDataContainer.h"
#include "online/AgeGateManager.h"
#include "online/IHalvexAuth.h"
#include "online/Reminders.h"
#include "online/RemindersRedirect.h"
#include "persistence/save/SaveGame.h"
#include "persistence/serialization/ISerializer.h"
#include "persistence/storage/SafeFileSystem.h"
#include "rendering/AuxCameras.h"
#include "rendering/SkylineSetup.h"
#include "app/states/GameController.h"
#include "run/IRunProvider.h"
#include "run/NormalRunMode.h"
#include "run/camera/CameraState.h"
#include "run/camera/CameraThemeController.h"
#include "run/camera/CameraThemeData.h"
#include "run/camera/CameraTransformData.h"
#include "run/level/GameData.h"
#include "run/level/GameTime.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/NormalRunGameSpeedProvider.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/core/UISystem.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/menu/StatusBarManager.h"

namespace Vellgate::App::Root {

namespace {

using Core::Injection::Resolver;

// Scene objects and holder data belong to their scenes; the container only
// points at them.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

States::MainDataContainer& MainData(const char* missing) {
    auto* holder = Engine::SceneObject::FindObjectOfType<States::MainDataContainer>(true);
    if (!holder) throw Engine::InvalidOperationError(missing);
    return *holder;
}

// A new instance of the template (or a new object with a T when there is
// none), kept across scene loads.
template <class T>
T* Kept(const T* templateComponent, const char* name) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) throw Engine::InvalidOperationError("No scenes are loaded.");
    T* component = templateComponent ? scenes->Instantiate(*templateComponent) : scenes->CreateObject(name)->template AddComponent<T>();
    scenes->DontDestroyOnLoad(component->sceneObject());
    return component;
}

} // namespace

void BindingCatalogue::BindServices(Resolver& r, const BindingContext& context) {
    CommonServicesBinding::BindCommonServices(r, context);
    PlatformBindings::BindPlatformSpecificServices(r);
    PlatformBindings::BindMigrations(r);
    PlatformBindings::BindDateTimeProvider(r);
    PlatformBindings::BindAdSystem(r);
    PlatformBindings::BindReviewService(r);
    PlatformBindings::BindWeightAdjustmentService(r);
    RunFactoryBinding::BindRunFactory(r);
    BindApplicationFrame(r, context);
    BindAnalytics(r, context);
    BindGameServices(r, context);
    BindNormalRunMode(r, context);
    BindGameData(r, context);
    BindLevelGeneration(r, context);
    BindAudioAndUI(r, context);
    BindPowerupsAndPickups(r, context);
    BindFeatures(r, context);
    RunFactoryBinding::BindEventServices(r);
    context.loadingStats->SetCheckpoint("BindServices");
}

// Application frame and data holders.
void BindingCatalogue::BindApplicationFrame(Resolver& r, const BindingContext& context) {
    // 1. factory -> IStateMachine<AppState>: the application state machine of the state-machine host ...
    r.ResultOf([] {
         auto* host = Engine::SceneObject::FindObjectOfType<States::StateMachineBehaviour>(true);
         if (!host) throw Engine::InvalidOperationError("Tried to use IStateMachine before it has been loaded");
         return Unowned<Core::States::IStateMachine<States::AppState>>(&host->stateMachine());
     })
        .ResolvesOwnType();
    // 2. factory -> AppLoadingStatePayload (own type): the main data container's loadingPayload, the ...
    r.ResultOf([] { return Unowned(MainData("Tried to use AppLoadingStatePayload before it has been loaded").loadingPayload); })
        .ResolvesOwnType();
    // 3. factory -> AppGameOverStatePayload (own type): the main data container's gameOverPayload; no ...
    r.ResultOf([] { return Unowned(MainData("Tried to use AppGameOverStatePayload before it has been loaded").gameOverPayload); })
        .ResolvesOwnType();
    // 4. factory -> UpdateSpecificData (own type): the per-release data container's updateSpecificData; ...
    r.ResultOf([] {
         auto* holder = Engine::SceneObject::FindObjectOfType<Level::UpdateSpecificDataContainer>(true);
         if (!holder) throw Engine::InvalidOperationError("Tried to use UpdateSpecificData before it has been loaded");
         return Unowned(holder->updateSpecificData);
     })
        .ResolvesOwnType();
    // 5. constant -> LoadedCityProvider (own type): the function GetLoadedCity.
    r.Constant<Level::LoadedCityProvider>(Level::LoadedCityProvider(context.loadedCity)).ResolvesOwnType();
    // 6. MainThreadDispatcher -> IDispatcher.
    r.ResultOf([] { return std::make_shared<Core::Timing::MainThreadDispatcher>(); }).Resolves<Core::Timing::IDispatcher>();
    // 7. AnalyticsInitializer -> IAnalyticsInitializer; ChangeableUserData argument: save game user.
    r.InstanceOf<Analytics::AnalyticsInitializer>().Resolves<Analytics::IAnalyticsInitializer>();
    // 8. ApplicationAnalytics -> own type.
    r.InstanceOf<Analytics::ApplicationAnalytics>().ResolvesOwnType();
    // 9. factory -> IDeviceLocaleProvider (own type): the bound IDeviceUtility itself; every device ...
    r.ResultOf([](std::shared_ptr<Device::IDeviceUtility> device) {
         return std::dynamic_pointer_cast<Core::App::IDeviceLocaleProvider>(device);
     })
        .ResolvesOwnType();
    // (later) 10. PerformanceHelper -> IPerformanceHelper.
}

// Analytics services, with the in-app updates, unlock and keycard services among them.
void BindingCatalogue::BindAnalytics(Resolver& r, const BindingContext& context) {
    (void)context;
    // 11. SinglePlayerLeaderboardAnalytics -> ISinglePlayerLeaderboardAnalytics
    r.InstanceOf<Analytics::SinglePlayerLeaderboardAnalytics>().Resolves<Analytics::ISinglePlayerLeaderboardAnalytics>();
    // 12. RevivalAnalytics -> IRevivalAnalytics
    r.InstanceOf<Analytics::RevivalAnalytics>().Resolves<Analytics::IRevivalAnalytics>();
    // 13. PerformanceAnalytics -> IPerformanceAnalytics
    r.InstanceOf<Analytics::PerformanceAnalytics>().Resolves<Analytics::IPerformanceAnalytics>();
    // 14. UIAnalytics -> IUIAnalytics
    r.InstanceOf<Analytics::UIAnalytics>().Resolves<Analytics::IUIAnalytics>();
    // 15. ABTestAnalytics -> IABTestAnalytics
    r.InstanceOf<Analytics::ABTestAnalytics>().Resolves<Analytics::IABTestAnalytics>();
    // 16. SeasonPassAnalytics -> ISeasonPassAnalytics
    r.InstanceOf<Analytics::SeasonPassAnalytics>().Resolves<Analytics::ISeasonPassAnalytics>();
    // 17. InAppAnalytics -> IInAppAnalytics
    r.InstanceOf<Analytics::InAppAnalytics>().Resolves<Analytics::IInAppAnalytics>();
    // (later) 18. InAppUpdateService -> IInAppUpdates
    // 19. CharacterAnalytics -> ICharacterAnalytics
    r.InstanceOf<Analytics::CharacterAnalytics>().Resolves<Analytics::ICharacterAnalytics>();
    // 20. GameOverScreenAnalytics -> IGameOverScreenAnalytics
    r.InstanceOf<Analytics::GameOverScreenAnalytics>().Resolves<Analytics::IGameOverScreenAnalytics>();
    // 21. UpgradeAnalytics -> IUpgradeAnalytics
    r.InstanceOf<Analytics::UpgradeAnalytics>().Resolves<Analytics::IUpgradeAnalytics>();
    // 22. SoftCurrencyAnalytics -> ISoftCurrencyAnalytics
    r.InstanceOf<Analytics::SoftCurrencyAnalytics>().Resolves<Analytics::ISoftCurrencyAnalytics>();
    // 23. CrewAnalytics -> ICrewAnalytics
    r.InstanceOf<Analytics::CrewAnalytics>().Resolves<Analytics::ICrewAnalytics>();
    // 24. AdsTracker -> IAdAnalytics
    r.InstanceOf<Analytics::AdsTracker>().Resolves<Analytics::IAdAnalytics>();
    // 25. TutorialAnalytics -> ITutorialAnalytics
    r.InstanceOf<Analytics::TutorialAnalytics>().Resolves<Analytics::ITutorialAnalytics>();
    // 26. LevelGenerationAnalytics -> ILevelGenerationAnalytics
    r.InstanceOf<Analytics::LevelGenerationAnalytics>().Resolves<Analytics::ILevelGenerationAnalytics>();
    // 27. InAppUpdatesAnalytics -> IInAppUpdatesAnalytics
    r.InstanceOf<Analytics::InAppUpdatesAnalytics>().Resolves<Analytics::IInAppUpdatesAnalytics>();
    // 28. AgeGateAnalytics -> IAgeGateAnalytics
    r.InstanceOf<Analytics::AgeGateAnalytics>().Resolves<Analytics::IAgeGateAnalytics>();
    // 29. MultiplierAnalytics -> IMultiplierAnalytics
    r.InstanceOf<Analytics::MultiplierAnalytics>().Resolves<Analytics::IMultiplierAnalytics>();
    // 30. PlayersJourneyAnalytics -> IPlayersJourneyAnalytics
    r.InstanceOf<Analytics::PlayersJourneyAnalytics>().Resolves<Analytics::IPlayersJourneyAnalytics>();
    // 31. NarrativeAnalytics -> INarrativeAnalytics
    r.InstanceOf<Analytics::NarrativeAnalytics>().Resolves<Analytics::INarrativeAnalytics>();
    // 32. SettingsAnalytics -> ISettingsAnalytics
    r.InstanceOf<Analytics::SettingsAnalytics>().Resolves<Analytics::ISettingsAnalytics>();
    // 33. MissionAnalytics -> IMissionAnalytics
    r.InstanceOf<Analytics::MissionAnalytics>().Resolves<Analytics::IMissionAnalytics>();
    // 34. VaultAnalytics -> IVaultAnalytics
    r.InstanceOf<Analytics::VaultAnalytics>().Resolves<Analytics::IVaultAnalytics>();
    // 35. PlayerInfoAnalytics -> IPlayerInfoAnalytics
    r.InstanceOf<Analytics::PlayerInfoAnalytics>().Resolves<Analytics::IPlayerInfoAnalytics>();
    // 36. DailyMenuAnalytics -> IDailyMenuAnalytics
    r.InstanceOf<Analytics::DailyMenuAnalytics>().Resolves<Analytics::IDailyMenuAnalytics>();
    // (later) 37. BenchmarkAnalytics -> IBenchmarkAnalytics
    // 38. AppTerminationAnalytics -> own type
    r.InstanceOf<Analytics::AppTerminationAnalytics>().ResolvesOwnType();
    // 39. CurrencyConversionAnalytics -> ICurrencyConversionAnalytics
    r.InstanceOf<Analytics::CurrencyConversionAnalytics>().Resolves<Analytics::ICurrencyConversionAnalytics>();
    // 40. FeatureUnlockAnalytics -> IFeatureUnlockAnalytics
    r.InstanceOf<Analytics::FeatureUnlockAnalytics>().Resolves<Analytics::IFeatureUnlockAnalytics>();
    // 41. NotificationAnalytics -> INotificationAnalytics
    r.InstanceOf<Analytics::NotificationAnalytics>().Resolves<Analytics::INotificationAnalytics>();
    // 42. ResearchAnalytics -> IResearchAnalytics
    r.InstanceOf<Analytics::ResearchAnalytics>().Resolves<Analytics::IResearchAnalytics>();
    // (later) 43. UnlockService -> IUnlockService
    // (later) 44. KeycardService -> own type
    // 45. PromoCodeAnalytics -> IPromoCodeAnalytics
    r.InstanceOf<Analytics::PromoCodeAnalytics>().Resolves<Analytics::IPromoCodeAnalytics>();
    // 46. RobotAnalytics -> IRobotAnalytics
    r.InstanceOf<Analytics::RobotAnalytics>().Resolves<Analytics::IRobotAnalytics>();
    // 47. HackBallChallengeAnalytics -> IHackBallChallengeAnalytics
    r.InstanceOf<Analytics::HackBallChallengeAnalytics>().Resolves<Analytics::IHackBallChallengeAnalytics>();
    // 48. TimeTrialChallengeEventAnalytics -> ITimeTrialChallengeEventAnalytics
    r.InstanceOf<Analytics::TimeTrialChallengeEventAnalytics>().Resolves<Analytics::ITimeTrialChallengeEventAnalytics>();
    // 49. EventHubAnalytics -> IEventHubAnalytics
    r.InstanceOf<Analytics::EventHubAnalytics>().Resolves<Analytics::IEventHubAnalytics>();
    // 50. GoldRushChallengeAnalytics -> IGoldRushChallengeAnalytics
    r.InstanceOf<Analytics::GoldRushChallengeAnalytics>().Resolves<Analytics::IGoldRushChallengeAnalytics>();
    // 51. BonusEventAnalytics -> IBonusEventAnalytics
    r.InstanceOf<Analytics::BonusEventAnalytics>().Resolves<Analytics::IBonusEventAnalytics>();
    // 52. SkinAnalytics -> ISkinAnalytics
    r.InstanceOf<Analytics::SkinAnalytics>().Resolves<Analytics::ISkinAnalytics>();
    // 53. TalentAnalytics -> ITalentAnalytics
    r.InstanceOf<Analytics::TalentAnalytics>().Resolves<Analytics::ITalentAnalytics>();
}

// Game time, run control, shop and other services.
void BindingCatalogue::BindGameServices(Resolver& r, const BindingContext& context) {
    (void)context;
    // 54. GameTime -> IGameTime; named argument baseTimeScale = 0.0 (a float). Game time therefore stands ...
    r.InstanceOf<Run::Level::GameTime>().WithParameter("baseTimeScale").Valued(0.0f).Resolves<Run::Level::IGameTime>();
    // 55. GameController -> IGameController
    r.InstanceOf<Run::GameController>().Resolves<Run::IGameController>();
    // (later) 56. InAppPurchasePayoutService -> own type
    // (later) 57. InAppPurchaseService -> IInAppPurchaseService
    // (later) 58. ShopOffersManager -> IShopOffersManager
    // (later) 59. AppStoreProvider -> IAppStoreProvider
    // 60. Reminders -> own type
    r.InstanceOf<Online::Reminders>().ResolvesOwnType();
    // 61. RemindersRedirect -> own type
    r.InstanceOf<Online::RemindersRedirect>().ResolvesOwnType();
    // (later) 62. RobotService -> IRobotService
    // 63. UICrashReporterContext -> own type
    r.InstanceOf<UI::Core::UICrashReporterContext>().ResolvesOwnType();
    // (later) 64. factory -> CurrencyData (own type): payload currencyData.
    // 65. factory -> IRunProvider: the application state machine's run state, GetState<AppRunState>().
    r.ResultOf([](std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         return Unowned<Run::IRunProvider>(machine->GetState<States::AppRunState>());
     })
        .ResolvesOwnType();
    // (later) 66. factory -> DefaultCameraData: release defaultCameraData.
    // (later) 67. factory -> TrainMeshes: release trainMeshes.
    // (later) 68. factory -> ArtblockChunkData: release artblockChunkData.
    // 69. factory -> SkylineSetup: a new instance made from the template release skylineSetup.
    // No release data carries a skyline template yet: null until one does.
    r.ResultOf([](std::shared_ptr<Level::UpdateSpecificData>) { return std::shared_ptr<Rendering::SkylineSetup>(); })
        .ResolvesOwnType();
    // (later) 70. factory -> UpdateSpecificSeasonData (own type): release seasonData.
}

// The normal run mode; its game-over sequence and speed provider are visible only to it.
void BindingCatalogue::BindNormalRunMode(Resolver& r, const BindingContext& context) {
    (void)context;
    // (later) 71. NormalRunGameOverSequence -> GameOverSequence, only for NormalRunMode; NormalRunPayload argument:
    //   payload normalRunPayload.
    // 72. NormalRunGameSpeedProvider -> IGameSpeedProviderAdmin, only for NormalRunMode; GameSpeedSettings ...
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload, std::shared_ptr<Run::IRunProvider> runs,
                  std::shared_ptr<Crew::IBonusEffectService> bonusEffects) {
         return std::make_shared<Run::Level::NormalRunGameSpeedProvider>(payload->normalRunGameSpeedSettings,
                                                                         std::move(runs), std::move(bonusEffects));
     })
        .WhenInjectedInto<Run::NormalRunMode>()
        .Resolves<Run::Level::IGameSpeedProviderAdmin>();
    // 73. NormalRunMode -> own type; NormalRunPayload argument: payload normalRunPayload; ...
    r.InstanceOf<Run::NormalRunMode>().Initialized(false).ByInvoking("Init").ResolvesOwnType();
    // 74. CurrentRunGameSpeedProvider -> IGameSpeedProvider
    r.InstanceOf<Run::Level::CurrentRunGameSpeedProvider>().Resolves<Run::Level::IGameSpeedProvider>();
}

// Game and meta data, camera.
void BindingCatalogue::BindGameData(Resolver& r, const BindingContext& context) {
    (void)context;
    // 75. factory -> GameData: payload gameData (a new asset's defaults when the payload names none).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->gameData) return Unowned(payload->gameData);
         return std::make_shared<Run::Level::GameData>();
     })
        .ResolvesOwnType();
    // (later) 76. factory -> InAppData: payload inAppData.
    // (later) 77. factory -> ShopOfferData: payload shopOfferData.
    // (later) 78. factory -> DemolishableObstacleData: payload demolishableObstacleData.
    // (later) 79. factory -> DailyGiftLootTable: payload _dailyGiftLootTable.
    // (later) 80. factory -> LootParameterLookup: payload lootParameterLookup.
    // (later) 81. DailyGiftSystem -> IDailyGiftSystem; DailyGiftParameters argument: payload dailyGiftParameters.
    // (later) 82. DroneDeliveryManager -> own type; DroneDeliveryData argument: payload droneDeliveryData;
    //   ChangeableDroneDeliverySaveData argument: save game droneDelivery.
    // 83. factory -> CameraMachineBehaviour: the camera machine already present in the loaded scenes, or, ...
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (auto* placed = Engine::SceneObject::FindObjectOfType<States::CameraMachineBehaviour>(true))
             return Unowned(placed);
         return Unowned(Kept<States::CameraMachineBehaviour>(payload->cameraMachineTemplate, "CameraMachine"));
     })
        .ResolvesOwnType();
    // 84. factory -> IStateMachine<CameraState>: the camera machine's machine.
    r.ResultOf([](std::shared_ptr<States::CameraMachineBehaviour> camera) {
         return Unowned<Core::States::IStateMachine<Run::Camera::CameraState>>(&camera->machine());
     })
        .ResolvesOwnType();
    // 85. DataObjectSelector<CameraTransformData> -> IDataObjectSelector<CameraTransformData>
    r.InstanceOf<Core::Values::DataObjectSelector<Run::Camera::CameraTransformData>>()
        .Resolves<Core::Values::IDataObjectSelector<Run::Camera::CameraTransformData>>();
    // 86. DataObjectSelector<CameraThemeData> -> IDataObjectSelector<CameraThemeData>
    r.InstanceOf<Core::Values::DataObjectSelector<Run::Camera::CameraThemeData>>()
        .Resolves<Core::Values::IDataObjectSelector<Run::Camera::CameraThemeData>>();
    // (later) 87. CascadingUnlocks -> own type; its entry-array argument: the three cascading-unlock entries described
    //   below.
    // (later) 88. TutorialProvider -> own type; TutorialData array argument: payload tutorialDataList.
}

// Per-release art and level generation.
void BindingCatalogue::BindLevelGeneration(Resolver& r, const BindingContext& context) {
    (void)context;
    // (later) 89. factory -> UpdateSpecificArtData: release artData.
    // (later) 90. factory -> RoadArtData: release roadArtData.
    // (later) 91. factory -> UpdateSpecificVehicleData: release vehicleData.
    // (later) 92. factory -> UpdateSpecificGradientData: release vehicleGradientData.
    // (later) 93. ArtblockGeneration -> ArtblockGeneration and IUpdateSpecificArtProvider; NormalRunLevelGenerationData
    //   argument: release normalRunLevelGenerationData.
    // (later) 94. LevelGeneratorFactory -> all interfaces
    // 95. LevelFactory -> all interfaces
    r.ResultOf([] { return std::make_shared<Run::Level::LevelFactory>(); }).Resolves<Run::Level::ILevelFactory>();
}

// Audio and UI.
void BindingCatalogue::BindAudioAndUI(Resolver& r, const BindingContext& context) {
    (void)context;
    // 96. factory -> StateBasedAudioData: payload stateBasedAudioData.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) { return Unowned(payload->stateBasedAudioData); })
        .ResolvesOwnType();
    // (later) 97. factory -> IAudioSystem: a new instance made from the template payload audioSystemTemplate;
    //   initializer: invokes the instance method named Initialize.
    // (later) 98. DataObjectSelector of the engine's audio mixer snapshots -> IDataObjectSelector of the same element
    //   type.
    // (later) 99. StateBasedAudio -> own type; StateBasedAudioData argument: payload stateBasedAudioData.
    // (later) 100. HintSpeechBubbleSystem -> own type; HintSpeechBubbleResources argument: payload
    //   uiResources.hintSpeechBubbles.
    // (later) 101. factory -> UIRoot: a new instance made from the template payload uiRootTemplate.
    // 102. UISystem -> IUISystem, IUISystemInternal, ITemplateInstanceProvider<PopupBase>, ...
    r.InstanceOf<UI::Core::UISystem>().Resolves<UI::Core::IUISystem>().And<UI::Core::IUISystemInternal>();
    // 103. factory -> AuxCameras: a new instance made from the template payload auxCameras, kept ...
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         auto* cameras = Kept<Rendering::AuxCameras>(payload->auxCameras, "AuxCameras");
         cameras->EnsureCameras();
         return Unowned(cameras);
     })
        .ResolvesOwnType();
    // 104. factory -> RenderTextureCamera: the auxiliary cameras' renderTextureCamera.
    r.ResultOf([](std::shared_ptr<Rendering::AuxCameras> cameras) { return Unowned(cameras->renderTextureCamera); })
        .ResolvesOwnType();
    // 105. factory -> UI3DCamera: the auxiliary cameras' ui3DRenderCamera.
    r.ResultOf([](std::shared_ptr<Rendering::AuxCameras> cameras) { return Unowned(cameras->ui3DRenderCamera); })
        .ResolvesOwnType();
    // 106. CameraThemeController -> own type
    r.InstanceOf<Run::Camera::CameraThemeController>().ResolvesOwnType();
    // (later) 107. factory -> IInputHandler and IInputSimulation (one instance): the UI root's inputHandler.
    // (later) 108. factory -> SafeAreaHelper: the UI root's safeAreaHelper.
    // (later) 109. factory -> IBriefPoster: the UI root's briefPoster.
    // 110. factory -> StatusBarManager: the UI root's statusBarManager.
    // The UI root arrives with the UI framework; until then the status bar
    // is the one placed in a loaded scene, or a new one kept across loads.
    r.ResultOf([] {
         if (auto* placed = Engine::SceneObject::FindObjectOfType<UI::Menu::StatusBarManager>(true)) return Unowned(placed);
         return Unowned(Kept<UI::Menu::StatusBarManager>(nullptr, "StatusBarManager"));
     })
        .ResolvesOwnType();
    // (later) 111. factory -> BackBarManager: the UI root's backBarManager.
    // (later) 112. TemplateInstanceCache<PopupBase> -> own type
    // (later) 113. TemplateInstanceCache<ScreenBase> -> own type
    // (later) 114. TemplateInstanceCache<SlideInBase> -> own type
    // (later) 115. TemplateInstanceCache<InGameFeedbackBase> -> own type
    // (later) 116. ScreenGrab -> IScreenGrab
    // (later) 117. factory -> ColorData: payload uiResources.uiColors.
    // (later) 118. factory -> TransitionResources: payload uiResources.transitions.
}

// Powerups and pickup reactions.
void BindingCatalogue::BindPowerupsAndPickups(Resolver& r, const BindingContext& context) {
    (void)context;
    (void)r;
    // (later) 119. CoinMagnetPowerup -> own type
    // (later) 120. CoinMultiplierPowerup -> own type
    // (later) 121. ScoreBoostPowerup -> own type
    // (later) 122. DoubleJumpPowerup -> own type
    // (later) 123. ShieldPowerup -> own type
    // (later) 124. DroneRidePowerup -> own type
    // (later) 125. SlowFallPowerup -> own type
    // (later) 126. SpeedSuitPowerup -> own type
    // (later) 127. PowerGlovesPowerup -> own type
    // (later) 128. MicroMissionPowerup -> own type
    // (later) 129. PowerupHandler -> own type
    // (later) 130. factory -> PowerupData: payload powerupData, after calling its Initialize().
    // (later) 131. WorkshopDataService -> own type
    // (later) 132. CurrencyPickupReaction -> own type and all interfaces
    // (later) 133. PowerupPickupReaction<CoinMagnetPowerup, CoinMagnetPickup> ->
    //   IInteractableObjectReaction<CoinMagnetPickup>
    // (later) 134. PowerupPickupReaction<CoinMultiplierPowerup, CoinMultiplierPickup> ->
    //   IInteractableObjectReaction<CoinMultiplierPickup>
    // (later) 135. PowerupPickupReaction<ScoreBoostPowerup, ScoreBoostPickup> ->
    //   IInteractableObjectReaction<ScoreBoostPickup>
    // (later) 136. PowerupPickupReaction<DoubleJumpPowerup, DoubleJumpPickup> ->
    //   IInteractableObjectReaction<DoubleJumpPickup>
    // (later) 137. PowerupPickupReaction<SlowFallPowerup, SlowFallPickup> ->
    //   IInteractableObjectReaction<SlowFallPickup>
    // (later) 138. ShieldPickupReaction -> IInteractableObjectReaction<ShieldPickup>
    // (later) 139. DroneRidePickupReaction -> IInteractableObjectReaction<DroneRidePickup>
    // (later) 140. MicroMissionPickupReaction -> IInteractableObjectReaction<MicroMissionPickup>
    // (later) 141. KeycardPickupReaction -> IInteractableObjectReaction<KeycardPickup>
    // (later) 142. HackBallPickupReaction -> IInteractableObjectReaction<HackBallPickup>
    // (later) 143. SpeedBoostPickupReaction -> IInteractableObjectReaction<SpeedBoostPickup>
    // (later) 144. PowerupPickupReaction<SpeedSuitPowerup, SpeedSuitPickup> ->
    //   IInteractableObjectReaction<SpeedSuitPickup>
    // (later) 145. PowerupPickupReaction<PowerGlovesPowerup, PowerGlovesPickup> ->
    //   IInteractableObjectReaction<PowerGlovesPickup>
    // (later) 146. PowerupPickupReaction<PowerGlovesPowerup, ShortenedPowerGlovesPickup> ->
    //   IInteractableObjectReaction<ShortenedPowerGlovesPickup>
    // (later) 147. PowerupPickupReaction<SlowFallPowerup, ShortenedSlowFallPickup> ->
    //   IInteractableObjectReaction<ShortenedSlowFallPickup>
    // (later) 148. PowerupPickupReaction<SpeedSuitPowerup, ShortenedSpeedSuitPickup> ->
    //   IInteractableObjectReaction<ShortenedSpeedSuitPickup>
    // (later) 149. PowerupPickupReaction<PowerGlovesPowerup, UnskippablePowerGlovePickup> ->
    //   IInteractableObjectReaction<UnskippablePowerGlovePickup>
    // (later) 150. PowerupPickupReaction<SlowFallPowerup, UnskippableSlowFallPickup> ->
    //   IInteractableObjectReaction<UnskippableSlowFallPickup>
    // (later) 151. PowerupPickupReaction<DoubleJumpPowerup, UnskippableDoubleJumpPickup> ->
    //   IInteractableObjectReaction<UnskippableDoubleJumpPickup>
    // (later) 152. GetawayDronePickupReaction -> IInteractableObjectReaction<GetawayDronePickup>
    // (later) 153. PowerupSpawnerEvents -> own type
    // (later) 154. PowerupReferences -> own type
}

// Economy, crew, rooms and features.
void BindingCatalogue::BindFeatures(Resolver& r, const BindingContext& context) {
    // (later) 155. factory -> PurchaseData: payload purchaseData.
    // (later) 156. UpgradeHandler -> own type
    // 157. BonusEffectService -> IBonusEffectService and IBonusEffectAdminService (one instance)
    r.InstanceOf<Crew::BonusEffectService>().Resolves<Crew::IBonusEffectService>().And<Crew::IBonusEffectAdminService>();
    // 158. TalentService -> ITalentService; TalentData argument: payload talentData; initializer: ...
    r.InstanceOf<Crew::TalentService>().Initialized(false).ByInvoking("Initialize").Resolves<Crew::ITalentService>();
    // (later) 159. PurchaseHandler -> own type
    // (later) 160. Wallet -> own type
    // 161. SaveGame -> ISaveGame
    r.ResultOf([](std::shared_ptr<Online::IHalvexAuth> auth, std::shared_ptr<Persistence::Storage::SafeFileSystem> fileSystem,
                  std::shared_ptr<Persistence::Serialization::ISerializer> serializer,
                  Persistence::Save::DataMigrationsFactory migrations) {
         return std::make_shared<Persistence::Save::SaveGame>(auth, fileSystem, serializer, migrations);
     })
        .Resolves<Persistence::Save::ISaveGame>();
    // (later) 162. factory -> IVaultParameterProvider: payload vaults (a VaultParameterStore).
    // (later) 163. factory -> IValueConversion: payload valueConversions (a ValueConversions).
    // (later) 164. VaultService -> IVaultService
    // (later) 165. PiggyBankService -> IPiggyBankService; PiggyBankData argument: payload piggyBankData.
    // (later) 166. factory -> PromoCodeLootLookup: payload promoCodeLootData.
    // (later) 167. CodeRedemptionServer -> ICodeRedemptionServer; base-address argument: an absolute address made from
    //   the online settings' promoCodeSettings.promoCodeBaseUrl, read from IOnlineSettings<SettingsData> when
    //   the server is created.
    // (later) 168. PromoCodeService -> own type
    // (later) 169. QualityService -> own type; ChangeablePreferencesSaveData argument: save game preferences;
    //   CustomQualitySettingsData argument: payload customQualitySettingsData.
    // (later) 170. QualityPerformanceService -> IQualityPerformanceService; CustomQualitySettingsData argument: payload
    //   customQualitySettingsData.
    // 171. constant -> ILoadingStats: the start-up's _loadingStats.
    r.Constant<Build::ILoadingStats>(context.loadingStats).Resolves<Build::ILoadingStats>();
    // (later) 172. factory -> IMissionProvider: payload microMissions (a MicroMissionParameters).
    // (later) 173. MicroMissions -> IMicroMissions
    // (later) 174. factory -> MilestoneData: payload milestoneData.
    // (later) 175. MilestoneManager -> IMilestoneManager
    // (later) 176. factory -> ICharacterParameterProvider: payload characters (a CharacterParameterStore).
    // 177. CharacterDataService -> ICharacterDataService
    r.InstanceOf<Crew::CharacterDataService>().Resolves<Crew::ICharacterDataService>();
    // (later) 178. CharactersSkinService -> ICharactersSkinService; CharactersSkinData argument: payload
    //   charactersSkinData.
    // (later) 179. factory -> MultiplierParameters: payload multipliers.
    // (later) 180. MultiplierService -> IMultiplierService
    // 181. Strings -> IStrings; LocalizationData argument: payload localizationData.
    r.InstanceOf<Localization::Strings>()
        .WithParameter("localizationData")
        .From([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
            return Unowned(payload->localizationData);
        })
        .Resolves<Localization::IStrings>();
    // 182. SpreadsheetUploader -> own type
    r.InstanceOf<Debug::SpreadsheetUploader>().ResolvesOwnType();
    // 183. Spreadsheets -> own type
    r.InstanceOf<Debug::Spreadsheets>().ResolvesOwnType();
    // 184. FpsBenchmarkManager -> own type
    r.InstanceOf<Debug::FpsBenchmarkManager>().ResolvesOwnType();
    // 185. FpsTracker -> own type
    r.InstanceOf<Debug::FpsTracker>().ResolvesOwnType();
    // (later) 186. CustomCullingLayers -> own type; CullingDistances argument: payload cullingDistances.
    // (later) 187. VaultRoom -> own type; VaultRoomData argument: payload vaultRoomData.
    // (later) 188. WorkshopRoom -> own type; WorkshopRoomData argument: payload workshopRoomData.
    // (later) 189. MissionRoom -> own type; MissionRoomData argument: payload missionRoomData; IHideoutMissionSaveData
    //   argument: save game hideout.
    // (later) 190. RobotRoom -> own type; RobotRoomData argument: payload robotRoomData.
    // (later) 191. ResearchRoom -> own type; ResearchRoomData argument: payload researchRoomData.
    // (later) 192. RoomStore -> own type
    // (later) 193. RoomService -> own type; ChangeableHideoutSaveData argument: save game hideout; BreadcrumbAsset
    //   argument: payload hideoutUnlockedBreadcrumb; UnlockAsset argument: payload hideoutUnlockKey.
    // (later) 194. factory -> IMissionGenerator: payload hideoutMissionGeneratorData (a CompatibilityMissionGenerator),
    //   after calling its Init with save game hideout, the resolved IDateTimeProvider and the resolved
    //   ICharacterDataService.
    // (later) 195. HideoutMissionProvider -> own type; IHideoutMissionSaveData argument: save game hideout.
    // (later) 196. MissionService -> own type; named argument canStartMissionBreadcrumb: payload
    //   canStartMissionBreadcrumb; named argument canClaimMissionBreadcrumb: payload canClaimMissionBreadcrumb.
    // (later) 197. AssignmentService -> own type; save argument: save game hideout; assignees argument: every character
    //   of ICharacterDataService.GetCharacters(), as an IAssignee, followed by every robot of
    //   IRobotService.GetRobots(); initializer: the assignee registration described below.
    // (later) 198. CharacterAssignmentReselection -> own type
    // (later) 199. factory -> RobotParameterStore: payload robots.
    // (later) 200. RobotModelGenerator -> own type; RobotModelDataSet argument: payload robotModelData.
    // (later) 201. PlayersJourneyService -> own type; PlayersJourneyParameterSetData argument: payload
    //   playersJourneyParameterSetData.
    // (later) 202. SeasonPassService -> ISeasonPassService; SeasonPassParameters argument: payload
    //   seasonPassParameters.
    // (later) 203. BreadcrumbSystem -> IBreadcrumbSystem; BreadcrumbData argument: payload uiResources._breadcrumbData.
    // 204. AgeGateManager -> IAgeGate; ChangeableUserData argument: save game user; AgeGateSettings ...
    r.InstanceOf<Online::AgeGateManager>().Resolves<Online::IAgeGate>();
    // 205. EnergyService -> IEnergyService; CurrencyData argument: payload currencyData; EnergyData ...
    r.InstanceOf<Economy::EnergyService>().Resolves<Economy::IEnergyService>();
    // (later) 206. PlayerCurrencySnapshotAnalytics -> IPlayerCurrencySnapshotAnalytics;
    //   PlayerCurrencySnapshotAnalyticsData argument: payload playerCurrencySnapshotAnalyticsData.
    // (later) 207. UserFeedbackService -> own type; UserFeedbackDataStore argument: payload userFeedbackDataStore.
    // (later) 208. LowMemoryTrigger -> own type; LowMemoryReferences argument: the UI root's lowMemoryReferences.
    // (later) 209. DailyGoalsService -> IDailyGoalsService; DailyGoalsParameterStore argument: payload
    //   dailyGoalsParameterStore.
    // (later) 210. DailySurpriseService -> IDailySurpriseService; DailySurpriseData argument: payload
    //   dailySurpriseData.
    // (later) 211. SinglePlayerLeaderboardService -> ISinglePlayerLeaderboardService; SinglePlayerLeaderboardData
    //   argument: payload singlePlayerLeaderboardData.
    // (later) 212. ConditionWatcher -> IConditionWatcher
    // (later) 213. InfinitePowerupService -> IInfinitePowerupService
    // (later) 214. NewUpdateService -> INewUpdateService
}
} // namespace Vellgate::App::Root
