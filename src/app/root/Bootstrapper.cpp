#include "app/root/Bootstrapper.h"

#include "app/build/AnalyticsSdkInitializer.h"
#include "app/build/BuildInformation.h"
#include "app/build/ExceptionHandler.h"
#include "app/build/LoadingStats.h"
#include "app/root/AnalyticsPlatform.h"
#include "app/root/AppInitializedTypes.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/GameTypes.h"
#include "app/root/InitializedTypeList.h"
#include "app/root/Service.h"
#include "app/root/ServiceResolver.h"
#include "app/root/StartupSettings.h"
#include "app/root/TypeInitializer.h"
#include "core/app/RoutineUtil.h"
#include "core/injection/Resolver.h"
#include "core/logging/Log.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Guid.h"
#include "engine/loop/Console.h"
#include "engine/loop/ExchangePacing.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "level/art/LoadingBackgroundContainer.h"
#include "liveops/events/ScheduleUtility.h"
#include "online/IOnlineSettings.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "online/OnlineSettingsLog.h"
#include "online/SettingsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/ViewServices.h"
#include "ui/core/WatermarkApplier.h"

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::App::Root {

namespace {

using Level::City;
using Online::IOnlineSettings;
using Online::SettingsData;

// One composition root per process.
struct RootState {
    std::shared_ptr<Build::LoadingStats> loadingStats;
    // The analytics SDKs, made before the services that report to them.
    std::unique_ptr<AnalyticsPlatform> analytics;
    std::unique_ptr<Core::Injection::Resolver> resolver;
    City loadedCity = City::NewYork;
    StartupSettings settings = StartupSettings::Defaults();
    bool mainSceneRequested = false;
    // The tweens the UI's transitions run on, advanced in the frame's
    // tween phase; none is made while another manager runs.
    std::unique_ptr<Engine::TweenManager> tweens;
    // The animators (runner, guard, intro props), advanced in the frame's
    // animation phase on scaled time; none is made while another runs.
    std::unique_ptr<Engine::AnimationSystem> animations;
    // The sounds' mix and the mixer's snapshot transitions, advanced in the
    // animation phase on unscaled time (the settings' device, else the null
    // one); none is made while another engine runs.
    std::unique_ptr<Engine::AudioEngine> audio;
};

RootState& Root() {
    static RootState state;
    return state;
}

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("Bootstrapper");
    return *log;
}

void Checkpoint(std::string_view name) { Root().loadingStats->SetCheckpoint(name); }

void LoadAdditive(const std::string& path) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) throw Engine::InvalidOperationError("No scene manager is running.");
    scenes->LoadScene(path, Engine::LoadSceneMode::Additive);
}

void SetProgress(UI::Core::LoadingScreen* screen, float progress) {
    if (screen) screen->SetProgress(progress);
}

