#include "analytics/IDailyMenuAnalytics.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "analytics/ITutorialAnalytics.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/camera/CameraTransformData.h"
#include "core/injection/Resolver.h"
#include "core/values/DataObjectSelector.h"
#include "crew/ICharacterDataService.h"
#include "economy/CascadingUnlocks.h"
#include "economy/LootParameterLookup.h"
#include "economy/LootParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/PowerupHandler.h"
#include "level/IMilestoneManager.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/RoadArtData.h"
#include "level/art/UpdateSpecificArtData.h"
#include "level/art/UpdateSpecificData.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "level/art/UpdateSpecificVehicleData.h"
#include "level/generation/ICompletedTutorials.h"
#include "level/generation/ILevelGenerationAnalytics.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "liveops/services/progression/DailyGiftLootTable.h"
#include "liveops/services/progression/DailyGiftParameters.h"
#include "liveops/services/progression/DailyGiftSystem.h"
#include "liveops/services/progression/DroneDeliveryData.h"
#include "liveops/services/progression/DroneDeliveryManager.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/SaveCompletedTutorials.h"
#include "run/camera/CameraState.h"
#include "run/camera/CameraThemeData.h"
#include "run/level/GameData.h"
#include "run/level/IGameTime.h"
#include "run/level/LevelFactory.h"
#include "run/level/LevelGeneratorFactory.h"
#include "shop/IAdSystem.h"
#include "shop/services/InAppData.h"
#include "shop/services/ShopOfferData.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Bindings;

namespace {

// The bound service, or null while its subsystem binds none.
template <class T>
std::shared_ptr<T> OptionalService(Resolver& r) {
    return r.HasBinding<T>() ? r.Get<T>() : nullptr;
}

constexpr const char* LootFolder = "Economy/Loot";
// Stands for the in-run micro missions as the target of the players' journey
// cascade until they exist: it unlocks the same key ("MICRO_MISSION_UNLOCK").
constexpr const char* MicroMissionsUnlockPath = "Economy/Unlocks/MicroMissionsUnlock";

} // namespace

