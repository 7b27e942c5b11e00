#include "app/states/AppLoadingStateLoader.h"

#include "analytics/AppTerminationAnalytics.h"
#include "analytics/ApplicationAnalytics.h"
#include "analytics/IAnalyticsInitializer.h"
#include "analytics/INotificationAnalytics.h"
#include "analytics/IUIAnalytics.h"
#include "app/audio/IAudioSystem.h"
#include "app/audio/StateBasedAudio.h"
#include "app/audio/UIAudioInstance.h"
#include "app/build/ILoadingStats.h"
#include "app/device/FrameTimingReporter.h"
#include "app/device/IQualityPerformanceService.h"
#include "app/device/QualityService.h"
#include "app/device/SafeAreaHelper.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/Service.h"
#include "app/root/ViewClasses.h"
#include "app/states/AppLoadingState.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/util/MiscExtensions.h"
#include "core/util/NumberExtensions.h"
#include "crew/CharacterAssignmentReselection.h"
#include "crew/ITalentService.h"
#include "economy/CascadingUnlocks.h"
#include "economy/CurrencyConverter.h"
#include "economy/CurrencyData.h"
#include "economy/IEnergyService.h"
#include "economy/records/ICurrencyKinds.h"
#include "economy/records/IUnlockService.h"
#include "engine/loop/Time.h"
#include "engine/platform/InLevelAds.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionService.h"
#include "hideout/services/WorkshopDataService.h"
#include "hideout/upgrades/IVaultService.h"
#include "interactables/PoolDataCollection.h"
#include "level/art/UpdateSpecificData.h"
#include "level/generation/LevelArea.h"
#include "level/generation/NormalRunLevelGenerationData.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/DroneDeliveryManager.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/services/PromoCodeService.h"
#include "online/services/Reminders.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/PromoCodeSaveData.h"
#include "rendering/BendEffect.h"
#include "rendering/CustomCullingLayers.h"
#include "rendering/SkylineSetup.h"
#include "run/NormalRunMode.h"
#include "run/Run.h"
#include "run/level/AdSpace.h"
#include "run/level/GameData.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/services/IInAppPurchaseService.h"
#include "ui/core/IScreenGrab.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/LowMemoryTrigger.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"

