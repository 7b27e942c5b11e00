#include "analytics/AdsTracker.h"
#include "analytics/ICharacterAnalytics.h"
#include "analytics/ICurrencyConversionAnalytics.h"
#include "analytics/IInAppAnalytics.h"
#include "analytics/ITutorialAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "analytics/VaultAnalytics.h"
#include "app/audio/ObstacleAudioInstance.h"
#include "app/device/QualityService.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/root/HudWidgetsBinding.h"
#include "app/root/IntroChunkBinding.h"
#include "app/root/MilestoneHudBinding.h"
#include "app/root/Service.h"
#include "app/root/StartupSettings.h"
#include "app/root/StorePlatform.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppRunState.h"
#include "app/states/AppRunStateQuery.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/GameController.h"
#include "core/injection/Resolver.h"
#include "core/values/IEventVariable.h"
#include "crew/IBonusEffectRun.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/robots/RobotParameterStore.h"
#include "crew/robots/RobotService.h"
#include "economy/CoinBagParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyParameters.h"
#include "economy/IEnergyService.h"
#include "economy/IRunDistanceEvents.h"
#include "economy/InRunCurrencyLootParameters.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "engine/assets/Resources.h"
#include "engine/platform/IClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "hideout/ResearchRoom.h"
#include "hideout/missions/MissionService.h"
#include "hideout/upgrades/IVaultRoom.h"
#include "hideout/upgrades/IVaultService.h"
#include "hideout/vaults/VaultService.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/CompoundTriggerResult.h"
#include "interactables/DroneRideDroneObstacle.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/PowerupHandler.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "level/IMilestoneManager.h"
#include "level/MilestoneReachedEventArgs.h"
#include "level/RunDistanceVisualizer.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockChunkData.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/RoadArtPlacement.h"
#include "level/art/TrainMeshes.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "level/art/UpdateSpecificData.h"
#include "level/art/UpdateSpecificDataContainer.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/generation/LevelChunkData.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/TutorialProvider.h"
#include "level/generation/WorldZoneDataProvider.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/events/IEventHub.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "localization/IStrings.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/HighscoreCelebrationFlow.h"
#include "onboarding/celebrations/MissionCelebrationFlow.h"
#include "onboarding/celebrations/PackageCelebrationFlow.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"
#include "onboarding/celebrations/PiggyBankOpeningCelebrationFlow.h"
#include "onboarding/celebrations/SkinCelebrationFlow.h"
#include "onboarding/celebrations/VaultCelebrationFlow.h"
#include "online/IAgeGate.h"
#include "online/IDateTimeProvider.h"
#include "online/IGameNotificationsPlatform.h"
#include "online/IOnlineSettings.h"
#include "online/IReviewAppService.h"
#include "online/SettingsData.h"
#include "online/services/Reminders.h"
#include "online/services/RemindersRedirect.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "persistence/save/SaveVisitedAreas.h"
#include "rendering/CharacterTrail.h"
#include "rendering/CharacterUIAnimation.h"
#include "rendering/CharacterVFX.h"
#include "rendering/CoinExplosionVFX.h"
#include "rendering/DistancePlayVFX.h"
#include "rendering/GlitchTextHelper.h"
#include "rendering/ICharacterCamera.h"
#include "rendering/MovingObstacleEffects.h"
#include "rendering/ScaleWithGameTime.h"
#include "rendering/SkylineSetup.h"
#include "rendering/StandInSkyline.h"
#include "rendering/TimedAnimator.h"
#include "rendering/VFX.h"
#include "run/BonusEffectRun.h"
#include "run/HackBallGameMode.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/IRunProvider.h"
#include "run/NormalRunGameOverSequence.h"
#include "run/NormalRunMode.h"
#include "run/NormalRunPayload.h"
#include "run/Run.h"
#include "run/RunDistanceEvents.h"
#include "run/RunFactory.h"
#include "run/camera/CameraShakeVFX.h"
#include "run/camera/DefaultCameraData.h"
#include "run/character/Character.h"
#include "run/character/ICharacter.h"
#include "run/character/PickupDetectionBase.h"
#include "run/guard/InGameDrone.h"
#include "run/input/DebugTimeControls.h"
#include "run/input/IInputHandler.h"
#include "run/level/CurrentRunGameSpeedProvider.h"
#include "run/level/DroneRideDroneContext.h"
#include "run/level/GameData.h"
#include "run/level/GameTime.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevel.h"
#include "run/level/ILevelFactory.h"
#include "run/level/ILevelGeneratorFactory.h"
#include "run/level/LevelData.h"
#include "run/level/MovingObstacleContext.h"
#include "run/level/NormalGenerationStack.h"
#include "run/level/NormalRunGameSpeedProvider.h"
#include "run/level/TutorialCheckpointTrigger.h"
#include "run/level/TutorialCompletionTrigger.h"
#include "run/level/TutorialHintTrigger.h"
#include "run/milestones/MilestoneData.h"
#include "shop/IAdSystem.h"
#include "shop/services/AppStoreProvider.h"
#include "shop/services/InAppData.h"
#include "shop/services/InAppPurchasePayoutService.h"
#include "shop/services/InAppPurchaseService.h"
#include "shop/services/ShopOfferData.h"
#include "shop/services/ShopOffersManager.h"
#include "ui/core/FullscreenColorEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/missions/MissionFinishButton.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/MissionStartButton.h"
#include "ui/menu/missions/MissionVideoRequest.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/RevivalPopup.h"
#include "ui/run/challenges/HackBallIngameScreen.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Bindings;

