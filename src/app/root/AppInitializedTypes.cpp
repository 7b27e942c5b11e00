#include "app/root/AppInitializedTypes.h"

#include "app/audio/AudioInstance.h"
#include "app/audio/AudioMixerSnapshotTrigger.h"
#include "app/audio/IAudioSystem.h"
#include "app/audio/IMixerSnapshotSelector.h"
#include "app/audio/StateBasedAudioData.h"
#include "app/root/InitializedTypeList.h"
#include "app/states/CameraMachineBehaviour.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/BonusEffectWrapper.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/IBonusEffectPowerups.h"
#include "crew/IBonusEffectRun.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/ICrewAnalytics.h"
#include "crew/ICrewTexts.h"
#include "crew/IScoreMultiplierTokens.h"
#include "crew/LaneScoreMultiplierBonusEffect.h"
#include "crew/MissionRewardPerk.h"
#include "crew/PowerupScoreMultiplierTalent.h"
#include "crew/SkinRarityData.h"
#include "crew/abilities/BuffHackingFromVaultQualityAbility.h"
#include "crew/robots/RobotData.h"
#include "crew/robots/RobotModel.h"
#include "crew/robots/RobotPresentation.h"
#include "economy/BudgetedLootTableEntry.h"
#include "economy/BuildRobotObjectiveFactory.h"
#include "economy/ClaimDailyGiftObjectiveFactory.h"
#include "economy/CoinMissionParameters.h"
#include "economy/CompleteMicroMissionsObjectiveFactory.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/DailyGoalsService.h"
#include "economy/EnergyCapacityLootParameters.h"
#include "economy/HammerParameters.h"
#include "economy/InfinitePowerupLootParameter.h"
#include "economy/LevelUpCharacterObjectiveFactory.h"
#include "economy/LevelUpRobotObjectiveFactory.h"
#include "economy/MicroMissionUnlockLootParameters.h"
#include "economy/MissionRoomUnlockLootParameters.h"
#include "economy/OpenPiggyBankLootParameters.h"
#include "economy/OpenVaultObjectiveFactory.h"
#include "economy/PassMilestoneInRunObjectiveFactory.h"
#include "economy/PickupHammerObjectiveFactory.h"
#include "economy/PowerupMicroMission.h"
#include "economy/PowerupMissionParameters.h"
#include "economy/PowerupUnlockLootParameters.h"
#include "economy/ProgressInPlayersJourneyObjectiveFactory.h"
#include "economy/PurchaseHandler.h"
#include "economy/ResearchRoomUnlockLootParameters.h"
#include "economy/RobotLootParameters.h"
#include "economy/RobotRoomUnlockLootParameters.h"
#include "economy/RoomTokenParameters.h"
#include "economy/RunWithCharacterObjectiveFactory.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/StartHackingVaultObjectiveFactory.h"
#include "economy/StartMissionObjectiveFactory.h"
#include "economy/TokenPackLootParameter.h"
#include "economy/TokenParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockAssetNewState.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/UpgradeBlueprintParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "economy/VaultRoomUnlockLootParameters.h"
#include "economy/VaultUnlockSlotLootParameters.h"
#include "economy/WorkshopUnlockLootParameters.h"
#include "economy/conditions/BonusXpWeekendActiveCondition.h"
#include "economy/conditions/BonusXpWeekendTaggedCondition.h"
#include "economy/conditions/CanAffordCondition.h"
#include "economy/conditions/CharacterHasPurchasableSkinCondition.h"
#include "economy/conditions/CharacterLevelGreaterThanCondition.h"
#include "economy/conditions/CharacterUnlockedAndSeenCondition.h"
#include "economy/conditions/ClaimableFreeFlashDealCondition.h"
#include "economy/conditions/ClaimableFreeProgressionPackCondition.h"
#include "economy/conditions/CurrentlyActivePopupCondition.h"
#include "economy/conditions/DroneDeliveryNewHammersCondition.h"
#include "economy/conditions/DroneDeliveryUnlockSeenCondition.h"
#include "economy/conditions/DroneDeliveryUnlockedCondition.h"
#include "economy/conditions/EventHubAttemptsRefreshedCondition.h"
#include "economy/conditions/EventHubClaimableRewardsCondition.h"
#include "economy/conditions/EventHubNewEventCondition.h"
#include "economy/conditions/NewPiggyBankNotSeenCondition.h"
#include "economy/conditions/NewTalentAvailableCondition.h"
#include "economy/conditions/PiggyBankCanOpenNotSeenCondition.h"
#include "economy/conditions/PiggyBankFullNotSeenCondition.h"
#include "economy/conditions/PiggyBankInfoPopupNotSeenCondition.h"
#include "economy/conditions/SeasonActiveCondition.h"
#include "economy/conditions/SeasonPassClaimableRewardsNotSeenCondition.h"
#include "economy/conditions/SeasonPassHasGoldPassCondition.h"
#include "economy/conditions/TotalRunsGreaterThanCondition.h"
#include "economy/conditions/TutorialCompletedCondition.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "economy/records/IWallet.h"
#include "engine/platform/IClock.h"
#include "hideout/AssigneeExtensions.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoom.h"
#include "hideout/IMissionService.h"
#include "hideout/IRoomUpgradeAnalytics.h"
#include "hideout/MissionRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/VaultRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionGeneratorEntry.h"
#include "hideout/missions/MissionService.h"
#include "hideout/presentation/MissionRoomDisplayPresentation.h"
#include "hideout/presentation/ResearchRobotPresentation.h"
#include "hideout/presentation/RobotRoomModelPresentation.h"
#include "hideout/presentation/VaultRoomModelPresentation.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/PowerupCameraData.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"
#include "level/generation/ICompletedTutorials.h"
#include "level/generation/PowerupTutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progressionviews/PiggyBankButton.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/progressionviews/PiggyBankPayoutButton.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardButton.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "liveops/views/BonusXpWeekendButton.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "liveops/views/EventHubPopup.h"
#include "liveops/views/SeasonBankToolTipText.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "liveops/views/dailies/DailiesButton.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DailyGiftCard.h"
#include "liveops/views/dailies/DailyGiftTab.h"
#include "liveops/views/dailies/DailyGoalsTab.h"
#include "liveops/views/dailies/DailySurpriseButton.h"
#include "liveops/views/dailies/DailySurpriseExtraUI.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"
#include "liveops/views/dailies/DroneDeliveryTab.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"
#include "onboarding/celebrations/FirstRunCelebrationFlow.h"
#include "onboarding/celebrations/TokenCelebrationFlow.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/SaveTime.h"
#include "run/MultiplierSnapshot.h"
#include "run/MultiplierTokenLootParameters.h"
#include "run/camera/CameraModifier.h"
#include "run/camera/CameraThemeTrigger.h"
#include "run/camera/CameraTransformTrigger.h"
#include "run/camera/JumpPadCamera.h"
#include "run/level/IGameTime.h"
#include "run/level/NewAreaTrigger.h"
#include "run/level/WaitForGameTime.h"
#include "shop/IShopOffersManager.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "shop/services/InAppData.h"
#include "shop/views/ShopContent.h"
#include "shop/views/VaultDealCell.h"
#include "ui/core/RichTextLinkOpener.h"
#include "ui/core/TextSource.h"
#include "ui/core/View.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/InfinitePowerupStickerButton.h"
#include "ui/menu/InfinitePowerupTooltip.h"
#include "ui/menu/MainMenuButtonBase.h"
#include "ui/menu/TalentsPage.h"
#include "ui/menu/ToolTipText.h"
#include "ui/menu/breadcrumbs/BreadcrumbServices.h"
#include "ui/menu/challenges/BonusEventPopup.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/challenges/ChallengeAttemptsUIHandler.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/menu/challenges/ChallengeRewardDetailsBox.h"
#include "ui/menu/challenges/HammerBonusEventToolTipSpeechBubble.h"
#include "ui/menu/crew/CrewPage.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/research/InfoCell.h"
#include "ui/menu/research/ResearchScreen.h"
#include "ui/menu/research/ResearchSelectionPopup.h"
#include "ui/menu/robots/RobotScreen.h"
#include "ui/menu/vaults/UnlockSlotPopup.h"
#include "ui/menu/vaults/VaultScreen.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/WorkshopScreen.h"
#include "ui/menu/workshop/WorkshopUpgradeNewStateController.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/assignees/CharacterElements.h"
#include "ui/presentation/assignees/RobotCelebrationFlow.h"
#include "ui/presentation/assignees/RobotPresentationModule.h"
#include "ui/presentation/assignees/RoomUpgradeLevelUpElement.h"
#include "ui/presentation/assignees/ScoreMultiplierNumbers.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngameScreenBase.h"
#include "ui/run/RevivalPopup.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"
#include "ui/run/challenges/GoldRushIngameScreen.h"
#include "ui/run/challenges/MiniMapElement.h"
#include "ui/run/challenges/TimeTrialInGameScreen.h"

