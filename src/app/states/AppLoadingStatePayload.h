#pragma once
// The designer data asset behind loading: it names the data assets,
// templates and unlock keys of nearly every feature. The bindings hand its
// fields to the services; the loading state reads a few itself. Held by
// the MainDataContainer of "Scenes/MainData".
//
// Least form: the fields whose types exist today, each may be null (no
// asset yet); the others join as their subsystems land.

#include "liveops/progression/PlayersJourneyParameterSetData.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::Audio {
class AudioSystem;
class StateBasedAudioData;
} // namespace Vellgate::App::Audio
namespace Vellgate::App::Device {
class CustomQualitySettingsData;
}
namespace Vellgate::Rendering {
class AuxCameras;
class BendEffect;
struct CullingDistances;
} // namespace Vellgate::Rendering
namespace Vellgate::Run {
class MultiplierParameters;
class NormalRunPayload;
} // namespace Vellgate::Run

namespace Vellgate::Run::Level {
class GameSpeedSettings;
}
namespace Vellgate::Interactables {
class DemolishableObstacleData;
class PoolDataCollection;
class PowerupData;
} // namespace Vellgate::Interactables
namespace Vellgate::Localization {
class LocalizationData;
}
namespace Vellgate::Run::Level {
class GameData;
}
namespace Vellgate::LiveOps::Progression {
class DailyGiftLootTable;
class DailyGiftParameters;
class DailySurpriseData;
class DroneDeliveryData;
class PiggyBankData;
class SeasonPassParameters;
class SinglePlayerLeaderboardData;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::LiveOps::Events {
class BonusEventData;
class EventHubData;
class GoldRushChallengeEventData;
class HackBallChallengeEventData;
class TimeTrialChallengeEventData;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::Economy {
class CurrencyConverter;
class CurrencyData;
class DailyGoalsParameterStore;
class MicroMissionParameters;
class EnergyData;
class PlayerCurrencySnapshotAnalyticsData;
class LootParameterLookup;
class PurchaseData;
class UnlockAsset;
class ValueConversions;
} // namespace Vellgate::Economy

namespace Vellgate::UI::Core {
class UIResources;
class UIRoot;
} // namespace Vellgate::UI::Core
namespace Vellgate::Online {
class AgeRestrictions;
class PromoCodeLootLookup;
class UserFeedbackDataStore;
} // namespace Vellgate::Online

namespace Vellgate::Shop::Services {
class InAppData;
class ShopOfferData;
} // namespace Vellgate::Shop::Services

namespace Vellgate::Run::Milestones {
class MilestoneData;
}

namespace Vellgate::Level::Generation {
class TutorialData;
}

namespace Vellgate::Crew::Robots {
class RobotParameterStore;
class RobotModelDataSet;
} // namespace Vellgate::Crew::Robots
namespace Vellgate::Crew {
class CharacterParameterStore;
class CharactersSkinData;
class TalentData;
} // namespace Vellgate::Crew

namespace Vellgate::Hideout {
class MissionRoomData;
namespace Missions {
class CompatibilityMissionGenerator;
}
class ResearchRoomData;
class RobotRoomData;
class VaultRoomData;
namespace Vaults {
class VaultParameterStore;
}
class WorkshopRoomData;
} // namespace Vellgate::Hideout

namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::App::States {

class CameraMachineBehaviour;

class AppLoadingStatePayload {
public:
    // Audio
    Audio::AudioSystem* audioSystemTemplate = nullptr;
    Audio::StateBasedAudioData* stateBasedAudioData = nullptr;
    // Generation
    Interactables::PoolDataCollection* poolDataCollection = nullptr;
    // Powerups
    Interactables::PowerupData* powerupData = nullptr;
    // Normal GameMode
    Run::NormalRunPayload* normalRunPayload = nullptr;
    Run::Level::GameSpeedSettings* normalRunGameSpeedSettings = nullptr;
    // Meta
    Economy::PurchaseData* purchaseData = nullptr;
    Economy::ValueConversions* valueConversions = nullptr;
    // In-app purchases: the real-money catalogue
    Shop::Services::InAppData* inAppData = nullptr;
    // The shop's offers: video offers, flash-deal pools, conversions, packs
    Shop::Services::ShopOfferData* shopOfferData = nullptr;
    // Visuals
    Rendering::BendEffect* bendEffect = nullptr;
    CameraMachineBehaviour* cameraMachineTemplate = nullptr;
    Device::CustomQualitySettingsData* customQualitySettingsData = nullptr;
    Rendering::CullingDistances* cullingDistances = nullptr;
    // Currency Data
    Economy::CurrencyData* currencyData = nullptr;
    Economy::CurrencyConverter* currencyConversion = nullptr;
    Economy::LootParameterLookup* lootParameterLookup = nullptr;
    // Energy
    Economy::EnergyData* energyData = nullptr;
    Economy::PlayerCurrencySnapshotAnalyticsData* playerCurrencySnapshotAnalyticsData = nullptr;
    // Daily Goals
    Economy::DailyGoalsParameterStore* dailyGoalsParameterStore = nullptr;
    // The micro-mission set.
    Economy::MicroMissionParameters* microMissions = nullptr;
    // Players Journey
    LiveOps::Progression::PlayersJourneyParameterSetData playersJourneyParameterSetData;
    Economy::UnlockAsset* playersJourneyUnlockAsset = nullptr;
    // Season Pass
    LiveOps::Progression::SeasonPassParameters* seasonPassParameters = nullptr;
    // Piggy bank
    LiveOps::Progression::PiggyBankData* piggyBankData = nullptr;
    // Drone delivery
    LiveOps::Progression::DroneDeliveryData* droneDeliveryData = nullptr;
    // Daily gift
    LiveOps::Progression::DailyGiftLootTable* dailyGiftLootTable = nullptr;
    LiveOps::Progression::DailyGiftParameters* dailyGiftParameters = nullptr;
    // Daily surprise
    LiveOps::Progression::DailySurpriseData* dailySurpriseData = nullptr;
    // Single-player leaderboard
    LiveOps::Progression::SinglePlayerLeaderboardData* singlePlayerLeaderboardData = nullptr;
    // Challenge events: one event per entry, in array order
    std::vector<LiveOps::Events::TimeTrialChallengeEventData*> timeTrialChallengeEventData;
    std::vector<LiveOps::Events::HackBallChallengeEventData*> hackBallChallengeEventData;
    std::vector<LiveOps::Events::GoldRushChallengeEventData*> goldRushChallengeEventData;
    // Bonus events, one asset per kind, and the event hub
    LiveOps::Events::BonusEventData* hammerEventData = nullptr;
    LiveOps::Events::BonusEventData* pickupCoinsBonusEventData = nullptr;
    LiveOps::Events::BonusEventData* ReachMilestoneEventData = nullptr;
    LiveOps::Events::BonusEventData* completeMicroMissionBonusEvent = nullptr;
    LiveOps::Events::BonusEventData* claimHideoutMissionBonusEventData = nullptr;
    LiveOps::Events::BonusEventData* runDistanceBonusEventData = nullptr;
    LiveOps::Events::EventHubData* eventHubData = nullptr;
    // Aux Cameras
    Rendering::AuxCameras* auxCameras = nullptr;
    // Localization
    Localization::LocalizationData* localizationData = nullptr;
    // Game
    Run::Level::GameData* gameData = nullptr;
    Run::MultiplierParameters* multipliers = nullptr;
    Interactables::DemolishableObstacleData* demolishableObstacleData = nullptr;
    // Distance milestones and tutorials (the first tutorial is the primary one)
    Run::Milestones::MilestoneData* milestoneData = nullptr;
    std::vector<Level::Generation::TutorialData*> tutorialDataList;
    // UI
    UI::Core::UIResources* uiResources = nullptr;
    UI::Core::UIRoot* uiRootTemplate = nullptr;
    // App services
    Online::PromoCodeLootLookup* promoCodeLootData = nullptr;
    Online::UserFeedbackDataStore* userFeedbackDataStore = nullptr;
    Economy::UnlockAsset* hideoutUnlockKey = nullptr;
    Online::AgeRestrictions* ageRestrictions = nullptr;
    // Meta: the crew characters.
    Crew::CharacterParameterStore* characters = nullptr;
    // Meta: the robots.
    Crew::Robots::RobotParameterStore* robots = nullptr;
    // The robots' model kit; none leaves the robots without a menu model.
    Crew::Robots::RobotModelDataSet* robotModelData = nullptr;
    // Meta: the talents and perks, and the skins feature.
    Crew::TalentData* talentData = nullptr;
    Crew::CharactersSkinData* charactersSkinData = nullptr;
    // Hideout: the rooms' data and the hideout-unlocked badge.
    Hideout::MissionRoomData* missionRoomData = nullptr;
    Hideout::WorkshopRoomData* workshopRoomData = nullptr;
    Hideout::VaultRoomData* vaultRoomData = nullptr;
    Hideout::Vaults::VaultParameterStore* vaults = nullptr;
    Hideout::ResearchRoomData* researchRoomData = nullptr;
    Hideout::RobotRoomData* robotRoomData = nullptr;
    UI::Menu::BreadcrumbAsset* hideoutUnlockedBreadcrumb = nullptr;
    // Hideout missions: the generator and the two mission badges.
    Hideout::Missions::CompatibilityMissionGenerator* hideoutMissionGeneratorData = nullptr;
    UI::Menu::BreadcrumbAsset* canStartMissionBreadcrumb = nullptr;
    UI::Menu::BreadcrumbAsset* canClaimMissionBreadcrumb = nullptr;

    static void Reflect(Engine::TypeBuilder<AppLoadingStatePayload>& t);
};

} // namespace Vellgate::App::States