namespace {

constexpr const char* CurrencyFolder = "Economy/Currencies";
// The bound service, or null while its subsystem binds none.
template <class T>
std::shared_ptr<T> Optional(Resolver& r) {
    return r.HasBinding<T>() ? r.Get<T>() : nullptr;
}

// The UI system's in-run flash, made from its template on first use; none
// while the UI has no template for it.
UI::Core::FullscreenColorEffect* RunFlash(UI::Core::IUISystem* ui) {
    if (!ui) return nullptr;
    try {
        return &ui->ingameFeedbacks().Get<UI::Core::FullscreenColorEffect>("fullscreenColorEffect");
    } catch (const Engine::UnassignedReferenceError&) {
        return nullptr;
    }
}

// The runner template's parts and the tutorial chunks' triggers reach the
// run's services through process-wide providers; like the runner's, they
// hold the services weakly (Weakly, WeakProvider), so nothing outlives the
// engine that made it.
void WireRunnerParts(Resolver& r, const std::shared_ptr<Run::Level::IGameTime>& gameTime) {
    Run::Character::PickupDetectionBase::InitializeType(Weakly(Optional<Interactables::PowerupHandler>(r)));
    Run::Guard::InGameDrone::InitializeType(Weakly(gameTime));
    Run::Level::TutorialCheckpointTrigger::InitializeType(WeakProvider(Optional<Analytics::ITutorialAnalytics>(r)));
    Run::Level::TutorialCompletionTrigger::InitializeType(WeakProvider(Optional<Persistence::Save::ISaveGame>(r)));
    Onboarding::HighscoreCelebrationFlow::InitializeType(
        WeakProvider(Optional<LiveOps::Progression::ISinglePlayerLeaderboardService>(r)));
    Onboarding::VaultCelebrationFlow::InitializeType(WeakProvider(Optional<Shop::IAdSystem>(r)),
                                                     WeakProvider(Optional<Hideout::Vaults::VaultService>(r)),
                                                     WeakProvider(Optional<Crew::IBonusEffectService>(r)));
    Onboarding::PiggyBankOpeningCelebrationFlow::InitializeType(
        WeakProvider(Optional<LiveOps::Progression::IPiggyBankService>(r)));
    Onboarding::PiggyBankCelebrationAnimation::InitializeType(
        WeakProvider(Optional<LiveOps::Progression::IPiggyBankService>(r)));
    Onboarding::SkinCelebrationFlow::InitializeType(WeakProvider(Optional<UI::Core::IUISystem>(r)));
    Onboarding::MissionCelebrationFlow::InitializeType(WeakProvider(Optional<Crew::IBonusEffectService>(r)));
    Onboarding::EnergyCapacityCelebrationFlow::InitializeType(WeakProvider(Optional<Economy::IEnergyService>(r)));
    std::function<Run::GameMode*()> currentMode;
    if (r.HasBinding<Run::IRunProvider>())
        currentMode = [runs = Weakly(r.Get<Run::IRunProvider>())]() -> Run::GameMode* {
            Run::IRunProvider* provider = runs();
            Run::Run* run = provider ? provider->GetCurrentRun() : nullptr;
            return run ? run->gameMode() : nullptr;
        };
    Run::Level::TutorialHintTrigger::InitializeType(std::move(currentMode),
                                                    WeakProvider(Optional<Localization::IStrings>(r)));
    // A vault added and currency earned during a run are reported with its mode's suffix; after a run
    // the game-over sources take the suffix of the run that just finished.
    std::function<const Analytics::IAnalyticsRun*()> currentRun, finishedRun;
    if (r.HasBinding<Run::IRunProvider>())
        currentRun = [runs = Weakly(r.Get<Run::IRunProvider>())]() -> const Analytics::IAnalyticsRun* {
            Run::IRunProvider* provider = runs();
            return provider ? provider->GetCurrentRun() : nullptr;
        };
    // The game controller is made after the states: looked up when asked.
    if (r.HasBinding<Run::IGameController>())
        finishedRun = []() -> const Analytics::IAnalyticsRun* {
            try {
                std::shared_ptr<Run::IGameController> game = Service::Get<Run::IGameController>();
                return game ? game->finishedRun() : nullptr;
            } catch (const std::exception&) {
                return nullptr; // before the locator is up no run has finished
            }
        };
    if (currentRun && r.HasBinding<Analytics::IVaultAnalytics>())
        if (auto vaults = std::dynamic_pointer_cast<Analytics::VaultAnalytics>(r.Get<Analytics::IVaultAnalytics>()))
            vaults->SetRuns(currentRun, finishedRun);
    if (currentRun && r.HasBinding<Analytics::ISoftCurrencyAnalytics>())
        if (auto currency =
                std::dynamic_pointer_cast<Analytics::SoftCurrencyAnalytics>(r.Get<Analytics::ISoftCurrencyAnalytics>()))
            currency->SetRuns(currentRun, finishedRun);
    // So are the ad locations and placement ids of videos asked for in a run.
    if (r.HasBinding<Run::IRunProvider>() && r.HasBinding<Analytics::IAdAnalytics>())
        if (auto ads = std::dynamic_pointer_cast<Analytics::AdsTracker>(r.Get<Analytics::IAdAnalytics>()))
            ads->SetRun([runs = Weakly(r.Get<Run::IRunProvider>())]() -> const Analytics::IAnalyticsRun* {
                Run::IRunProvider* provider = runs();
                return provider ? provider->GetCurrentRun() : nullptr;
            });
    Rendering::DistancePlayVFX::InitializeType(
        [](Run::Character::ICharacter* character) { return character ? character->transform() : nullptr; });
    // The menu characters' speed easing follows the game time scale; the
    // coin explosion sizes its burst by the current run's coins and makes
    // its sound as the obstacles make theirs.
    Rendering::CharacterUIAnimation::InitializeType([time = Weakly(gameTime)] {
        Run::Level::IGameTime* t = time();
        return t ? t->GetTimeScale() : 1.0f;
    });
    // The props' and UI elements' animators in game-time mode follow the same scale.
    Rendering::TimedAnimator::InitializeType([time = Weakly(gameTime)] {
        Run::Level::IGameTime* t = time();
        return t ? t->GetTimeScale() : 1.0f;
    });
    if (r.HasBinding<Run::IRunProvider>())
        Rendering::CoinExplosionVFX::InitializeType(
            [runs = Weakly(r.Get<Run::IRunProvider>())](Economy::CurrencyParameters* coin) {
                Run::IRunProvider* provider = runs();
                Run::Run* run = provider ? provider->GetCurrentRun() : nullptr;
                Run::IRunData* data = run ? run->runData() : nullptr;
                return data && coin ? data->GetEventVariableForCurrency(*coin).value() : 0;
            },
            &Audio::ObstacleAudioInstance::Create);
    // The runner's effects celebrate each milestone (with the coin-bag
    // sparkle when the reward is a coin bag) and the hack-ball pickups.
    Rendering::CharacterVFX::InitializeType(
        {[] { return Service::Get<Level::IMilestoneManager>().get(); },
         [](const Level::MilestoneReachedEventArgs& e) {
             const auto* parameters =
                 e.loot ? dynamic_cast<const Economy::InRunCurrencyLootParameters*>(e.loot->parameters()) : nullptr;
             return parameters && dynamic_cast<const Economy::CoinBagParameters*>(parameters->currencyType());
         },
         Run::HackBallGameMode::hackBallPickedUp()});
    // Effects count their delays on the run's clock and scale their
    // particles with it; blob shadows follow the current run's runner.
    std::weak_ptr<Run::Level::IGameTime> clock = gameTime;
    Rendering::VFX::InitializeType([clock] {
        std::shared_ptr<Run::Level::IGameTime> held = clock.lock();
        return held ? static_cast<double>(held->time().value()) : 0.0;
    });
    // Environment triggers' delayed steps wait in game time.
    Interactables::CompoundTriggerResult::InitializeType([clock] {
        std::shared_ptr<Run::Level::IGameTime> held = clock.lock();
        return held ? held->time().value() : 0.0f;
    });
    Rendering::ScaleWithGameTime::InitializeType([clock] {
        std::shared_ptr<Run::Level::IGameTime> held = clock.lock();
        return held ? held->GetTimeScale() : 1.0f;
    });
    std::function<Engine::Transform*()> runnerTransform;
    if (r.HasBinding<Run::IRunProvider>())
        runnerTransform = [runs = Weakly(r.Get<Run::IRunProvider>())]() -> Engine::Transform* {
            Run::IRunProvider* provider = runs();
            Run::Run* run = provider ? provider->GetCurrentRun() : nullptr;
            Run::Level::ILevel* level = run ? run->level() : nullptr;
            Run::Character::ICharacter* runner = level ? level->character() : nullptr;
            return runner ? runner->transform() : nullptr;
        };
    // Camera poles turn towards the same runner the blob shadows fade by.
    Interactables::CameraPoleObstacle::InitializeType(runnerTransform);
    Interactables::BlobShadowEnabler::InitializeType(std::move(runnerTransform));
    // Milestone signs ask for the next milestone each time they show.
    Level::RunDistanceVisualizer::InitializeType([] { return Service::Get<Level::IMilestoneManager>(); });
    // Shake effects find the camera machine when they first play.
    Run::Camera::CameraShakeVFX::InitializeType([]() -> Run::Camera::CameraModifier* {
        std::shared_ptr<States::CameraMachineBehaviour> machine = Service::Get<States::CameraMachineBehaviour>();
        return machine ? machine->cameraModifier() : nullptr;
    });
    Interactables::WeightedEnableRandomObjectGroup::InitializeType(
        WeakProvider(Optional<Economy::IWeightAdjustmentService>(r)));
    // Moving obstacles read the runner, the speed and the game time, shake
    // the camera machine, take the release's train looks and make their
    // sounds; the context holds every service weakly.
    const bool hasRelease =
        Engine::SceneObject::FindObjectOfType<Level::Art::UpdateSpecificDataContainer>(true) != nullptr;
    auto movingObstacles =
        std::make_shared<Run::Level::MovingObstacleContext>(Run::Level::MovingObstacleContext::Services{
            Weakly(Optional<Run::Level::IGameSpeedProvider>(r)), Weakly(gameTime),
            [hasRelease]() -> Level::Art::TrainMeshes* {
                return hasRelease ? Service::Get<Level::Art::TrainMeshes>().get() : nullptr;
            },
            []() -> Run::Camera::ICameraShaker* { return Service::Get<States::CameraMachineBehaviour>().get(); },
            &Audio::ObstacleAudioInstance::Create});
    Interactables::MovingObstacleServices::InitializeType([movingObstacles] { return movingObstacles.get(); });
    // The hack-ball HUD's taps and hits shake the camera machine too.
    UI::Run::Challenges::HackBallIngameScreen::InitializeType(
        [] { return Service::Get<Run::IGameController>(); },
        []() -> Run::Camera::ICameraShaker* { return Service::Get<States::CameraMachineBehaviour>().get(); });
    // Their headlight warnings and effects are the rendering's.
    auto obstacleEffects = std::make_shared<Rendering::MovingObstacleEffects>();
    Interactables::MovingObstacleServices::InitializeEffects([obstacleEffects] { return obstacleEffects.get(); });
    // Glitching texts clip under the UI system's camera.
    Rendering::GlitchTextHelper::InitializeType(Weakly(Optional<UI::Core::IUISystem>(r)));
    // The runner's ghost trail fades faster at speed and follows the world
    // shifts of the current run's level (looked up when a trail starts).
    std::function<Run::Level::IGameSpeedProvider*()> trailSpeed = Weakly(Optional<Run::Level::IGameSpeedProvider>(r));
    Rendering::CharacterTrail::WorldResetSubscriber trailWorldReset;
    if (r.HasBinding<Run::IRunProvider>())
        trailWorldReset = [runs = Weakly(r.Get<Run::IRunProvider>())](std::function<void(Engine::Vector3)> shifted) {
            Run::IRunProvider* provider = runs();
            Run::Run* run = provider ? provider->GetCurrentRun() : nullptr;
            Run::Level::ILevel* level = run ? run->level() : nullptr;
            return level ? level->onWorldReset().Subscribe(std::move(shifted)) : Engine::Subscription();
        };
    Rendering::CharacterTrail::InitializeType(
        [trailSpeed] {
            Run::Level::IGameSpeedProvider* speed = trailSpeed();
            return speed ? speed->normalizedSpeed() : 1.0f;
        },
        std::move(trailWorldReset));
    // The drone ride's drones see the shield, slow the game time and flash
    // the UI's in-run flash (the one a rewind plays) when they are hit.
    auto rideDrones = std::make_shared<Run::Level::DroneRideDroneContext>(Run::Level::DroneRideDroneContext::Services{
        Weakly(Optional<Interactables::PowerupHandler>(r)), Weakly(gameTime),
        [ui = Weakly(Optional<UI::Core::IUISystem>(r))](float seconds) {
            if (UI::Core::FullscreenColorEffect* flash = RunFlash(ui())) flash->DoEffect(seconds);
        }});
    Interactables::DroneRideDroneObstacle::InitializeType([rideDrones] { return rideDrones.get(); });
}

// The chunks' art (art blocks, release and road art, vehicles) reaches the
// release's art-block service, vehicle data and the quality and
// weight-adjustment services through process-wide providers, held weakly
// like the runner's. Without a loaded release the chunks stay undressed.
void WireArtParts(Resolver& r) {
    if (!Engine::SceneObject::FindObjectOfType<Level::Art::UpdateSpecificDataContainer>(true)) return;
    std::shared_ptr<Level::Art::ArtblockGeneration> artblocks = r.Get<Level::Art::ArtblockGeneration>();
    std::function<Level::Art::IUpdateSpecificArtProvider*()> artProvider =
        Weakly(std::static_pointer_cast<Level::Art::IUpdateSpecificArtProvider>(artblocks));
    Level::Art::ArtblockContainer::InitializeType(Weakly(artblocks));
    Level::Art::UpdateSpecificArtPlacement::InitializeType(artProvider);
    Level::Art::RoadArtPlacement::InitializeType(artProvider);
    std::function<Device::QualityService*()> quality = Weakly(Optional<Device::QualityService>(r));
    Level::Art::ArtblockChunk::InitializeType([quality] {
        Device::QualityService* service = quality();
        return service && service->highQualityGraphics();
    });
    // The vehicle data is a data asset of the release, held by the content
    // for the application's life (the binding hands it out unowned).
    Level::Art::UpdateSpecificVehicleData* vehicles = r.Get<Level::Art::UpdateSpecificVehicleData>().get();
    Level::Art::UpdateSpecificVehicleData::InitializeType(Weakly(Optional<Economy::IWeightAdjustmentService>(r)),
                                                          [vehicles] { return vehicles; });
}

// The normal run's generation stack over the chunk templates of the
// content's normal-run generation data (NormalGenerationStack::
// GenerationDataPath, loaded through its check) and the level data of the
// normal-run payload (none without it: the mode's levels then have no
// track), with its generator from the bound level-generator factory. The
// runner hears the bound input handler.
void UseContentTrack(Resolver& r, Run::NormalRunMode& mode, const Run::NormalRunPayload* payload,
                     const std::shared_ptr<Run::Level::IGameSpeedProviderAdmin>& speed) {
    if (!Engine::Resources::installed() || !payload || !payload->levelData()) return;
    std::shared_ptr<Run::Level::LevelData> levelData = Unowned(payload->levelData());
    std::shared_ptr<Run::Level::GameData> gameData = r.Get<Run::Level::GameData>();
    std::shared_ptr<Run::Level::IGameTime> gameTime = r.Get<Run::Level::IGameTime>();
    std::shared_ptr<Run::Input::IInputHandler> input = Optional<Run::Input::IInputHandler>(r);
    std::shared_ptr<Crew::IBonusEffectService> bonusEffects = Optional<Crew::IBonusEffectService>(r);
    std::shared_ptr<Analytics::ICharacterAnalytics> characterAnalytics = Optional<Analytics::ICharacterAnalytics>(r);
    // The powerup handler is a scene-engine object the resolver owns; the
    // process-wide providers must not keep it past the engine.
    Run::Character::Character::InitializeType(
        {[gameData] { return gameData.get(); }, [input] { return input.get(); }, [gameTime] { return gameTime.get(); },
         Weakly(Optional<Interactables::PowerupHandler>(r)), [bonusEffects] { return bonusEffects.get(); },
         [characterAnalytics] { return characterAnalytics.get(); },
         [ui = Weakly(Optional<UI::Core::IUISystem>(r))] { return RunFlash(ui()); },
         // The camera host shakes and plays the shield hits for the runner.
         []() -> Rendering::ICharacterCamera* { return Service::Get<States::CameraMachineBehaviour>().get(); }});
    WireRunnerParts(r, gameTime);
    WireArtParts(r);
    // The mission views' brief poster, piggy bank and characters (held weakly).
    UI::Menu::Missions::MissionStartButton::InitializeType(
        Weakly(Optional<UI::Menu::IBriefPoster>(r)), Weakly(Optional<LiveOps::Progression::IPiggyBankService>(r)));
    UI::Menu::Missions::CrewBusyPopup::InitializeType(Weakly(Optional<Crew::ICharacterDataService>(r)));
    // The mission screen's videos, the finish button's piggy bank and the running mission's bonus colour.
    UI::Menu::Missions::MissionVideoRequest::InitializeType(Weakly(Optional<Shop::IAdSystem>(r)));
    UI::Menu::Missions::MissionFinishButton::InitializeType(
        Weakly(Optional<LiveOps::Progression::IPiggyBankService>(r)));
    UI::Menu::Missions::MissionInProgressDetailsPopup::InitializeType(Weakly(Optional<Crew::IBonusEffectService>(r)));
    // The intro chunk's look, sounds and menu (the main scene's and the UI's).
    IntroChunkBinding::Wire(r);
    // The HUD's milestone banner, vault display, speed gauge and next goal.
    MilestoneHudBinding::Wire(r);
    // The HUD's powerup column, XP counter, bonus status and banner.
    HudWidgetsBinding::Wire(r);
    std::shared_ptr<Run::Level::ILevelGeneratorFactory> factory = r.Get<Run::Level::ILevelGeneratorFactory>();
    Run::Level::NormalGenerationStack::Services services;
    services.gameSpeedProvider = dynamic_cast<Run::Level::IGameSpeedProvider*>(speed.get());
    services.levelGeneratorFactory = factory.get();
    services.tutorialProvider = Optional<Level::Generation::TutorialProvider>(r);
    services.unlockService = Optional<Economy::IUnlockService>(r);
    if (std::shared_ptr<Persistence::Save::ISaveGame> save = Optional<Persistence::Save::ISaveGame>(r))
        services.visitedAreas = std::make_shared<Persistence::Save::SaveVisitedAreas>(std::move(save));
    // The templates through their check, the generation data through its
    // own, with the data's pool size.
    mode.UseNormalGenerationStack(
        levelData, Run::Level::NormalGenerationStack::FromContent(Engine::Resources::current(), levelData.get(),
                                                                  std::nullopt, std::move(services)));
    // Development builds: the time controls reach the run's clock, and the
    // levels read the level data through the debugging wrapper.
    if (BindingCatalogue::InstallsDebugTools()) {
        Run::Input::DebugTimeControls::InitializeType(Weakly(gameTime));
        mode.SetDebugLevelData(levelData);
    }
}

// What makes a stored run resumable on this build: the worlds the mode's
// track has a resume chunk for, the running version, and the milestone
// and zone a run could have reached. Without a track no record resumes.
// The mode is read when a record is asked, so the hooks never keep it.
void InstallResumeRecordChecks(Resolver& r, const std::shared_ptr<Run::NormalRunMode>& mode,
                               const std::string& applicationVersion) {
    if (!mode->normalGenerationStack()) return;
    std::weak_ptr<Run::NormalRunMode> weak = mode;
    Persistence::Save::ResumeRunSaveData::InitializeType(
        [weak] {
            std::vector<Level::LevelWorld> worlds;
            std::shared_ptr<Run::NormalRunMode> held = weak.lock();
            if (!held || !held->normalGenerationStack()) return worlds;
            for (const Level::Generation::LevelChunkData* chunk :
                 held->normalGenerationStack()->provider().resumeChunkData())
                if (chunk) worlds.push_back(chunk->world());
            return worlds;
        },
        applicationVersion);
    Persistence::Save::ResumeRunSaveData::RecordChecks checks;
    if (std::shared_ptr<Run::Milestones::MilestoneData> milestones = Optional<Run::Milestones::MilestoneData>(r)) {
        checks.firstMilestoneDistance = milestones->firstMilestoneDistance();
        checks.milestoneInterval = milestones->milestoneInterval();
    }
    checks.enabledZones = [weak](Level::LevelWorld world) {
        std::shared_ptr<Run::NormalRunMode> held = weak.lock();
        if (!held || !held->normalGenerationStack()) return Level::LevelZone::None;
        return held->normalGenerationStack()->worldZoneDataProvider().GetEnabledZonesByWorld(world);
    };
    Persistence::Save::ResumeRunSaveData::InitializeChecks(std::move(checks));
}

} // namespace

