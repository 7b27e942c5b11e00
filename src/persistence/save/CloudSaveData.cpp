/*
 * Maps the members of the root record to the keys of the user-data file. Only the top level is
 * described here: records such as CharacterSaveData list their own fields in their own Reflect, so
 * a change inside one of them needs no change in this table.
 */
#include "persistence/save/CloudSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

// Every public record and map of the class has a line here. A new member without one would work
// while the game runs but would be left out of the file, so its contents would be gone after the
// next load.
void CloudSaveData::Reflect(Engine::TypeBuilder<CloudSaveData>& t) {
    using C = CloudSaveData;
    // The strings are file keys, so they must stay as they are even where they break the usual
    // pattern, as "vaults" and "stats" do. The version is bound through its getter and setter
    // because its member is private; DataMigration reads and writes the same "dataVersion" key
    // before a file is loaded as this type.
    t.Name("CloudSaveData")
        .Field("inventoryData", &C::inventoryData)
        .Field("multiplierData", &C::multiplierData)
        .Field("characterData", &C::characterData)
        .Field("robotData", &C::robotData)
        .Field("timestampData", &C::timestampData)
        .Field("reviewAppData", &C::reviewAppData)
        .Field("preferences", &C::preferences)
        .Field("vaults", &C::vaults)
        .Field("stats", &C::stats)
        .Field("onboardingData", &C::onboardingData)
        .Field("inAppSaveData", &C::inAppSaveData)
        .Field("promoCodeData", &C::promoCodeData)
        .Field("hideoutData", &C::hideoutData)
        .Field("unlocksData", &C::unlocksData)
        .Field("playersJourneyData", &C::playersJourneyData)
        .Field("seasonPassData", &C::seasonPassData)
        .Field("areaSaveData", &C::areaSaveData)
        .Field("userData", &C::userData)
        .Field("dailyGiftData", &C::dailyGiftData)
        .Field("droneDelivery", &C::droneDelivery)
        .Field("dailyGoalsData", &C::dailyGoalsData)
        .Field("shopOffersData", &C::shopOffersData)
        .Field("dailySurpriseData", &C::dailySurpriseData)
        .Field("leaderboardSaveData", &C::leaderboardSaveData)
        .Field("energySaveData", &C::energySaveData)
        .Field("piggyBankSaveData", &C::piggyBankSaveData)
        .Field("activeInfinitePowerupData", &C::activeInfinitePowerupData)
        .Field("bonusXpWeekends", &C::bonusXpWeekends)
        .Field("timeTrialChallengeEvents", &C::timeTrialChallengeEvents)
        .Field("hackBallChallengeEvents", &C::hackBallChallengeEvents)
        .Field("goldRushChallengeEvents", &C::goldRushChallengeEvents)
        .Field("earnHammersBonusEventData", &C::earnHammersBonusEventData)
        .Field("collectCoinsInRunEventData", &C::collectCoinsInRunEventData)
        .Field("reachMilestoneEventData", &C::reachMilestoneEventData)
        .Field("completeMicroMissionBonusEventData", &C::completeMicroMissionBonusEventData)
        .Field("claimHideoutMissionBonusEventData", &C::claimHideoutMissionBonusEventData)
        .Field("runDistanceBonusEventData", &C::runDistanceBonusEventData)
        .Field("eventHubSaveData", &C::eventHubSaveData)
        .Field("talentsData", &C::talentsData)
        .StaticField("currentDataVersion", &C::currentDataVersion)
        .Property("dataVersion", &C::dataVersion, &C::setDataVersion);
}

} // namespace Vellgate::Persistence::Save