// Game and meta data, camera.
void BindingCatalogue::BindGameData(Resolver& r, const BindingContext& context) {
    (void)context;
    // 75. factory -> GameData: payload gameData (a new asset's defaults when the payload names none).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->gameData) return Unowned(payload->gameData);
         return std::make_shared<Run::Level::GameData>();
     }).ResolvesOwnType();
    // 76. factory -> InAppData: payload inAppData (an empty catalogue when the payload names none).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->inAppData) return Unowned(payload->inAppData);
         return std::make_shared<Shop::Services::InAppData>();
     }).ResolvesOwnType();
    // 77. factory -> ShopOfferData: payload shopOfferData (an empty asset when the payload names none: no
    //   deals, one use of each video offer).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->shopOfferData) return Unowned(payload->shopOfferData);
         return std::make_shared<Shop::Services::ShopOfferData>();
     }).ResolvesOwnType();
    // 78. factory -> DemolishableObstacleData: payload demolishableObstacleData (an empty asset without
    //   one: punches then score nothing).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->demolishableObstacleData) return Unowned(payload->demolishableObstacleData);
         return std::make_shared<Interactables::DemolishableObstacleData>();
     }).ResolvesOwnType();
    // 79. factory -> DailyGiftLootTable: payload dailyGiftLootTable (an empty table without budgets when the
    //   payload names none: every day then holds no gift).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (payload->dailyGiftLootTable) return Unowned(payload->dailyGiftLootTable);
         return std::make_shared<LiveOps::Progression::DailyGiftLootTable>();
     }).ResolvesOwnType();
    // 80. factory -> LootParameterLookup: payload lootParameterLookup.
    //   The kinds of the loot folder are named (their stored ids) first.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (Engine::Resources::installed()) Economy::LootParameters::LoadAll(Engine::Resources::current(), LootFolder);
         return Unowned(payload->lootParameterLookup);
     }).ResolvesOwnType();
    // 81. DailyGiftSystem -> IDailyGiftSystem (and its own type, which the dailies' views read for the week's
    //   gifts); DailyGiftLootTable argument: row 79; DailyGiftParameters argument: payload dailyGiftParameters (a
    //   new asset's, locked for good, when it names none). Missed days are bought with the ad system's videos;
    //   a paid gift is celebrated by the popup registry's celebrationPopup.
    r.ResultOf([&r](std::shared_ptr<States::AppLoadingStatePayload> payload,
                    std::shared_ptr<LiveOps::Progression::DailyGiftLootTable> table,
                    std::shared_ptr<Persistence::Save::ISaveGame> save,
                    std::shared_ptr<Online::IDateTimeProvider> clock,
                    std::shared_ptr<Economy::IUnlockService> unlocks) {
         LiveOps::Progression::DailyGiftSystem::Dependencies d;
         d.saveGame = std::move(save);
         d.dateTimeProvider = std::move(clock);
         d.unlockService = std::move(unlocks);
         d.adSystem = OptionalService<Shop::IAdSystem>(r);
         d.dailyMenuAnalytics = OptionalService<Analytics::IDailyMenuAnalytics>(r);
         d.featureUnlockAnalytics = OptionalService<Analytics::IFeatureUnlockAnalytics>(r);
         d.celebrate = [&r](const Economy::Loot& paid) {
             if (!r.HasBinding<UI::Core::IUISystem>() || !r.HasBinding<Onboarding::CelebrationPopup>()) return;
             Onboarding::CelebrationPopup::Payload celebration;
             celebration.loot.push_back(
                 std::make_shared<Onboarding::PresentationObject>(std::make_shared<const Economy::Loot>(paid)));
             r.Get<Onboarding::CelebrationPopup>()->Open(*r.Get<UI::Core::IUISystem>(), std::move(celebration));
         };
         auto parameters = payload->dailyGiftParameters ? Unowned(payload->dailyGiftParameters)
                                                        : std::make_shared<LiveOps::Progression::DailyGiftParameters>();
         return std::make_shared<LiveOps::Progression::DailyGiftSystem>(std::move(table), std::move(parameters),
                                                                        std::move(d));
     })
        .ResolvesOwnType()
        .And<LiveOps::Progression::IDailyGiftSystem>();
    // 82. DroneDeliveryManager -> own type (and IDroneDeliveryManager, which the badges and the hammer spawners
    //   read); DroneDeliveryData argument: payload droneDeliveryData (a new asset's defaults when the payload names
    //   none), the save game's droneDelivery record, the wallet, the trusted clock, the daily menu's analytics.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Economy::Wallet> wallet,
                  std::shared_ptr<Online::IDateTimeProvider> clock,
                  std::shared_ptr<Analytics::IDailyMenuAnalytics> analytics) {
         auto data = payload->droneDeliveryData ? Unowned(payload->droneDeliveryData)
                                                : std::make_shared<LiveOps::Progression::DroneDeliveryData>();
         return std::make_shared<LiveOps::Progression::DroneDeliveryManager>(
             std::move(data), std::move(save), std::move(wallet), std::move(clock), std::move(analytics));
     })
        .ResolvesOwnType()
        .And<LiveOps::Progression::IDroneDeliveryManager>();
    // 83. factory -> CameraMachineBehaviour: the camera machine already present in the loaded scenes, or, ...
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         if (auto* placed = Engine::SceneObject::FindObjectOfType<States::CameraMachineBehaviour>(true))
             return Unowned(placed);
         return Unowned(Kept<States::CameraMachineBehaviour>(payload->cameraMachineTemplate, "CameraMachine"));
     }).ResolvesOwnType();
    // 84. factory -> IStateMachine<CameraState>: the camera machine's machine.
    r.ResultOf([](std::shared_ptr<States::CameraMachineBehaviour> camera) {
         return Unowned<Core::States::IStateMachine<Run::Camera::CameraState>>(&camera->machine());
     }).ResolvesOwnType();
    // 85. DataObjectSelector<CameraTransformData> -> IDataObjectSelector<CameraTransformData>
    r.InstanceOf<Core::Values::DataObjectSelector<const Run::Camera::CameraTransformData*>>()
        .Resolves<Core::Values::IDataObjectSelector<const Run::Camera::CameraTransformData*>>();
    // 86. DataObjectSelector<CameraThemeData> -> IDataObjectSelector<CameraThemeData>
    r.InstanceOf<Core::Values::DataObjectSelector<const Run::Camera::CameraThemeData*>>()
        .Resolves<Core::Values::IDataObjectSelector<const Run::Camera::CameraThemeData*>>();
    // 87. CascadingUnlocks -> own type; its entry-array argument: the cascading-unlock entries. The slow-fall and
    //   power-gloves entries (powerup -> its duration upgrade's unlock asset, reported under the duration's analytics
    //   name) join with the powerups and the upgrade handler; the players' journey entry is here, not reported.
    r.ResultOf([](std::shared_ptr<Economy::IUnlockService> unlocks,
                  std::shared_ptr<Analytics::IFeatureUnlockAnalytics> analytics,
                  std::shared_ptr<States::AppLoadingStatePayload> payload) {
         std::vector<Economy::CascadingUnlocks::Entry> entries;
         Economy::UnlockAsset* microMissions =
             Engine::Resources::installed()
                 ? Engine::Resources::Load<Economy::UnlockAsset>(MicroMissionsUnlockPath).get()
                 : nullptr;
         if (payload->playersJourneyUnlockAsset && microMissions)
             entries.emplace_back(payload->playersJourneyUnlockAsset, microMissions);
         return std::make_shared<Economy::CascadingUnlocks>(std::move(unlocks), std::move(analytics),
                                                            std::move(entries));
     }).ResolvesOwnType();
    // 88. TutorialProvider -> own type; TutorialData array argument: payload tutorialDataList (null without
    //   tutorials: every run is then a normal one). Tutorials read and complete through the save.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save) {
         return std::shared_ptr<Level::Generation::ICompletedTutorials>(
             std::make_shared<Persistence::Save::SaveCompletedTutorials>(std::move(save)));
     }).Resolves<Level::Generation::ICompletedTutorials>();
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         std::vector<Level::Generation::TutorialData*> tutorials;
         for (Level::Generation::TutorialData* tutorial : payload->tutorialDataList)
             if (tutorial) tutorials.push_back(tutorial);
         if (tutorials.empty()) return std::shared_ptr<Level::Generation::TutorialProvider>();
         return std::make_shared<Level::Generation::TutorialProvider>(std::move(tutorials));
     }).ResolvesOwnType();
}