// Game time, run control, shop and other services.
void BindingCatalogue::BindGameServices(Resolver& r, const BindingContext& context) {
    (void)context;
    // 54. GameTime -> IGameTime; named argument baseTimeScale = 0.0 (a float). Game time therefore stands ...
    r.InstanceOf<Run::Level::GameTime>().WithParameter("baseTimeScale").Valued(0.0f).Resolves<Run::Level::IGameTime>();
    // 55. GameController -> IGameController
    r.InstanceOf<Run::GameController>().Resolves<Run::IGameController>();
    //   Its runs as the economy's goals see them (distance run with a character).
    r.InstanceOf<Run::RunDistanceEvents>().Resolves<Economy::IRunDistanceEvents>();
    // 56. InAppPurchasePayoutService -> own type; a restore's message goes to the slide-in registry as
    //   "messageSlideIn" with its title and text, a celebration to the popup registry's celebrationPopup.
    r.ResultOf([&r](std::shared_ptr<Localization::IStrings> strings) {
         Shop::Services::InAppPurchasePayoutService::Dependencies d;
         d.strings = std::move(strings);
         std::weak_ptr<UI::Menu::SlideInRegistry> slideIns;
         if (r.HasBinding<UI::Menu::SlideInRegistry>()) slideIns = r.Get<UI::Menu::SlideInRegistry>();
         d.showMessage = [slideIns](const std::string& title, const std::string& message) {
             if (auto registry = slideIns.lock())
                 registry->Enqueue("messageSlideIn", UI::Menu::MessageSlideInPayload{title, message});
         };
         if (r.HasBinding<UI::Core::IUISystem>() && r.HasBinding<Onboarding::CelebrationPopup>()) {
             d.ui = r.Get<UI::Core::IUISystem>();
             std::weak_ptr<UI::Core::IUISystem> ui = d.ui;
             std::weak_ptr<Onboarding::CelebrationPopup> popup = r.Get<Onboarding::CelebrationPopup>();
             d.showCelebration = [ui, popup](Onboarding::CelebrationPopup::Payload payload) {
                 auto system = ui.lock();
                 auto celebration = popup.lock();
                 if (system && celebration) celebration->Open(*system, std::move(payload));
             };
         }
         return std::make_shared<Shop::Services::InAppPurchasePayoutService>(std::move(d));
     }).ResolvesOwnType();
    // 57. InAppPurchaseService -> IInAppPurchaseService; the build's store (StorePlatform) and its receipt
    //   key; the purchase-failed notice goes to the slide-in registry.
    r.ResultOf([&r](std::shared_ptr<StorePlatform> store, std::shared_ptr<Shop::Services::InAppData> inAppData,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Shop::Services::InAppPurchasePayoutService> payout,
                    std::shared_ptr<Shop::Services::IAppStoreProvider> appStore) {
         Shop::Services::InAppPurchaseService::Dependencies d;
         d.store = &store->store();
         d.storePublicKeyPem = store->publicKeyPem();
         d.inAppData = std::move(inAppData);
         d.saveGame = std::move(save);
         d.payoutService = std::move(payout);
         d.appStore = appStore->appStore();
         std::weak_ptr<UI::Menu::SlideInRegistry> slideIns;
         if (r.HasBinding<UI::Menu::SlideInRegistry>()) slideIns = r.Get<UI::Menu::SlideInRegistry>();
         d.enqueueSlideIn = [slideIns](const std::string& name) {
             if (auto registry = slideIns.lock()) registry->Enqueue(name);
         };
         //   The purchase analytics, the contacting-store overlay's UI system and texts, the piggy bank
         //   whose expiry a purchase of it holds off.
         if (r.HasBinding<Analytics::IInAppAnalytics>()) d.analytics = r.Get<Analytics::IInAppAnalytics>();
         if (r.HasBinding<UI::Core::IUISystem>()) d.ui = r.Get<UI::Core::IUISystem>();
         if (r.HasBinding<Localization::IStrings>()) d.strings = r.Get<Localization::IStrings>();
         if (r.HasBinding<LiveOps::Progression::IPiggyBankService>())
             d.piggyBank = r.Get<LiveOps::Progression::IPiggyBankService>();
         // The service refers to the store: it keeps the store's owner.
         auto service = std::make_shared<Shop::Services::InAppPurchaseService>(std::move(d));
         return std::shared_ptr<Shop::Services::InAppPurchaseService>(
             service.get(), [service, store](Shop::Services::InAppPurchaseService*) mutable {
                 service.reset();
                 store.reset();
             });
     }).Resolves<Shop::Services::IInAppPurchaseService>();
    // 58. ShopOffersManager -> IShopOffersManager; ShopOfferData argument: row 77, the save game's shopOffers
    //   record, the trusted clock, the online settings' shopOffers record, the video-deal analytics. Its refresh
    //   checks run on the global routine runner.
    r.ResultOf([&r](std::shared_ptr<Shop::Services::ShopOfferData> data,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IDateTimeProvider> clock) {
         Shop::Services::ShopOffersManager::Dependencies d;
         d.saveGame = std::move(save);
         d.data = std::move(data);
         d.dateTimeProvider = std::move(clock);
         d.onlineSettings = Optional<Online::IOnlineSettings<Online::SettingsData>>(r);
         d.analytics = Optional<Analytics::ICurrencyConversionAnalytics>(r);
         return std::make_shared<Shop::Services::ShopOffersManager>(std::move(d));
     }).Resolves<Shop::IShopOffersManager>();
    // 59. AppStoreProvider -> IAppStoreProvider; the build's platform (the Linux build sells as the Android store).
    r.ResultOf([] {
         return std::make_shared<Shop::Services::AppStoreProvider>(Shop::Services::AppStoreProvider::BuildPlatform());
     }).Resolves<Shop::Services::IAppStoreProvider>();
    // 60. Reminders -> own type
    //   Their now is the device's wall clock. Taking the event hub builds it, and with it every bonus event,
    //   while loading, so bonus progress counts from start-up on.
    r.ResultOf([&r](std::shared_ptr<Engine::IClock> clock, std::shared_ptr<LiveOps::Events::IEventHub> hub) {
         return std::make_shared<Online::Reminders>(
             r.Get<Persistence::Save::ISaveGame>(), r.Get<Online::IGameNotificationsPlatform>(),
             r.Get<Online::IOnlineSettings<Online::SettingsData>>(), r.Get<Hideout::Upgrades::IVaultService>(),
             r.Get<Hideout::Missions::MissionService>(), r.Get<Hideout::ResearchRoom>(),
             r.Get<LiveOps::Progression::IDailyGiftSystem>(), r.Get<Localization::IStrings>(),
             r.Get<Online::IAgeGate>(), r.Get<LiveOps::Progression::IDailySurpriseService>(),
             r.Get<Economy::IEnergyService>(), r.Get<LiveOps::Progression::ISeasonPassService>(), std::move(hub),
             std::move(clock));
     }).ResolvesOwnType();
    // 61. RemindersRedirect -> own type; the run state as the state machine answers it.
    r.ResultOf([&r](std::shared_ptr<Online::IGameNotificationsPlatform> platform,
                    std::shared_ptr<UI::Core::IUISystem> ui, std::shared_ptr<Online::IAgeGate> gate,
                    std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         std::shared_ptr<LiveOps::Events::IBonusXpWeekend> weekend = r.Get<LiveOps::Events::IBonusXpWeekend>();
         Online::RemindersRedirect::Views views;
         // A daily gift reminder opens the dailies popup on the gift tab.
         views.dailiesPopup = [&r]() -> UI::Core::View* {
             if (!r.HasBinding<LiveOps::Views::Dailies::DailiesPopup>()) return nullptr;
             auto popup = r.Get<LiveOps::Views::Dailies::DailiesPopup>();
             popup->setPayload({LiveOps::Views::Dailies::DailiesPopup::DailyGiftIndex});
             return popup.get();
         };
         return std::make_shared<Online::RemindersRedirect>(
             std::move(platform), std::move(ui), std::move(gate),
             std::make_shared<States::AppRunStateQuery>(std::move(machine)), std::move(weekend),
             r.Get<LiveOps::Progression::ISeasonPassService>(), std::move(views));
     }).ResolvesOwnType();
    // 62. RobotService -> IRobotService, over the robot parameter store and the save game; each robot repairs
    //   its saved state as the service is built. Also under its own type (the robot views buy levels through it).
    r.ResultOf([](std::shared_ptr<Crew::Robots::RobotParameterStore> store,
                  std::shared_ptr<Persistence::Save::ISaveGame> save) {
         auto* created = new Crew::Robots::RobotService(store.get(), save.get());
         // It keeps references: what it reads stays alive with it.
         return std::shared_ptr<Crew::Robots::RobotService>(created,
                                                            [store, save](Crew::Robots::RobotService* p) { delete p; });
     })
        .ResolvesOwnType()
        .And<Crew::IRobotService>();
    // 63. UICrashReporterContext -> own type
    r.InstanceOf<UI::Core::UICrashReporterContext>().ResolvesOwnType();
    // 64. factory -> CurrencyData (own type): payload currencyData. Every kind of the currency folder is
    //   registered first, so lookups by type and by stored id answer from then on.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (Engine::Resources::installed())
             Economy::CurrencyParameters::LoadAll(Engine::Resources::current(), CurrencyFolder);
         return Unowned(payload->currencyData);
     }).ResolvesOwnType();
    // 65. factory -> IRunProvider: the application state machine's run state, GetState<AppRunState>().
    r.ResultOf([](std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         return Unowned<Run::IRunProvider>(machine->GetState<States::AppRunState>(), machine);
     }).ResolvesOwnType();
    //   And as the crew's conditional score bonuses ask the run of the moment.
    r.ResultOf([](std::shared_ptr<Run::IRunProvider> runs) {
         return std::shared_ptr<Crew::IBonusEffectRun>(std::make_shared<Run::BonusEffectRun>(Weakly(runs)));
     }).ResolvesOwnType();
    // 66. factory -> DefaultCameraData: release defaultCameraData. No release data carries it yet: every
    //   release shares the content's "Run/Camera/DefaultCameraData" (null without content).
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData>) {
         if (!Engine::Resources::installed()) return std::shared_ptr<Run::Camera::DefaultCameraData>();
         return Engine::Resources::Load<Run::Camera::DefaultCameraData>("Run/Camera/DefaultCameraData");
     }).ResolvesOwnType();
    // 67. factory -> TrainMeshes: release trainMeshes.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->trainMeshes());
     }).ResolvesOwnType();
    // 68. factory -> ArtblockChunkData: release artblockChunkData.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->artblockChunkData());
     }).ResolvesOwnType();
    // 69. factory -> SkylineSetup: a new instance made from the template release skylineSetup (the
    //   stand-in skyline while the release has no skyline template).
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         Engine::SceneObject* skylineTemplate = release->skylineSetup();
         auto* scenes = Engine::SceneManager::active();
         if (!scenes) return std::shared_ptr<Rendering::SkylineSetup>();
         if (!skylineTemplate) return Unowned(Rendering::StandInSkyline::Build());
         Engine::SceneObject* instance = scenes->Instantiate(*skylineTemplate);
         return Unowned(instance->GetComponent<Rendering::SkylineSetup>());
     }).ResolvesOwnType();
    // 70. factory -> UpdateSpecificSeasonData (own type): release seasonData.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->seasonData());
     }).ResolvesOwnType();
}

