#pragma once
// A whole start-up in a test: the engine with the headless clock, the real
// content, a temporary data folder, and the composition root reset before
// and after. Real time is scripted (realSecondsPerFrame), so bounded waits
// are exercised without sleeping.

#include "SourceTree.h"
#include "TestTempFolder.h"
#include "app/audio/AudioInstance.h"
#include "app/audio/AudioMixerSnapshotTrigger.h"
#include "app/build/AnalyticsSdkInitializer.h"
#include "app/build/ExceptionHandler.h"
#include "app/build/ILoadingStats.h"
#include "app/device/FrameTimingReporter.h"
#include "app/root/Bootstrapper.h"
#include "app/root/GameInstaller.h"
#include "app/root/GameTypes.h"
#include "app/root/Service.h"
#include "app/root/StartupSettings.h"
#include "app/states/AppMenuState.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/app/ApplicationState.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/logging/LogDataProvider.h"
#include "core/timing/StaticUpdater.h"
#include "core/util/MiscExtensions.h"
#include "core/util/NumberExtensions.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/BonusEffectWrapper.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/LaneScoreMultiplierBonusEffect.h"
#include "crew/MissionRewardPerk.h"
#include "crew/PowerupScoreMultiplierTalent.h"
#include "crew/SkinRarityData.h"
#include "crew/abilities/BuffHackingFromVaultQualityAbility.h"
#include "economy/BudgetedLootTableEntry.h"
#include "economy/CurrencyParameters.h"
#include "economy/LootParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockAssetNewState.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/conditions/CharacterHasPurchasableSkinCondition.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/prefs/MemoryPrefsStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "hideout/AssigneeExtensions.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoom.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/PoolDataCollection.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "level/generation/TutorialProvider.h"
#include "localization/Locale.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "rendering/CharacterVFX.h"
#include "run/InRunStateNormal.h"
#include "run/input/DebugTimeControls.h"
#include "run/level/NewAreaTrigger.h"
#include "shop/AdBackgroundPopup.h"
#include "ui/core/Popup.h"
#include "ui/core/RichTextLinkOpener.h"
#include "ui/core/Screen.h"
#include "ui/core/TextSource.h"
#include "ui/core/View.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vellgate::Tests {

inline void ResetProcessState() {
    App::Root::Bootstrapper::ResetForTests();
    App::Root::Service::ResetForTests();
    App::Build::ExceptionHandler::ResetForTests();
    App::Build::AnalyticsSdkInitializer::ResetForTests();
    App::Audio::AudioInstance::ResetTypeForTests();
    App::Audio::AudioMixerSnapshotTrigger::ResetTypeForTests();
    Shop::AdBackgroundPopup::ResetTypeForTests();
    Core::App::RoutineUtil::ResetForTests();
    Core::App::ApplicationState::ResetForTests();
    Core::Timing::StaticUpdater::ResetForTests();
    Core::Logging::Log::ResetForTests();
    Core::Logging::LogDataProvider::ResetForTests();
    Engine::Resources::ResetForTests();
    Interactables::PoolDataCollection::ResetPickupClassesForTests();
    Engine::PlayerPrefs::ResetForTests();
    Engine::Time::Reset();
    App::States::CameraMachineBehaviour::ResetTypeForTests();
    Rendering::CharacterVFX::ResetTypeForTests();
    App::Device::FrameTimingReporter::ResetForTests();
    // Loading installs the localised texts of these.
    Localization::Locale::ResetForTests();
    Core::Util::MiscExtensions::ResetUnitStrings();
    Core::Util::NumberExtensions::setMeterFormat("{0}m");
    Economy::CurrencyParameters::ResetTypeForTests();
    Economy::UnlockAsset::ResetTypeForTests();
    Economy::LootParameters::ResetTypeForTests();
    Economy::UnlockableLootParameters::ResetTypeForTests();
    Economy::BudgetedLootTableEntry::ResetTypeForTests();
    Economy::UnlockAssetNewState::ResetTypeForTests();
    // The crew's services are the root's.
    Crew::CharacterData::ResetTypeForTests();
    Crew::BonusEffectWrapper::ResetTypeForTests();
    Crew::CharacterSkinParameters::ResetTypeForTests();
    Crew::SkinRarityData::ResetTypeForTests();
    Crew::AirborneScoreMultiplierBonusEffect::ResetTypeForTests();
    Crew::LaneScoreMultiplierBonusEffect::ResetTypeForTests();
    Crew::PowerupScoreMultiplierTalent::ResetTypeForTests();
    Crew::MissionRewardPerk::ResetTypeForTests();
    Economy::SkinUnlockLootParameters::ResetTypeForTests();
    Economy::Conditions::CharacterHasPurchasableSkinCondition::ResetTypeForTests();
    Hideout::AssigneeExtensions::ResetTypeForTests();
    Hideout::HideoutRoom::ResetTypeForTests();
    Hideout::CurrencyUpgradeRequirement::ResetTypeForTests();
    Crew::Abilities::BuffHackingFromVaultQualityAbility::ResetTypeForTests();
    Run::Level::NewAreaTrigger::ResetTypeForTests();
    Persistence::Save::ResumeRunSaveData::ResetTypeForTests();
    UI::Core::TextSource::ResetTypeForTests();
    // The views' service holders would keep the last start's UI system
    // (and the textures behind its popups) until first asked again.
    UI::Core::View::ResetServicesForTests();
    UI::Core::Screen::ResetForTests();
    UI::Core::Popup::ResetForTests();
    UI::Core::RichTextLinkOpener::ResetTypeForTests();
    Level::Generation::TutorialDataExtensions::ResetTypeForTests();
    Level::Generation::PowerupTutorialData::ResetTypeForTests();
    Level::Art::ArtblockContainer::ResetForTests();
    Level::Art::ArtblockChunk::ResetForTests();
    Level::Art::RoadArtPlacement::ResetForTests();
    Level::Art::UpdateSpecificArtPlacement::ResetForTests();
    Level::Art::UpdateSpecificVehicleData::ResetForTests();
    Run::Input::DebugTimeControls::ResetForTests();
    // The gates' keycard and the moving obstacles' train looks come from
    // the root's services, gone with it.
    Interactables::KeycardTriggerAction::InitializeType({});
    Interactables::MovingObstacleServices::InitializeType({});
    // The drone-ride lines' chunk table holds the templates of the content
    // that built it, unloaded with it.
    Interactables::DroneRidePickupLine::ResetChunkTableForTests();
}