bool Completed(const std::shared_future<bool>& task) {
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

double RealtimeSinceStartup() {
    const auto& clock = Root().settings.realtimeSinceStartup;
    return clock ? clock() : Engine::Time::realtimeSinceStartupAsDouble();
}

std::shared_ptr<Build::LoadingStats> MakeLoadingStats() {
    const bool record = Build::LoadingStats::RecordByDefault || Root().settings.recordCheckpoints;
    return std::make_shared<Build::LoadingStats>(record, [] { return static_cast<float>(RealtimeSinceStartup()); });
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

} // namespace

void Bootstrapper::SetStartupSettings(StartupSettings settings) { Root().settings = std::move(settings); }

const StartupSettings& Bootstrapper::startupSettings() { return Root().settings; }

Core::Injection::Resolver* Bootstrapper::resolver() { return Root().resolver.get(); }

bool Bootstrapper::mainSceneRequested() { return Root().mainSceneRequested; }

const AnalyticsPlatform* Bootstrapper::analyticsPlatform() { return Root().analytics.get(); }

City Bootstrapper::GetLoadedCity() { return Root().loadedCity; }

void Bootstrapper::ResetForTests() {
    RootState& root = Root();
    // The analytics hold services of the container: they go first.
    root.analytics.reset();
    root.resolver.reset();
    root.loadingStats.reset();
    root.loadedCity = City::NewYork;
    root.settings = StartupSettings::Defaults();
    root.mainSceneRequested = false;
    root.tweens.reset();
    root.animations.reset();
    root.audio.reset();
    UI::Core::ViewServices::ResetForTests();
}

void Bootstrapper::Start() {
    RootState& root = Root();
    if (root.resolver) return;
    if (!Engine::TweenManager::active())
        root.tweens = std::make_unique<Engine::TweenManager>(Engine::FrameLoop::active());
    if (!Engine::AnimationSystem::active())
        root.animations = std::make_unique<Engine::AnimationSystem>(Engine::FrameLoop::active());
    if (!Engine::AudioEngine::active()) {
        root.audio = std::make_unique<Engine::AudioEngine>(root.settings.audioDevice);
        if (Engine::FrameLoop* loop = Engine::FrameLoop::active()) root.audio->Attach(*loop);
    }
    if (!root.loadingStats) root.loadingStats = MakeLoadingStats();
    Checkpoint("Start");
    SetupCalenders();
    Checkpoint("SetupCalenders");
    InitializeGame();
    Core::App::RoutineUtil::StartRoutine(LoadGameRoutine());
}

void Bootstrapper::SetupCalenders() {
    // The engine's date formatting knows the Gregorian calendar only; the
    // Persian, Umm al-Qura and Thai Buddhist ones join with localization.
}

void Bootstrapper::InitializeGame() {
    RootState& root = Root();
    if (!root.loadingStats) root.loadingStats = MakeLoadingStats();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Default();
    RegisterServiceTypes(registry);
    root.resolver = std::make_unique<Core::Injection::Resolver>(registry);
    Build::ExceptionHandler::Initialize();
    Checkpoint("ExceptionHandler");
    Checkpoint("Console");
    Core::Logging::Log::Initialize();
    Checkpoint("Log");
    Checkpoint("FileLogger");
    root.analytics = std::make_unique<AnalyticsPlatform>(root.settings);

    BindingContext context{root.loadingStats, &Bootstrapper::GetLoadedCity, &root.settings};
    BindingCatalogue::BindServices(*root.resolver, context);
    if (root.settings.adjustBindings) root.settings.adjustBindings(*root.resolver);

    InitializedTypeList appTypes("App");
    AppInitializedTypes::Fill(appTypes, registry);
    TypeInitializer::InitializeAllTypesInAssembly(*root.resolver, appTypes,
                                                  [](std::string_view name) { Checkpoint(name); });
    Service::SetServiceResolver(std::make_shared<ServiceResolver>(*root.resolver));
    // Views and transitions find their services through the same locator.
    UI::Core::ViewServices::SetSource([](const Engine::TypeInfo& type) { return Service::Get(type); });
}

Engine::Routine Bootstrapper::LoadGameRoutine() {
    auto* loadingScreen = Engine::SceneObject::FindObjectOfType<UI::Core::LoadingScreen>(true);
    SetProgress(loadingScreen, 0.0f);
    // The app platform SDK (analytics, crash reports) starts here when one
    // is installed; nothing waits for it, its users wait themselves.
    if (Build::AnalyticsSdkInitializer::sdk()) (void)Build::AnalyticsSdkInitializer::InitAsync();

    auto clock = Service::Get<Online::ISynchronizedDateTimeProvider>();
    std::optional<std::shared_future<bool>> timeSync;
    if (!clock->isSynchronized()) timeSync = clock->SynchronizeAsync();
    TryAddWatermark();

    auto save = Service::Get<Persistence::Save::ISaveGame>();
    if (save->loadError()) {
        if (loadingScreen) loadingScreen->OnLoadingError();
        co_return;
    }
    Checkpoint("ISaveGame");
    // Read before the download starts: a fresh cached answer can land
    // inside the call.
    const std::vector<std::string> timeServers =
        Service::Get<IOnlineSettings<SettingsData>>()->data().timeSettings.ntpServers;
    auto onlineSettings = DownloadOnlineSettings(*save);

    if (timeSync) {
        co_yield WaitForNetworkTime(*timeSync);
    } else {
        co_yield nullptr;
    }

    float t = 0.0f;
    bool downloading = onlineSettings->isDownloading();
    while (downloading && t < OnlineSettingsWaitSeconds) {
        t += Engine::Time::deltaTime();
        co_yield nullptr;
        downloading = onlineSettings->isDownloading();
    }
    if (downloading)
        Online::OnlineSettingsLog::Warning(
            "Download: no answer within the start-up wait; starting with the settings at hand.");
    // A download that brought other time servers gives a clock still not
    // synchronised a new chance (the time bindings start it, or hand the
    // list to the one running): the city is chosen after it, with the same
    // bound as the first wait.
    if (timeSync && onlineSettings->data().timeSettings.ntpServers != timeServers && !clock->isSynchronized() &&
        clock->isSynchronizing())
        co_yield WaitForNetworkTime(clock->SynchronizeAsync());
    // Nothing waits on what is still in flight any more (a stalled download
    // ends at its transport's limit): a headless session goes on at its own
    // pace instead of real time.
    Engine::ExchangePacing::ReleaseInFlight();
    Checkpoint("AnalyticsSdk+TimeSync+OnlineSettings");

    const Engine::DateTime now = Service::Get<Online::IDateTimeProvider>()->utcNow();
    Root().loadedCity = GetActiveCity(now, *onlineSettings);
    const City city = Root().loadedCity;

    co_yield LoadLoadingBackground(city, loadingScreen);
    SetProgress(loadingScreen, 0.1f);
    co_yield nullptr;

    Checkpoint("LoadBackground");
    LoadAdditive(CityScene(CityDataScene, city));
    SetProgress(loadingScreen, 0.5f);
    co_yield nullptr;

    Checkpoint("CityData");
    LoadAdditive(MainDataScene);
    SetProgress(loadingScreen, 0.9f);
    co_yield nullptr;

    Checkpoint("MainData");
    LoadAdditive(MainScene);
    BindingCatalogue::PlaceDebugTools();
    Root().mainSceneRequested = true;
    if (loadingScreen) loadingScreen->FinishFirstStage();
    co_yield nullptr;
}

Engine::Routine Bootstrapper::WaitForNetworkTime(std::shared_future<bool> task) {
    // Bounded by real time: a time source that never answers must not hold
    // start-up on the loading screen for ever.
    const double waitStart = RealtimeSinceStartup();
    while (!Completed(task) && RealtimeSinceStartup() - waitStart < Root().settings.timeSyncWaitLimitSeconds)
        co_yield nullptr;
    if (!Completed(task)) ClassLog().Warning("Network time did not answer in time; starting without it.");
}

std::shared_ptr<IOnlineSettings<SettingsData>>
Bootstrapper::DownloadOnlineSettings(Persistence::Save::ISaveGame& save) {
    auto onlineSettings = Service::Get<IOnlineSettings<SettingsData>>();
    Persistence::Save::DeviceData& device = save.device();
    const std::string buildType = Build::BuildInformation::buildType();
    const std::optional<std::string> usedSet =
        device.onlineSettingsSetUsed ? std::optional<std::string>(device.onlineSettingsSetUsed->id()) : std::nullopt;
    if (buildType == "qa") {
        onlineSettings->SetParameter("set", usedSet.value_or("external_qa"));
        onlineSettings->SetParameter("external_qa", "true");
        onlineSettings->SetParameter("develop", "true");
    } else if (buildType == "dev") {
        onlineSettings->SetParameter("set", usedSet.value_or("dev"));
        onlineSettings->SetParameter("develop", "true");
    }
    if (!device.halvexDeviceId || device.halvexDeviceId->empty())
        device.halvexDeviceId = LowerCase(Engine::Guid::NewGuid().ToString("D"));
    onlineSettings->SetParameter("Halvex-Device-Id", *device.halvexDeviceId);
    if (!Root().settings.offline) onlineSettings->DownloadAsync();
    return onlineSettings;
}

City Bootstrapper::GetActiveCity(Engine::DateTime now, const IOnlineSettings<SettingsData>& onlineSettings) {
    const auto& seasons = onlineSettings.data().seasonPassSeasons;
    if (!seasons) return City::NewYork;
    for (const Online::SeasonSettings& season : *seasons) {
        if (!season.schedules) continue;
        auto current = LiveOps::Events::ScheduleUtility::GetCurrentOrNextPeriod(*season.schedules, now);
        if (current && current->second.Contains(now)) return season.city;
    }
    return City::Rio;
}

Engine::Routine Bootstrapper::LoadLoadingBackground(City activeCity, UI::Core::LoadingScreen* loadingScreen) {
    LoadAdditive(CityScene(CityLoadScene, activeCity));
    co_yield nullptr;
    bool applied = false;
    if (auto* container = Engine::SceneObject::FindObjectOfType<Level::Art::LoadingBackgroundContainer>(true)) {
        if (!container->loadImage().empty() && loadingScreen) {
            loadingScreen->setLoadingBackground(container->loadImage());
            loadingScreen->DisableOptimizedBackground();
            applied = true;
        }
    }
    if (!applied)
        Engine::Console::LogError("Loading background not found found for " + std::string(Level::CityName(activeCity)));
}

void Bootstrapper::TryAddWatermark() {
    if (auto* watermark = Engine::SceneObject::FindObjectOfType<UI::Core::WatermarkApplier>(true))
        watermark->UpdateWatermark();
}

std::string Bootstrapper::CityScene(const char* pattern, City city) {
    std::string name(pattern);
    const std::size_t at = name.find("{0}");
    if (at != std::string::npos) name.replace(at, 3, Level::CityName(city));
    return name;
}

void Bootstrapper::Reflect(Engine::TypeBuilder<Bootstrapper>& t) { t.Name("Bootstrapper").Base<Engine::Behaviour>(); }

} // namespace Vellgate::App::Root