// The normal run mode; its game-over sequence and speed provider are visible only to it.
void BindingCatalogue::BindNormalRunMode(Resolver& r, const BindingContext& context) {
    const std::string applicationVersion = context.settings ? context.settings->applicationVersion : std::string();
    // 72. NormalRunGameSpeedProvider -> IGameSpeedProviderAdmin, only for NormalRunMode; GameSpeedSettings ...
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload, std::shared_ptr<Run::IRunProvider> runs,
                  std::shared_ptr<Crew::IBonusEffectService> bonusEffects) {
         return std::make_shared<Run::Level::NormalRunGameSpeedProvider>(payload->normalRunGameSpeedSettings,
                                                                         std::move(runs), std::move(bonusEffects));
     })
        .WhenInjectedInto<Run::NormalRunMode>()
        .Resolves<Run::Level::IGameSpeedProviderAdmin>();
    // 71. NormalRunGameOverSequence, only for NormalRunMode; NormalRunPayload argument: payload
    //   normalRunPayload (without one its rewards and unlocks are skipped).
    // 73. NormalRunMode -> own type, initialised at once. Parts whose
    //   subsystems bind nothing yet are null. The resume record learns from
    //   it which stored runs this build can resume.
    r.ResultOf([&r, applicationVersion](std::shared_ptr<Run::Level::ILevelFactory> levelFactory,
                                        std::shared_ptr<Run::Level::IGameSpeedProviderAdmin> speed,
                                        Run::RunFactory runFactory,
                                        std::shared_ptr<States::AppLoadingStatePayload> payload) {
         Run::NormalRunGameOverSequence::Parts parts;
         parts.ui = Optional<UI::Core::IUISystem>(r);
         parts.normalRunPayload = Unowned(payload->normalRunPayload);
         parts.playersJourneyService = Optional<LiveOps::Progression::IPlayersJourneyService>(r);
         parts.seasonPassService = Optional<LiveOps::Progression::ISeasonPassService>(r);
         parts.singlePlayerLeaderboardService = Optional<LiveOps::Progression::ISinglePlayerLeaderboardService>(r);
         parts.celebrationPopup = Optional<Onboarding::CelebrationPopup>(r);
         parts.gameOverScreen = Optional<UI::Run::GameOverScreen>(r);
         parts.wallet = Optional<Economy::Wallet>(r);
         parts.currencyData = Optional<Economy::CurrencyData>(r);
         parts.characterDataService = Optional<Crew::ICharacterDataService>(r);
         parts.reviewAppService = Optional<Online::IReviewAppService>(r);
         parts.bonusEffectService = Optional<Crew::IBonusEffectService>(r);
         parts.saveGame = Optional<Persistence::Save::ISaveGame>(r);
         parts.milestoneManager = Optional<Level::IMilestoneManager>(r);
         parts.vaultRoom = Optional<Hideout::Upgrades::IVaultRoom>(r);
         auto sequence = std::make_shared<Run::NormalRunGameOverSequence>(std::move(parts));
         auto mode = std::make_shared<Run::NormalRunMode>(
             std::move(sequence), std::move(levelFactory), speed, std::move(runFactory),
             Optional<Persistence::Save::ISaveGame>(r), Optional<Level::Generation::TutorialProvider>(r),
             Optional<UI::Run::IngameScreen>(r), Optional<Level::IMilestoneManager>(r));
         UseContentTrack(r, *mode, payload->normalRunPayload, speed);
         InstallResumeRecordChecks(r, mode, applicationVersion);
         mode->Init();
         return mode;
     }).ResolvesOwnType();
    // 74. CurrentRunGameSpeedProvider -> IGameSpeedProvider
    r.InstanceOf<Run::Level::CurrentRunGameSpeedProvider>().Resolves<Run::Level::IGameSpeedProvider>();
}

} // namespace Vellgate::App::Root