namespace Vellgate::App::States {

using Root::Service;

namespace {

constexpr float None = -1.0f;

void Nothing(AppLoadingStateLoader&) {}

void InitializeAnalytics(AppLoadingStateLoader&) { Service::Get<Analytics::IAnalyticsInitializer>()->Initialize(); }

void ResolveApplicationAnalytics(AppLoadingStateLoader&) { Service::Get<Analytics::ApplicationAnalytics>(); }

void InitializeTerminationAnalytics(AppLoadingStateLoader&) {
    Service::Get<Analytics::AppTerminationAnalytics>()->Initialize();
}

void ResolveLowMemoryTrigger(AppLoadingStateLoader&) { Service::Get<UI::Core::LowMemoryTrigger>(); }

void ResolveNotificationAnalytics(AppLoadingStateLoader&) { Service::Get<Analytics::INotificationAnalytics>(); }

void InitializeFrameTimingReporter(AppLoadingStateLoader&) {
    Device::FrameTimingReporter::Initialize(*Service::Get<UI::Core::IUISystem>());
}

void ResolveQualityService(AppLoadingStateLoader&) {
    auto quality = Service::Get<Device::QualityService>();
    // A download still running would decide quality on the old settings;
    // the service decides again when it arrives.
    if (!Service::Get<Online::IOnlineSettings<Online::SettingsData>>()->isDownloading())
        quality->UpdateHighQualityGraphicsValue();
}

void SetFidelity(AppLoadingStateLoader& loader) {
    std::shared_ptr<Device::QualityService> quality = Service::Get<Device::QualityService>();
    Device::FrameTimingReporter::SetFidelity(quality->highQualityGraphics());
    // The service lives as long as the container, and the handler only runs
    // while the service raises its event.
    const Device::QualityService* source = quality.get();
    loader.state().KeepSubscription(quality->highQualityGraphicsChanged().Subscribe(
        [source] { Device::FrameTimingReporter::SetFidelity(source->highQualityGraphics()); }));
}

void InitializeAudioSystem(AppLoadingStateLoader&) { Service::Get<Audio::IAudioSystem>()->Initialize(); }

void ResolveStateBasedAudio(AppLoadingStateLoader&) { Service::Get<Audio::StateBasedAudio>(); }

void ResolveQualityPerformance(AppLoadingStateLoader&) { Service::Get<Device::IQualityPerformanceService>(); }

void ApplyBend(AppLoadingStateLoader&) {
    if (Rendering::BendEffect* bend = Service::Get<AppLoadingStatePayload>()->bendEffect) bend->ApplyBend();
}

void UpdateCullingLayers(AppLoadingStateLoader&) {
    Service::Get<Rendering::CustomCullingLayers>()->UpdateLayerCullDistance();
}

void InitializeCameraMachine(AppLoadingStateLoader&) { Service::Get<CameraMachineBehaviour>()->Init(); }

void SetLocalization(AppLoadingStateLoader& loader) {
    std::shared_ptr<Localization::IStrings> strings = Service::Get<Localization::IStrings>();
    // The service lives as long as the container, and the handler only runs
    // while the service raises its event.
    const Localization::IStrings* source = strings.get();
    loader.state().KeepSubscription(strings->onLanguageChanged().Subscribe(
        [source](const std::shared_ptr<Localization::Language>&) { AppLoadingStateLoader::SetLocalization(*source); }));
    AppLoadingStateLoader::SetLocalization(*strings);
}

void ResolveTalents(AppLoadingStateLoader&) { Service::Get<Crew::ITalentService>(); }

// Built here: entries passed by a high score that was never submitted are
// paid, and the feature unlocks once the high score reaches the ladder.
void ResolveSinglePlayerLeaderboard(AppLoadingStateLoader&) {
    Service::Get<LiveOps::Progression::ISinglePlayerLeaderboardService>();
}

// Built with its initializer: the saved assignment links are repaired here.
// The mission service comes with it, so missions tick (and finish while the
// game was closed) before the mission screen first asks.
void ResolveAssignments(AppLoadingStateLoader&) {
    Service::Get<Hideout::Assignments::AssignmentService>();
    Service::Get<Hideout::Missions::MissionService>();
}

// The vault being hacked is brought up to the trusted clock's now (its
// robots were loaded with the assignment service).
void ResolveVaults(AppLoadingStateLoader&) { Service::Get<Hideout::Upgrades::IVaultService>()->ProcessActiveVault(); }

void ResolveAssignmentReselection(AppLoadingStateLoader&) { Service::Get<Crew::CharacterAssignmentReselection>(); }

// Made here rather than by its first view, so the duration rule is on the
// workshop's tiers before the first run is prepared: every powerup of that
// run reads the room bonus and the bonus effects.
void ResolveWorkshopData(AppLoadingStateLoader&) { Service::Get<Hideout::Services::WorkshopDataService>(); }

// The piggy bank counts every spend from here on, before the menu first shows it.
void ResolvePiggyBank(AppLoadingStateLoader&) { Service::Get<LiveOps::Progression::IPiggyBankService>(); }

// The drone delivery ticks from here on: its grid rolls over at the local
// midnight while the game runs, and the first grid is made once unlocked.
void ResolveDroneDelivery(AppLoadingStateLoader&) { Service::Get<LiveOps::Progression::DroneDeliveryManager>(); }

// Purchases the store still holds unconfirmed are paid once they arrive.
void ResolvePurchases(AppLoadingStateLoader&) { Service::Get<Shop::Services::IInAppPurchaseService>(); }

void PreloadViews(AppLoadingStateLoader&) {
    auto* resources = Service::Get<AppLoadingStatePayload>()->uiResources;
    if (!resources) return;
    Root::BindingCatalogue::BindDebugViews(*resources);
    resources->Preload();
}

void InitializeReminders(AppLoadingStateLoader&) { Service::Get<Online::Reminders>()->Init(); }

void InitializeCrashReporterContext(AppLoadingStateLoader&) {
    Service::Get<UI::Core::UICrashReporterContext>()->Init();
}

void InitializeEnergy(AppLoadingStateLoader&) { Service::Get<Economy::IEnergyService>()->Initialize(); }

void InitializeGameData(AppLoadingStateLoader&) { Service::Get<Run::Level::GameData>()->InitData(); }

// The normal run's initial areas (each world, then its zones) come with the
// level generation data; until it exists the service is only created.
// Every player starts with the release's initial areas: each world, then
// its zones; unlocking what is unlocked already changes nothing.
void UnlockInitialAreas(AppLoadingStateLoader&) {
    auto unlocks = Service::Get<Economy::IUnlockService>();
    auto release = Service::Get<Level::Art::UpdateSpecificData>();
    const auto* generation = release ? release->normalRunLevelGenerationData() : nullptr;
    if (!unlocks || !generation) return;
    for (const Level::Generation::LevelArea& area : generation->initialAreaUnlocks()) {
        unlocks->Unlock(area.world);
        unlocks->Unlock(area.world, area.zones);
    }
}

void ConvertCurrencies(AppLoadingStateLoader&) {
    // The currency list registers the loaded kinds before anything converts.
    Service::Get<Economy::CurrencyData>();
    auto payload = Service::Get<AppLoadingStatePayload>();
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    if (payload->currencyConversion) payload->currencyConversion->ConvertCurrencies(*save);
    Economy::CurrencyConverter::WarnOfUnknownKinds(save->inventory());
}

// The pickup pools, preloaded before the first run takes from them.
void CreatePools(AppLoadingStateLoader&) {
    if (auto* pools = Service::Get<AppLoadingStatePayload>()->poolDataCollection) pools->CreatePools();
}

void ResolveCascadingUnlocks(AppLoadingStateLoader&) { Service::Get<Economy::CascadingUnlocks>(); }

// A restored code paid and saved whose confirmation the backend never got
// (a kill in between) is confirmed again; the service is only made then.
void ResendPromoCodeConfirmations(AppLoadingStateLoader&) {
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    if (save->promoCode().unconfirmedPromoCodes().empty()) return;
    Service::Get<Online::PromoCodeService>()->ResendUnconfirmedPayouts();
}

// The table of the loading step, all in one frame. Steps whose service
// does not exist yet (native view elements, vaults, leaderboards) are
// Nothing until their subsystems land; the UI root's is its start routine, run and waited for
// before the table (InitializeUI).
constexpr AppLoadingStateLoader::Step LoadSteps[] = {
    {"UIRoot", Nothing, 0.1337f},
    {"IAnalyticsInitializer", InitializeAnalytics, None},
    {"ApplicationAnalytics", ResolveApplicationAnalytics, None},
    {"AppTerminationAnalytics", InitializeTerminationAnalytics, None},
    {"LowMemoryTrigger", ResolveLowMemoryTrigger, None},
    {"FrameTimingReporter", InitializeFrameTimingReporter, 0.31415927f},
    {"QualityService", ResolveQualityService, None},
    {"SetFidelity", SetFidelity, 0.31415927f},
    {"GameData", InitializeGameData, None},
    {"IAudioSystem", InitializeAudioSystem, 0.42f},
    {"AssignmentService", ResolveAssignments, None},
    {"CreatePools", CreatePools, None},
    {"ApplyBend", ApplyBend, None},
    {"CameraMachineBehaviour", InitializeCameraMachine, None},
    {"Preload", PreloadViews, None},
    {"IUnlockService", UnlockInitialAreas, None},
    {"Reminders", InitializeReminders, 0.666f},
    {"SetupNativeViewElements", Nothing, 0.8f},
    {"IVaultService", ResolveVaults, None},
    {"StateBasedAudio", ResolveStateBasedAudio, None},
    {"ConvertCurrencies", ConvertCurrencies, 1.0f},
    {"SetLocalization", SetLocalization, None},
    {"CascadingUnlocks", ResolveCascadingUnlocks, None},
    {"CharacterAssignmentReselection", ResolveAssignmentReselection, None},
    {"CustomCullingLayers", UpdateCullingLayers, None},
    {"INotificationAnalytics", ResolveNotificationAnalytics, None},
    {"IQualityPerformanceService", ResolveQualityPerformance, None},
    {"ISinglePlayerLeaderboardService", ResolveSinglePlayerLeaderboard, None},
    {"UICrashReporterContext", InitializeCrashReporterContext, None},
    {"ITalentService", ResolveTalents, None},
    {"IEnergyService", InitializeEnergy, None},
    {"WorkshopDataService", ResolveWorkshopData, None},
    {"IPiggyBankService", ResolvePiggyBank, None},
    {"DroneDeliveryManager", ResolveDroneDelivery, None},
    {"IInAppPurchaseService", ResolvePurchases, None},
    {"PromoCodeService", ResendPromoCodeConfirmations, None},
};

} // namespace

AppLoadingStateLoader::AppLoadingStateLoader(AppLoadingState& state, IStateMachine<AppState>& machine)
    : _state(&state), _machine(&machine) {
    _loadingScreen = Engine::SceneObject::FindObjectOfType<UI::Core::LoadingScreen>(true);
}

std::span<const AppLoadingStateLoader::Step> AppLoadingStateLoader::Steps() { return LoadSteps; }

void AppLoadingStateLoader::SetLoadProgress(float progress) {
    if (_loadingScreen) _loadingScreen->SetProgress(progress);
}

void AppLoadingStateLoader::SetLocalization(const Localization::IStrings& strings) {
    using Core::Util::MiscExtensions;
    using Localization::StringID;
    auto text = [&strings](const char* key) { return strings.Get(key).value_or(std::string()); };
    MiscExtensions::setDaysString(text(StringID::ShorthandDays));
    MiscExtensions::setWeeksString(text(StringID::ShorthandWeeks));
    MiscExtensions::setMinutesString(text(StringID::ShorthandMinutes));
    MiscExtensions::setHoursString(text(StringID::ShorthandHours));
    MiscExtensions::setSecondsString(text(StringID::ShorthandSeconds));
    Core::Util::NumberExtensions::setMeterFormat(text(StringID::HighscoreLengthFormat));
}

Engine::Routine AppLoadingStateLoader::Load(std::shared_ptr<AppLoadingStateLoader> loader) {
    co_yield nullptr;
    loader->_stats = Service::Get<Build::ILoadingStats>();
    loader->_stats->SetCheckpoint("Load");
    if (loader->_state->loadingCompleted()) co_return;
    co_yield InitializeUI();
    loader->RunSteps();
    co_yield loader->InitializeInGameAds();
    loader->PrepareRun();
}

Engine::Routine AppLoadingStateLoader::InitializeUI() {
    auto root = Service::Get<UI::Core::UIRoot>();
    // The safe-area helper gives the UI's utilities and slide-ins their insets.
    Service::Get<Device::SafeAreaHelper>();
    if (auto ui = std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>())) {
        UI::Core::UIResources* resources = Service::Get<AppLoadingStatePayload>()->uiResources;
        if (resources) Root::BindViewClasses(*resources);
        ui->Init(resources, root.get());
        ui->SetScreenGrab(Service::Get<UI::Core::IScreenGrab>());
        ui->SetAnalytics(Service::Get<Analytics::IUIAnalytics>());
        ui->SetCurrencyKinds(Service::Get<Economy::ICurrencyKinds>());
        ui->SetSoundFactory(&Audio::UIAudioInstance::Create);
        // The audio system is made later than the UI: reached when needed.
        const auto snapshotOverride = [](Engine::AudioMixerSnapshot* snapshot, bool set) {
            if (!snapshot) return;
            auto audio = Service::Get<Audio::IAudioSystem>();
            if (set) audio->SetOverrideSnapshot(snapshot);
            else audio->RemoveOverrideSnapshot(snapshot);
        };
        ui->SetSnapshotOverride(snapshotOverride);
        // The rewarded video's background popup mutes the game through it.
        Shop::AdBackgroundPopup::InitializeType(snapshotOverride);
        ui->SetLoadingCameras([] {
            std::vector<Engine::Camera*> cameras;
            auto cameraOf = [](Engine::Behaviour* holder) {
                return holder ? holder->sceneObject()->GetComponent<Engine::Camera>() : nullptr;
            };
            if (auto* machine = Engine::SceneObject::FindObjectOfType<CameraMachineBehaviour>(false))
                if (Engine::Camera* main = cameraOf(machine->mainCamera())) cameras.push_back(main);
            if (auto* skyline = Engine::SceneObject::FindObjectOfType<Rendering::SkylineSetup>(false))
                if (Engine::Camera* camera = cameraOf(skyline->parallaxCamera())) cameras.push_back(camera);
            return cameras;
        });
    }
    co_yield root->Init();
}