class StartupHarness {
public:
    explicit StartupHarness(std::string name) {
        ResetProcessState();
        _screen = Engine::Screen::currentResolution();
        _fullScreen = Engine::Screen::fullScreen();
        _folder = std::make_unique<TestSupport::TestTempFolder>("vellgate-" + name);
        dataFolder = _folder->path();
        settings = App::Root::StartupSettings::Defaults();
        settings.dataFolder = dataFolder;
        settings.cacheFolder = dataFolder / "cache";
        settings.recordCheckpoints = true;
        settings.realtimeSinceStartup = [this] { return realTime; };
        // Off the network unless a test points the game at its backend, so
        // a start takes the same frames on any machine.
        settings.offline = true;
    }
    ~StartupHarness() {
        if (runtime) {
            database->UnloadTemplates();
            runtime->Shutdown();
        }
        runtime.reset();
        ResetProcessState();
        RestoreScreen();
    }

    // Builds the engine and requests the entry scene; frames run with Step.
    void Start() { Start(std::make_unique<Engine::HeadlessClock>()); }
    // The same on another clock (a recorder's or a replay's).
    void Start(std::unique_ptr<Engine::IFrameClock> clock) {
        runtime = std::make_unique<Engine::Runtime>(std::move(clock));
        Engine::PlayerPrefs::Install(
            std::make_shared<Engine::PlayerPrefs>(std::make_shared<Engine::MemoryPrefsStorage>()));
        database = std::make_shared<Engine::AssetDatabase>(contentRoot);
        App::Root::InstallGame(runtime->scenes(), database, settings);
        runtime->scenes().LoadScene(App::Root::Bootstrapper::EntryScene);
    }
    // Ends this start without saving (as a killed process would) and starts
    // again over the same data folder.
    void Restart() {
        _ageGateAnswered = false;
        if (runtime) {
            database->UnloadTemplates();
            runtime->Shutdown();
        }
        runtime.reset();
        ResetProcessState();
        RestoreScreen();
        Start();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (answerAgeGate && !_ageGateAnswered) AnswerAgeGateBeforeTheMenu();
            realTime += realSecondsPerFrame;
            runtime->RunFrame();
        }
    }
    // With answerAgeGate (the default) the player is one who answered the
    // age gate on an earlier start: an adult who accepted everything, so
    // the menu goes straight on as it did before the gate existed. Tests of
    // the gate itself switch it off before Start.
    void AnswerAgeGateBeforeTheMenu() {
        if (!machine() || inMenu()) return;
        auto save = App::Root::Service::Get<Persistence::Save::ISaveGame>();
        auto online = App::Root::Service::Get<Online::IOnlineSettings<Online::SettingsData>>();
        if (!save || !online) return;
        Persistence::Save::ChangeableUserData& user = save->user();
        if (!user.userAge()) {
            const auto& gate = online->data().ageGateSettings;
            user.setUserAge(30);
            user.setAgeGateVersion(gate ? gate->ageGateRestrictionVersion : 0);
            user.setTargetedAdsAllowed(true);
            user.setGamePersonalizationAllowed(true);
        }
        _ageGateAnswered = true;
    }
    Core::States::StateMachine<App::States::AppState>* machine() const {
        // Asked every frame by the long runs: the scene, live track and
        // all, is searched only when the host is gone (a restart).
        auto* host = _stateMachineHost.get();
        if (!host) {
            host = Engine::SceneObject::FindObjectOfType<App::States::StateMachineBehaviour>(true);
            _stateMachineHost = Engine::Handle<App::States::StateMachineBehaviour>(host);
        }
        return host && host->stateMachine().hasInitialized() ? &host->stateMachine() : nullptr;
    }
    bool inMenu() const {
        auto* m = machine();
        return m && dynamic_cast<App::States::AppMenuState*>(m->currentState());
    }
    // A run is current and in its normal in-run state.
    bool inNormalRun() const {
        auto* m = machine();
        auto* runState = m ? dynamic_cast<App::States::AppRunState*>(m->currentState()) : nullptr;
        return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
    }
    // Steps until done holds, at most limit frames; whether it holds.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The player has finished the primary tutorial: runs built from now on
    // play on a normal level. False when content has no primary tutorial.
    bool MarkPrimaryTutorialCompleted() {
        auto tutorials = App::Root::Service::Get<Level::Generation::TutorialProvider>();
        if (!tutorials || !tutorials->primaryTutorialData()) return false;
        App::Root::Service::Get<Persistence::Save::ISaveGame>()->onboarding().MarkTutorialCompleted(
            tutorials->primaryTutorialData()->tutorialKey());
        return true;
    }
    // Frames until the menu is current; -1 when it is not reached in limit.
    // Letting workers answer sleeps a little after each frame, so that a
    // start waiting for network time gets its answer within the frames.
    int StepUntilMenu(int limit, bool letWorkersAnswer = false) {
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (letWorkersAnswer) std::this_thread::sleep_for(std::chrono::microseconds(300));
            if (inMenu()) return frames;
        }
        return -1;
    }
    // A start online against the local test backend and its SNTP responder
    // on 127.0.0.1, with the device clock given. Call before Start.
    void UseTestNetwork(const std::string& backendUrl, std::uint16_t ntpPort,
                        std::shared_ptr<Engine::IClock> deviceClock) {
        settings.UseBackend(backendUrl);
        settings.offline = false;
        settings.defaultNtpServer = "127.0.0.1";
        settings.ntpPort = ntpPort;
        settings.deviceClock = std::move(deviceClock);
    }
    // Makes this a returning player's data folder: from the menu, the
    // primary tutorial is marked finished in the game's save, the save is
    // written, and the game starts again over it, so that its runs are
    // normal runs. False when the menu, the tutorial or the write is
    // missing; the caller steps to the menu again.
    bool FinishPrimaryTutorial() {
        if (!SavePrimaryTutorialFinished()) return false;
        Restart();
        return true;
    }
    // The same for a start that has to begin on such a folder (a recorded
    // session replays from its first frame): a start of its own, ended
    // before this harness starts. Call before Start; it draws on the
    // shared random numbers, which the caller seeds again after it.
    bool PrepareReturningPlayer() {
        StartupHarness prep("returning-player");
        prep.settings.dataFolder = dataFolder;
        prep.settings.cacheFolder = settings.cacheFolder;
        prep.Start();
        return prep.StepUntilMenu(600) > 0 && prep.SavePrimaryTutorialFinished();
    }
    // In the menu: the primary tutorial marked finished and the save written.
    bool SavePrimaryTutorialFinished() {
        if (!inMenu()) return false;
        auto tutorials = App::Root::Service::Get<Level::Generation::TutorialProvider>();
        auto save = App::Root::Service::Get<Persistence::Save::ISaveGame>();
        if (!tutorials || !tutorials->primaryTutorialData() || !save) return false;
        save->onboarding().MarkTutorialCompleted(tutorials->primaryTutorialData()->tutorialKey());
        return save->Save();
    }
    // The names of the recorded checkpoints, in order.
    std::vector<std::string> Checkpoints() const {
        std::vector<std::string> names;
        auto stats = App::Root::Service::Get<App::Build::ILoadingStats>();
        std::string log = stats->GetFormattedLog();
        std::size_t at = 0;
        while (at < log.size()) {
            std::size_t end = log.find('\n', at);
            std::string line = log.substr(at, end - at);
            names.push_back(line.substr(0, line.find(';')));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return names;
    }

    // A start's quality settings scale the screen's resolution: the next
    // start (another harness's, or this one's again) begins on the screen
    // this one found, as a new process would.
    void RestoreScreen() const { Engine::Screen::SetResolution(_screen.width, _screen.height, _fullScreen); }

    std::unique_ptr<TestSupport::TestTempFolder> _folder; // first in, last out
    Engine::Resolution _screen;
    bool _fullScreen = true;
    std::filesystem::path dataFolder;
    mutable Engine::Handle<App::States::StateMachineBehaviour> _stateMachineHost;
    std::filesystem::path contentRoot = TestSupport::ContentRoot();
    App::Root::StartupSettings settings;
    double realTime = 0.0;
    double realSecondsPerFrame = 1.0 / 60.0;
    bool answerAgeGate = true;
    bool _ageGateAnswered = false;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Engine::AssetDatabase> database;
};

} // namespace Vellgate::Tests