namespace Vellgate::App::Root {

void AppInitializedTypes::Fill(InitializedTypeList& list, Engine::TypeRegistry& registry) {
    list.Add<States::CameraMachineBehaviour>(registry);
    // The save wrappers that stamp days (the daily seconds in runs of a
    // finished or stopped run) read the game's time provider.
    list.Add(registry.Register<Persistence::Save::SaveTime>([](Engine::TypeBuilder<Persistence::Save::SaveTime>& t) {
        t.Name("SaveTime").Method("InitializeType", &Persistence::Save::SaveTime::InitializeType);
    }));
    list.Add<Onboarding::OnboardingSaveKey>(registry);
    list.Add<UI::Presentation::CharacterGuide>(registry);
    // The crew page's locked overlay reads its texts and the daily surprise;
    // the robot screen's module buys through the purchase handler and the
    // piggy bank and reads the robot room.
    list.Add<UI::Presentation::CharacterLockedOverlay>(registry);
    // The mission room's bars read the mission service.
    list.Add<Hideout::Presentation::MissionRoomDisplayPresentation>(registry);
    // The robot, vault and research rooms' models read the robots, the vaults and the research room.
    list.Add<Hideout::Presentation::RobotRoomModelPresentation>(registry);
    list.Add<Hideout::Presentation::VaultRoomModelPresentation>(registry);
    list.Add<Hideout::Presentation::ResearchRobotPresentation>(registry);
    list.Add(registry.Register<UI::Presentation::RobotPresentationModule>(
        [](Engine::TypeBuilder<UI::Presentation::RobotPresentationModule>& t) {
            t.Name("RobotPresentationModule")
                .Method("InitializeType", &UI::Presentation::RobotPresentationModule::InitializeType);
        }));
    // Every badge chooses its kind through the one breadcrumb system.
    list.Add<UI::Menu::Breadcrumb>(registry);
    // The badge kinds' rules read their services through these.
    list.Add<UI::Menu::Breadcrumbs::BreadcrumbServices>(registry);
    // The talents page reads the talent tree and the feature's unlock.
    list.Add<UI::Menu::TalentsPage>(registry);
    // The crew page makes its presentation over the crew, the wallet and
    // the UI, and writes a bought level at once.
    list.Add<UI::Menu::CrewPage>(registry);
    // The hideout page reads the rooms and the players' journey; its room
    // buttons the journey's chapters.
    list.Add<UI::Menu::HideoutPage>(registry);
    list.Add<UI::Menu::HideoutMenu::HideoutRoomButton>(registry);
    // The robot screen reads the robots, the wallet and the robot analytics.
    list.Add<UI::Menu::Robots::RobotScreen>(registry);
    // The room upgrade popup's price button reads the wallet, the purchase
    // handler and the piggy bank.
    list.Add<UI::Presentation::RoomUpgradeLevelUpElement>(registry);
    // The workshop screen reads the upgrades, the powerups, the workshop's
    // data service, the wallet and the purchase handler; its cards' new
    // markers the save's inventory and the workshop room.
    list.Add<UI::Menu::Workshop::WorkshopScreen>(registry);
    list.Add<UI::Menu::Workshop::WorkshopUpgradeNewStateController>(registry);
    // The infinite-powerup popup reads the open windows and whether a run is on.
    list.Add<UI::Menu::Workshop::InfinitePowerupPopup>(registry);
    // The bonus-XP weekend's popup reads the weekend.
    list.Add<LiveOps::Views::BonusXpWeekendPopup>(registry);
    list.Add<LiveOps::Views::BonusXpWeekendButton>(registry);
    // The event hub's popup reads the hub, the clock and the save.
    list.Add<LiveOps::Views::EventHubPopup>(registry);
    // The season bank's tooltip reads the season pass.
    list.Add<LiveOps::Views::SeasonBankToolTipText>(registry);
    // The dailies popup marks what its tabs show as seen through the daily
    // goals, the daily gift and the drone delivery; the gift tab reads the
    // gift system; its cards the brief poster and the palette.
    list.Add<LiveOps::Views::Dailies::DailiesPopup>(registry);
    list.Add<LiveOps::Views::Dailies::DailiesButton>(registry);
    list.Add<LiveOps::Views::Dailies::DailyGiftTab>(registry);
    list.Add<LiveOps::Views::Dailies::DailyGiftCard>(registry);
    // The goals tab claims through the daily goals and celebrates the last reward through the UI.
    list.Add<LiveOps::Views::Dailies::DailyGoalsTab>(registry);
    // The drone delivery tab opens crates through the manager and reads the hammers in the wallet.
    list.Add<LiveOps::Views::Dailies::DroneDeliveryTab>(registry);
    // The daily surprise button and preview read the surprise; the presentation popup starts a run through
    // the game controller, selects a new character in the crew and reads the energy; the character view the crew.
    list.Add<LiveOps::Views::Dailies::DailySurpriseButton>(registry);
    list.Add<LiveOps::Views::Dailies::DailySurprisePreviewPopup>(registry);
    list.Add<LiveOps::Views::Dailies::DailySurprisePresentationPopup>(registry);
    list.Add<LiveOps::Views::Dailies::DailySurpriseExtraUICharacter>(registry);
    list.Add<LiveOps::ProgressionViews::PlayersJourneyPopup>(registry);
    list.Add<LiveOps::ProgressionViews::PiggyBankMainPopup>(registry);
    list.Add<LiveOps::ProgressionViews::PiggyBankPayoutButton>(registry);
    list.Add<LiveOps::ProgressionViews::PiggyBankButton>(registry);
    // The main page's feature buttons report their taps to the UI analytics.
    list.Add<UI::Menu::MainMenuButtonBase>(registry);
    // The tooltips' texts read the text tables.
    list.Add<UI::Menu::ToolTipText>(registry);
    // The main page's infinite-powerup sticker and tooltip read the infinite windows.
    list.Add<UI::Menu::InfinitePowerupStickerButton>(registry);
    list.Add<UI::Menu::InfinitePowerupTooltip>(registry);
    list.Add<LiveOps::ProgressionViews::SinglePlayerLeaderboardPopup>(registry);
    list.Add<LiveOps::ProgressionViews::SinglePlayerLeaderboardButton>(registry);
    list.Add<Shop::NotEnoughCurrencyPopup>(registry);
    // The vault screen reads the vaults, the wallet, the rooms, the ads and the save.
    list.Add<UI::Menu::Vaults::VaultScreen>(registry);
    // The unlock-slot popup spends through the wallet.
    list.Add<UI::Menu::Vaults::UnlockSlotPopup>(registry);
    // The research views read the research room, the wallet, the crew, the
    // piggy bank and the research analytics.
    list.Add<UI::Menu::Research::ResearchScreen>(registry);
    list.Add<UI::Menu::Research::ResearchSelectionPopup>(registry);
    list.Add<UI::Menu::Research::InfoCell>(registry);
    // The challenge start views: the buy popup spends through the wallet and
    // the energy and starts the run; the event popup reads the wallet and
    // the clock; its play button starts the run; its parts read the texts.
    list.Add<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>(registry);
    list.Add<UI::Menu::Challenges::ChallengeEventPopup>(registry);
    list.Add<UI::Menu::Challenges::ChallengeEventPlayButton>(registry);
    list.Add<UI::Menu::Challenges::ChallengeAttemptsUIHandler>(registry);
    list.Add<UI::Menu::Challenges::ChallengeRewardDetailsBox>(registry);
    // The bonus event popup reads the clock, the season pass (its XP strip),
    // the briefs, the wallet's hammers and the drone delivery's crates.
    list.Add<UI::Menu::Challenges::BonusEventPopup>(registry);
    list.Add<UI::Menu::Challenges::HammerBonusEventToolTipSpeechBubble>(registry);
    list.Add(registry.Register<Onboarding::ShowCharacterSequence>(
        [](Engine::TypeBuilder<Onboarding::ShowCharacterSequence>& t) {
            t.Name("ShowCharacterSequence")
                .Method("InitializeType", &Onboarding::ShowCharacterSequence::InitializeType);
        }));
    list.Add<Run::Level::WaitForGameTime>(registry);
    list.Add<Run::Camera::CameraModifier>(registry);
    // Chunks' camera areas register with the camera selectors over the default camera data.
    list.Add<Run::Camera::CameraThemeTrigger>(registry);
    list.Add<Run::Camera::CameraTransformTrigger>(registry);
    // Jump pads take the camera over through the same transform-data selector.
    list.Add<Run::Camera::JumpPadCamera>(registry);
    // So do the speed suit's and the drone ride's placements.
    list.Add(registry.Register<Interactables::PowerupCameraData>(
        [](Engine::TypeBuilder<Interactables::PowerupCameraData>& t) {
            t.Name("PowerupCameraData").Method("InitializeType", &Interactables::PowerupCameraData::InitializeType);
        }));
    // Keycard gates ask the keycard service.
    list.Add<Interactables::KeycardTriggerAction>(registry);
    list.Add<Economy::CurrencyParameters>(registry);
    list.Add<Economy::LootParameters>(registry);
    list.Add<Economy::UnlockAsset>(registry);
    list.Add<Run::MultiplierSnapshot>(registry);
    list.Add<Economy::UnlockAssetNewState>(registry);
    list.Add<Run::Level::NewAreaTrigger>(registry);
    list.Add<Economy::BudgetedLootTableEntry>(registry);
    list.Add<Economy::UnlockableLootParameters>(registry);
    list.Add<Economy::PowerupUnlockLootParametersBase>(registry);
    list.Add<Economy::MicroMissionUnlockLootParameters>(registry);
    // Sounds reach the audio system, and chunk snapshot triggers the
    // audio data and the snapshot selector, through these.
    list.Add(registry.Register<Audio::AudioInstance>([](Engine::TypeBuilder<Audio::AudioInstance>& t) {
        t.Name("AudioInstance").Method("InitializeType", &Audio::AudioInstance::InitializeType);
    }));
    list.Add(registry.Register<Audio::AudioMixerSnapshotTrigger>(
        [](Engine::TypeBuilder<Audio::AudioMixerSnapshotTrigger>& t) {
            t.Name("AudioMixerSnapshotTrigger")
                .Method("InitializeType", &Audio::AudioMixerSnapshotTrigger::InitializeType);
        }));
    list.Add<Economy::UnlockCharacterLootParameters>(registry);
    // The crew characters buy their levels and ask for their assignments
    // through these; the mission power reads the mission room.
    list.Add(registry.Register<Crew::CharacterData>([](Engine::TypeBuilder<Crew::CharacterData>& t) {
        t.Name("CharacterData").Method("InitializeType", &Crew::CharacterData::InitializeType);
    }));
    // Robots buy their levels, ask for their assignments and price their
    // coins at the robot room's level through these; robot rewards unlock
    // through the robot service.
    list.Add(registry.Register<Crew::Robots::RobotData>([](Engine::TypeBuilder<Crew::Robots::RobotData>& t) {
        t.Name("RobotData").Method("InitializeType", &Crew::Robots::RobotData::InitializeType);
    }));
    // Robots build their menu models through the model generator.
    list.Add(
        registry.Register<Crew::Robots::RobotPresentation>([](Engine::TypeBuilder<Crew::Robots::RobotPresentation>& t) {
            t.Name("RobotPresentation").Method("InitializeType", &Crew::Robots::RobotPresentation::InitializeType);
        }));
    list.Add<Economy::RobotLootParameters>(registry);
    list.Add(registry.Register<Hideout::AssigneeExtensions>([](Engine::TypeBuilder<Hideout::AssigneeExtensions>& t) {
        t.Name("AssigneeExtensions").Method("InitializeType", &Hideout::AssigneeExtensions::InitializeType);
    }));
    // Talents, perks, skins and rarities read their texts, the conditional
    // score bonuses the run and the powerups, the mission-reward perk the
    // missions, through these; skin rewards and the purchasable-skin badge
    // unlock and ask through the skin service.
    list.Add<Crew::BonusEffectWrapper>(registry);
    list.Add<Crew::CharacterSkinParameters>(registry);
    list.Add<Crew::SkinRarityData>(registry);
    list.Add<Crew::AirborneScoreMultiplierBonusEffect>(registry);
    list.Add<Crew::LaneScoreMultiplierBonusEffect>(registry);
    list.Add<Crew::PowerupScoreMultiplierTalent>(registry);
    list.Add<Crew::MissionRewardPerk>(registry);
    list.Add<Economy::SkinUnlockLootParameters>(registry);
    list.Add<Economy::Conditions::CharacterHasPurchasableSkinCondition>(registry);
    // The rooms' upgrades pay through the wallet and report to analytics;
    // the vault-quality ability reads the vault being hacked.
    list.Add(registry.Register<Hideout::HideoutRoom>([](Engine::TypeBuilder<Hideout::HideoutRoom>& t) {
        t.Name("HideoutRoom").Method("InitializeType", &Hideout::HideoutRoom::InitializeType);
    }));
    list.Add<Hideout::CurrencyUpgradeRequirement>(registry);
    list.Add<Crew::Abilities::BuffHackingFromVaultQualityAbility>(registry);
    // Vault loot follows the vault-reward bonus; the vault service reaches
    // the assignment service that registers it, and the vault room the
    // vault service.
    list.Add<Hideout::Vaults::VaultParameters>(registry);
    list.Add<Hideout::Vaults::VaultService>(registry);
    list.Add<Hideout::VaultRoom>(registry);
    // Room rewards unlock the room services bound in the container.
    list.Add<Economy::VaultRoomUnlockLootParameters>(registry);
    list.Add<Economy::WorkshopUnlockLootParameters>(registry);
    list.Add<Economy::MissionRoomUnlockLootParameters>(registry);
    list.Add<Economy::RobotRoomUnlockLootParameters>(registry);
    list.Add<Economy::ResearchRoomUnlockLootParameters>(registry);
    // New missions' reward budgets follow the mission-reward bonus, and
    // their seeds start from the device's tick counter.
    list.Add<Hideout::Missions::MissionGeneratorEntry>(registry);
    list.Add<Economy::DailyGoalsService>(registry);
    list.Add<Economy::PickupHammerObjectiveFactory>(registry);
    list.Add<Economy::CurrencyLootParameters>(registry);
    list.Add<Economy::TokenPackLootParameter>(registry);
    list.Add<Economy::EnergyCapacityLootParameters>(registry);
    // The vault room's extra slot is marked bought in the save.
    list.Add<Economy::VaultUnlockSlotLootParameters>(registry);
    // The piggy bank's purchase opens the bank.
    list.Add<Economy::OpenPiggyBankLootParameters>(registry);
    // The catalogue asks the purchase history whether a once-only product was bought.
    list.Add<Shop::Services::InAppData>(registry);
    // View headers take their texts, and text links their opener, through these.
    list.Add<UI::Core::TextSource>(registry);
    list.Add<UI::Core::RichTextLinkOpener>(registry);
    // The revive popup reads the save, the wallet, the best score, the free revives and the run through these.
    list.Add<UI::Run::RevivalPopup>(registry);
    // The in-run screens pause, resume and give up the run through this.
    list.Add<UI::Run::IngameScreenBase>(registry);
    list.Add<UI::Run::Challenges::TimeTrialInGameScreen>(registry);
    list.Add<UI::Run::Challenges::GoldRushIngameScreen>(registry);
    list.Add<UI::Run::Challenges::MiniMapElement>(registry);
    // The game-over screen starts runs, doubles coins and reads the energy through these.
    list.Add<UI::Run::GameOverScreen>(registry);
    // The challenge game-over screen rebuilds runs, reads the XP and the energy through these.
    list.Add<UI::Run::Challenges::ChallengeGameOverScreen>(registry);
    // The shop's views read the catalogue, start purchases and report spends through these.
    list.Add<Shop::Views::ShopContent>(registry);
    list.Add<Shop::Views::VaultDealCell>(registry);
    // The season pass views spend, claim, buy and read the release's season art through these.
    list.Add<LiveOps::Views::SeasonPassViewServices>(registry);
    // The season pass popup rolls vaults, logs them and reads the talent points through these.
    list.Add<LiveOps::Views::SeasonPassPopup>(registry);
    // Payout rules of the conditional currencies and the condition leaves
    // ask these services on evaluation.
    list.Add<Economy::HammerParameters>(registry);
    list.Add<Economy::TokenParameters>(registry);
    list.Add<Economy::RoomTokenParameters>(registry);
    list.Add<Economy::UpgradeTokenParameters>(registry);
    list.Add<Economy::UpgradeBlueprintParameters>(registry);
    list.Add<Economy::Conditions::CanAffordCondition>(registry);
    list.Add<Economy::Conditions::TotalRunsGreaterThanCondition>(registry);
    list.Add<Economy::Conditions::CharacterLevelGreaterThanCondition>(registry);
    list.Add<Economy::Conditions::CharacterUnlockedAndSeenCondition>(registry);
    list.Add<Economy::Conditions::TutorialCompletedCondition>(registry);
    list.Add<Economy::Conditions::CurrentlyActivePopupCondition>(registry);
    list.Add<Economy::Conditions::NewTalentAvailableCondition>(registry);
    list.Add<Economy::Conditions::SeasonActiveCondition>(registry);
    list.Add<Economy::Conditions::SeasonPassHasGoldPassCondition>(registry);
    list.Add<Economy::Conditions::SeasonPassClaimableRewardsNotSeenCondition>(registry);
    list.Add<Economy::Conditions::NewPiggyBankNotSeenCondition>(registry);
    list.Add<Economy::Conditions::PiggyBankCanOpenNotSeenCondition>(registry);
    list.Add<Economy::Conditions::PiggyBankFullNotSeenCondition>(registry);
    list.Add<Economy::Conditions::PiggyBankInfoPopupNotSeenCondition>(registry);
    list.Add<Economy::Conditions::DroneDeliveryNewHammersCondition>(registry);
    list.Add<Economy::Conditions::DroneDeliveryUnlockSeenCondition>(registry);
    list.Add<Economy::Conditions::DroneDeliveryUnlockedCondition>(registry);
    list.Add<Economy::Conditions::ClaimableFreeFlashDealCondition>(registry);
    list.Add<Economy::Conditions::ClaimableFreeProgressionPackCondition>(registry);
    // The event hub's and the bonus-XP weekend's badges read the bound hub and weekend.
    list.Add<Economy::Conditions::EventHubNewEventCondition>(registry);
    list.Add<Economy::Conditions::EventHubClaimableRewardsCondition>(registry);
    list.Add<Economy::Conditions::EventHubAttemptsRefreshedCondition>(registry);
    list.Add<Economy::Conditions::BonusXpWeekendActiveCondition>(registry);
    list.Add<Economy::Conditions::BonusXpWeekendTaggedCondition>(registry);
    // Tutorials complete through the save; powerup tutorials ask the powerup
    // handler and references.
    list.Add(registry.Register<Level::Generation::TutorialDataExtensions>(
        [](Engine::TypeBuilder<Level::Generation::TutorialDataExtensions>& t) {
            t.Name("TutorialDataExtensions")
                .Method("InitializeType", &Level::Generation::TutorialDataExtensions::InitializeType);
        }));
    list.Add<Level::Generation::PowerupTutorialData>(registry);
    // Every kind of daily goal, over the service it listens to.
    list.Add<Economy::RunWithCharacterObjectiveFactory>(registry);
    list.Add<Economy::LevelUpCharacterObjectiveFactory>(registry);
    list.Add<Economy::ProgressInPlayersJourneyObjectiveFactory>(registry);
    list.Add<Economy::BuildRobotObjectiveFactory>(registry);
    list.Add<Economy::ClaimDailyGiftObjectiveFactory>(registry);
    list.Add<Economy::CompleteMicroMissionsObjectiveFactory>(registry);
    list.Add<Economy::LevelUpRobotObjectiveFactory>(registry);
    list.Add<Economy::OpenVaultObjectiveFactory>(registry);
    list.Add<Economy::PassMilestoneInRunObjectiveFactory>(registry);
    list.Add<Economy::StartHackingVaultObjectiveFactory>(registry);
    list.Add<Economy::StartMissionObjectiveFactory>(registry);
    // The season energy capacity reward joins with a bound season pass.
    list.Add<Economy::InfinitePowerupLootParameter>(registry);
    list.Add<Run::MultiplierTokenLootParameters>(registry);
    // The micro-mission kinds: unlocks, powerups, references and infinite periods.
    list.Add<Economy::CoinMissionParameters>(registry);
    list.Add<Economy::PowerupMissionParameters>(registry);
    list.Add(registry.Register<Economy::PowerupMicroMission>([](Engine::TypeBuilder<Economy::PowerupMicroMission>& t) {
        t.Name("PowerupMicroMission").Method("InitializeType", &Economy::PowerupMicroMission::InitializeType);
    }));
    // The currency celebrations read the wallet; the first-run celebration shows a crew character.
    list.Add<Onboarding::CurrencyCelebrationFlow>(registry);
    list.Add<Onboarding::FirstRunCelebrationFlow>(registry);
    list.Add<Onboarding::TokenCelebrationFlow>(registry);
    // The robot celebration reads the robot service.
    list.Add<UI::Presentation::RobotCelebrationFlow>(registry);
    // The multiplier number shows the saved multiplier level.
    list.Add<UI::Presentation::ScoreMultiplierNumbers>(registry);
}

} // namespace Vellgate::App::Root