void AppLoadingStateLoader::RunSteps() {
    for (const Step& step : LoadSteps) {
        step.run(*this);
        _stats->SetCheckpoint(step.checkpoint);
        if (step.progress >= 0.0f) SetLoadProgress(step.progress);
    }
}

namespace {
// The SDK's settings asset, and how long loading waits for its session.
constexpr const char* InGameAdSettingsAsset = "Shop/InGameAdSettings";
constexpr double InGameAdSessionWaitSeconds = 2.0;
} // namespace

Engine::Routine AppLoadingStateLoader::InitializeInGameAds() {
    auto settings = Service::Get<Online::IOnlineSettings<Online::SettingsData>>();
    // Every ad space showing its placeholder needs no SDK.
    if (Run::Level::AdSpace::PlaceholderRatio(settings->data().adSpacePlaceholderRatio) >= 1.0f) co_return;
    Engine::InLevelAds* ads = Run::Level::AdSpace::inLevelAds();
    if (!ads || ads->sessionStarted()) co_return;
    std::string camera;
    if (auto* machine = Engine::SceneObject::FindObjectOfType<CameraMachineBehaviour>(false))
        if (machine->mainCamera()) camera = machine->mainCamera()->sceneObject()->name();
    ads->StartSession(InGameAdSettingsAsset,
                      Service::Get<Persistence::Save::ISaveGame>()->device().halvexDeviceId.value_or(""), camera);
    // Loading goes on without ads when the session takes longer.
    const double until = Run::Level::AdSpace::RealtimeNow() + InGameAdSessionWaitSeconds;
    while (!ads->sessionStarted() && Run::Level::AdSpace::RealtimeNow() < until)
        co_yield nullptr;
}

void AppLoadingStateLoader::PrepareRun() {
    std::shared_ptr<Run::Run> run = Service::Get<Run::NormalRunMode>()->PrepareRun();
    AppRunState* runState = _machine->GetState<AppRunState>();
    AppLoadingState* state = _state;
    runState->PreloadGameLevel(std::move(run), [state] { state->ReportLoadingCompleted(); });
    _stats->SetCheckpoint("PrepareRun");
}

} // namespace Vellgate::App::States
