/*
 * Describes the loading state's payload to the reflection system: its type name first, then one
 * pair of name and member for each field. The loader gets the payload through Service::Get and
 * takes uiResources, poolDataCollection, bendEffect and currencyConversion from it. InitializeUI
 * reads uiResources before the step table runs, so the payload has to be obtainable by then; the
 * Preload step reads the same field again. The other three are read in the table's order: pools,
 * bend, currency conversion. When one of the four is null, the work the loader does directly on it
 * is skipped and loading goes on.
 */
#include "app/states/AppLoadingStatePayload.h"

#include "rendering/BendEffect.h"
#include "rendering/CullingDistances.h"

#include "app/audio/AudioSystem.h"
#include "app/audio/StateBasedAudioData.h"
#include "app/device/CustomQualitySettingsData.h"
#include "app/states/CameraMachineBehaviour.h"
#include "economy/CurrencyConverter.h"
#include "economy/CurrencyData.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/MicroMissionParameters.h"
#include "economy/EnergyData.h"
#include "economy/LootParameterLookup.h"
#include "economy/PurchaseData.h"
#include "economy/UnlockAsset.h"
#include "economy/ValueConversions.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/DroneDeliveryData.h"
#include "liveops/services/events/GoldRushChallengeEventData.h"
#include "liveops/services/events/HackBallChallengeEventData.h"
#include "liveops/services/events/TimeTrialChallengeEventData.h"
#include "interactables/DemolishableObstacleData.h"
#include "interactables/PoolDataCollection.h"
#include "interactables/PowerupData.h"
#include "level/generation/TutorialData.h"
#include "localization/LocalizationData.h"
#include "rendering/AuxCameras.h"
#include "liveops/progression/PlayersJourneyParameters.h"
#include "liveops/progression/SeasonPassParameters.h"
#include "run/MultiplierParameters.h"
#include "run/NormalRunPayload.h"
#include "run/level/GameData.h"
#include "run/milestones/MilestoneData.h"
#include "run/level/GameSpeedSettings.h"
#include "ui/core/UIResources.h"
#include "economy/UnlockAsset.h"
#include "online/AgeRestrictions.h"
#include "online/services/PromoCodeLootLookup.h"
#include "online/services/UserFeedbackDataStore.h"
#include "ui/core/UIRoot.h"
#include "crew/CharacterParameterStore.h"
#include "hideout/MissionRoomData.h"
#include "hideout/ResearchRoomData.h"
#include "hideout/RobotRoomData.h"
#include "hideout/VaultRoomData.h"
#include "hideout/WorkshopRoomData.h"
#include "ui/menu/BreadcrumbAsset.h"