// Per-release art and level generation.
void BindingCatalogue::BindLevelGeneration(Resolver& r, const BindingContext& context) {
    (void)context;
    // 89. factory -> UpdateSpecificArtData: release artData.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->artData());
     }).ResolvesOwnType();
    // 90. factory -> RoadArtData: release roadArtData.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->roadArtData());
     }).ResolvesOwnType();
    // 91. factory -> UpdateSpecificVehicleData: release vehicleData.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->vehicleData());
     }).ResolvesOwnType();
    // 92. factory -> UpdateSpecificGradientData: release vehicleGradientData.
    r.ResultOf([](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         return Unowned(release->vehicleGradientData());
     }).ResolvesOwnType();
    // 93. ArtblockGeneration -> ArtblockGeneration and IUpdateSpecificArtProvider; NormalRunLevelGenerationData
    //   argument: release normalRunLevelGenerationData.
    r.ResultOf([&r](std::shared_ptr<Level::Art::UpdateSpecificData> release) {
         std::shared_ptr<Economy::IUnlockService> unlocks = OptionalService<Economy::IUnlockService>(r);
         return std::make_shared<Level::Art::ArtblockGeneration>(release->artblockChunkData(), release->artData(),
                                                                 release->roadArtData(), unlocks.get(),
                                                                 release->normalRunLevelGenerationData());
     })
        .Resolves<Level::Art::IUpdateSpecificArtProvider>()
        .AndOwnType();
    // 94. LevelGeneratorFactory -> all interfaces; its spawn distance is the camera host's render distance.
    r.ResultOf([&r](std::shared_ptr<Run::Level::GameData> gameData) {
         Run::Level::LevelGeneratorFactory::Services services;
         services.gameData = std::move(gameData);
         services.spawnDistance = [&r] {
             return r.HasBinding<States::CameraMachineBehaviour>()
                        ? r.Get<States::CameraMachineBehaviour>()->currentRenderDistance()
                        : 0.0f;
         };
         services.powerupHandler = [&r] {
             return r.HasBinding<Interactables::PowerupHandler>() ? r.Get<Interactables::PowerupHandler>().get()
                                                                  : nullptr;
         };
         services.levelGenerationAnalytics = OptionalService<Level::Generation::ILevelGenerationAnalytics>(r);
         services.milestoneManager = OptionalService<Level::IMilestoneManager>(r);
         services.tutorialProvider = OptionalService<Level::Generation::TutorialProvider>(r);
         return std::make_shared<Run::Level::LevelGeneratorFactory>(std::move(services));
     })
        .Resolves<Run::Level::ILevelGeneratorFactory>()
        .AndOwnType();
    // 95. LevelFactory -> all interfaces
    r.ResultOf([&r](std::shared_ptr<Run::Level::GameData> gameData, std::shared_ptr<Run::Level::IGameTime> gameTime) {
         Run::Level::LevelFactory::Services services;
         if (r.HasBinding<Persistence::Save::ISaveGame>())
             services.saveGame = r.Get<Persistence::Save::ISaveGame>().get();
         services.gameData = gameData.get();
         services.gameTime = gameTime.get();
         if (r.HasBinding<Crew::ICharacterDataService>())
             services.characterDataService = r.Get<Crew::ICharacterDataService>().get();
         if (r.HasBinding<Analytics::ITutorialAnalytics>())
             services.tutorialAnalytics = r.Get<Analytics::ITutorialAnalytics>().get();
         // The level's coin multiplier and the guard's recorder follow the powerups.
         if (r.HasBinding<Interactables::PowerupHandler>())
             services.powerupHandler = r.Get<Interactables::PowerupHandler>().get();
         return std::make_shared<Run::Level::LevelFactory>(services);
     }).Resolves<Run::Level::ILevelFactory>();
}

} // namespace Vellgate::App::Root