namespace Vellgate::App::States {

// Works on the type, not on an object: a pointer to member such as
// &AppLoadingStatePayload::bendEffect names a place in the class and carries the member's type, so
// nothing here reads or changes a payload's values. A null asset therefore makes no difference at
// this point; it matters later, for example in ApplyBend, which tests bendEffect before using it.
void AppLoadingStatePayload::Reflect(Engine::TypeBuilder<AppLoadingStatePayload>& t) {
    // One chained statement, run in the order written and closed by the semicolon after
    // hideoutUnlockedBreadcrumb, so a new field goes before that semicolon. Each string is spelled
    // exactly like its member, but the compiler checks only the member half. Renaming bendEffect
    // in the class, for example, stops its pointer from compiling, while the string "bendEffect"
    // still compiles and must be considered separately. Two strings swapped between neighbours,
    // such as missionRoomData and workshopRoomData, would compile as well, so read each pair
    // together when editing.
    t.Name("AppLoadingStatePayload")
        .Field("audioSystemTemplate", &AppLoadingStatePayload::audioSystemTemplate)
        .Field("stateBasedAudioData", &AppLoadingStatePayload::stateBasedAudioData)
        .Field("poolDataCollection", &AppLoadingStatePayload::poolDataCollection)
        .Field("powerupData", &AppLoadingStatePayload::powerupData)
        .Field("normalRunPayload", &AppLoadingStatePayload::normalRunPayload)
        .Field("normalRunGameSpeedSettings", &AppLoadingStatePayload::normalRunGameSpeedSettings)
        .Field("purchaseData", &AppLoadingStatePayload::purchaseData)
        .Field("valueConversions", &AppLoadingStatePayload::valueConversions)
        .Field("bendEffect", &AppLoadingStatePayload::bendEffect)
        .Field("cameraMachineTemplate", &AppLoadingStatePayload::cameraMachineTemplate)
        .Field("customQualitySettingsData", &AppLoadingStatePayload::customQualitySettingsData)
        .Field("cullingDistances", &AppLoadingStatePayload::cullingDistances)
        .Field("currencyData", &AppLoadingStatePayload::currencyData)
        .Field("currencyConversion", &AppLoadingStatePayload::currencyConversion)
        .Field("lootParameterLookup", &AppLoadingStatePayload::lootParameterLookup)
        .Field("energyData", &AppLoadingStatePayload::energyData)
        .Field("dailyGoalsParameterStore", &AppLoadingStatePayload::dailyGoalsParameterStore)
        .Field("microMissions", &AppLoadingStatePayload::microMissions)
        .Field("playersJourneyParameterSetData", &AppLoadingStatePayload::playersJourneyParameterSetData)
        .Field("playersJourneyUnlockAsset", &AppLoadingStatePayload::playersJourneyUnlockAsset)
        .Field("seasonPassParameters", &AppLoadingStatePayload::seasonPassParameters)
        .Field("droneDeliveryData", &AppLoadingStatePayload::droneDeliveryData)
        .Field("timeTrialChallengeEventData", &AppLoadingStatePayload::timeTrialChallengeEventData)
        .Field("hackBallChallengeEventData", &AppLoadingStatePayload::hackBallChallengeEventData)
        .Field("goldRushChallengeEventData", &AppLoadingStatePayload::goldRushChallengeEventData)
        .Field("auxCameras", &AppLoadingStatePayload::auxCameras)
        .Field("localizationData", &AppLoadingStatePayload::localizationData)
        .Field("gameData", &AppLoadingStatePayload::gameData)
        .Field("multipliers", &AppLoadingStatePayload::multipliers)
        .Field("demolishableObstacleData", &AppLoadingStatePayload::demolishableObstacleData)
        .Field("milestoneData", &AppLoadingStatePayload::milestoneData)
        .Field("tutorialDataList", &AppLoadingStatePayload::tutorialDataList)
        .Field("uiResources", &AppLoadingStatePayload::uiResources)
        .Field("uiRootTemplate", &AppLoadingStatePayload::uiRootTemplate)
        .Field("promoCodeLootData", &AppLoadingStatePayload::promoCodeLootData)
        .Field("userFeedbackDataStore", &AppLoadingStatePayload::userFeedbackDataStore)
        .Field("hideoutUnlockKey", &AppLoadingStatePayload::hideoutUnlockKey)
        .Field("ageRestrictions", &AppLoadingStatePayload::ageRestrictions)
        .Field("characters", &AppLoadingStatePayload::characters)
        .Field("missionRoomData", &AppLoadingStatePayload::missionRoomData)
        .Field("workshopRoomData", &AppLoadingStatePayload::workshopRoomData)
        .Field("vaultRoomData", &AppLoadingStatePayload::vaultRoomData)
        .Field("researchRoomData", &AppLoadingStatePayload::researchRoomData)
        .Field("robotRoomData", &AppLoadingStatePayload::robotRoomData)
        .Field("hideoutUnlockedBreadcrumb", &AppLoadingStatePayload::hideoutUnlockedBreadcrumb);
}

} // namespace Vellgate::App::States
