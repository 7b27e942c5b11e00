/*
 * Registers the members of the settings records under the keys they carry in the remote
 * configuration document. SettingsData is the root: its entries name the sections, and a section
 * with a record type of its own is described by that type's Reflect. Such headers as ShopOffers.h
 * only forward-declare TypeBuilder, so the bodies stand here, where the full template is included.
 * The key strings are independent of the C++ names: renaming a member leaves its key alone, while
 * changing a string breaks the match with the document. Apart from the default XP bonus, starting
 * values come from the member initialisers in the headers.
 */
#include "online/SettingsData.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Online {

// An absent placement id prints the same as an empty one, so the text cannot tell the two apart.
// With adult id "a1", no child id and the switch off, the result is "placementIdAdult: a1 |
// placementIdChild:  | killSwitch: False ", with a space at the end.
std::string AlternateStoreAdSettings::ToString() const {
    return "placementIdAdult: " + placementIdAdult.value_or("") +
           " | placementIdChild: " + placementIdChild.value_or("") +
           " | killSwitch: " + (killSwitch ? "True" : "False") + " ";
}

// Describes one element of SettingsData::seasonPassSeasons, so these keys repeat for each season
// in that list.
void SeasonSettings::Reflect(Engine::TypeBuilder<SeasonSettings>& t) {
    t.Name("SeasonSettings").Field("city", &SeasonSettings::city).Field("schedules", &SeasonSettings::schedules);
}

// SettingsData holds this section by value, not as an optional, so readers need no presence test.
// A new record's list has exactly one element, the address SettingsDefaults held when the record
// was built; before the defaults are set that is one empty string, not an empty list.
void TimeSettings::Reflect(Engine::TypeBuilder<TimeSettings>& t) {
    t.Name("TimeSettings").Field("ntpServers", &TimeSettings::ntpServers);
}

// The section is present in a new SettingsData but is still optional there, so code must test for
// it before reading url.
void AuthSettings::Reflect(Engine::TypeBuilder<AuthSettings>& t) {
    t.Name("AuthSettings").Field("url", &AuthSettings::url);
}

// The keys repeat the section's prefix although they are nested in it: the switch is found at
// promoCodeSettings, then promoCodesAllowed.
void PromoCodeSettings::Reflect(Engine::TypeBuilder<PromoCodeSettings>& t) {
    t.Name("PromoCodeSettings")
        .Field("promoCodesAllowed", &PromoCodeSettings::promoCodesAllowed)
        .Field("promoCodeBaseUrl", &PromoCodeSettings::promoCodeBaseUrl)
        .Field("promoCodeHelpUrl", &PromoCodeSettings::promoCodeHelpUrl);
}

// Both members copy their address from SettingsDefaults when the record is constructed. A later
// SettingsDefaults::Set therefore reaches new records only, not those already built.
void SupportUrls::Reflect(Engine::TypeBuilder<SupportUrls>& t) {
    t.Name("SupportUrls").Field("supportUrl", &SupportUrls::supportUrl).Field("privacyUrl", &SupportUrls::privacyUrl);
}

// Zero is a real amount here; only a value below zero, such as the initial -1, falls back to the
// shop's own. The cooldown is a float, so 0.5 stands for thirty minutes.
void ShopOffers::Reflect(Engine::TypeBuilder<ShopOffers>& t) {
    t.Name("ShopOffers")
        .Field("keyAmount", &ShopOffers::keyAmount)
        .Field("switchToCooldown", &ShopOffers::switchToCooldown)
        .Field("cooldown", &ShopOffers::cooldown)
        .Field("coinAmount", &ShopOffers::coinAmount);
}

// A new SettingsData has no such section, unlike most of its neighbours, so there are no placement
// ids from it until a record is supplied.
void AdNetworkSettings::Reflect(Engine::TypeBuilder<AdNetworkSettings>& t) {
    t.Name("AdNetworkSettings")
        .Field("placementIdTargeted", &AdNetworkSettings::placementIdTargeted)
        .Field("placementIdContextual", &AdNetworkSettings::placementIdContextual)
        .Field("placementIdChild", &AdNetworkSettings::placementIdChild)
        .Field("killSwitch", &AdNetworkSettings::killSwitch);
}

// ToString lists the same three members by hand, so a member added here shows up in that text only
// if it is added there too. Like adNetworkSettings, the section is absent in a new SettingsData.
void AlternateStoreAdSettings::Reflect(Engine::TypeBuilder<AlternateStoreAdSettings>& t) {
    t.Name("AlternateStoreAdSettings")
        .Field("placementIdAdult", &AlternateStoreAdSettings::placementIdAdult)
        .Field("placementIdChild", &AlternateStoreAdSettings::placementIdChild)
        .Field("killSwitch", &AlternateStoreAdSettings::killSwitch);
}

void QualitySettingsData::Reflect(Engine::TypeBuilder<QualitySettingsData>& t) {
    t.Name("QualitySettingsData")
        .Field("highQualityGraphicsDefaultOverride", &QualitySettingsData::highQualityGraphicsDefaultOverride)
        .Field("lowQualityDPITargetOverride", &QualitySettingsData::lowQualityDPITargetOverride);
}

// This killSwitch belongs to the benchmark section alone. The ad sections have their own member of
// the same name and the root has attributionKillSwitch; setting one leaves the others as they are.
void QualityPerformanceBenchmarkSettings::Reflect(Engine::TypeBuilder<QualityPerformanceBenchmarkSettings>& t) {
    t.Name("QualityPerformanceBenchmarkSettings")
        .Field("fpsThresholdOverride", &QualityPerformanceBenchmarkSettings::fpsThresholdOverride)
        .Field("killSwitch", &QualityPerformanceBenchmarkSettings::killSwitch);
}

void EnergySettings::Reflect(Engine::TypeBuilder<EnergySettings>& t) {
    t.Name("EnergySettings")
        .Field("maxEnergy", &EnergySettings::maxEnergy)
        .Field("variantID", &EnergySettings::variantID);
}

// disallowedFeedbackIDs is an optional list, so "no list given" and "an empty list" remain two
// different states, and a new record starts with the first.
void UserFeedbackSettings::Reflect(Engine::TypeBuilder<UserFeedbackSettings>& t) {
    t.Name("UserFeedbackSettings")
        .Field("userFeedbackEnabled", &UserFeedbackSettings::userFeedbackEnabled)
        .Field("userFeedbackFrequencyHours", &UserFeedbackSettings::userFeedbackFrequencyHours)
        .Field("userFeedbackIndividualFrequencyHours", &UserFeedbackSettings::userFeedbackIndividualFrequencyHours)
        .Field("disallowedFeedbackIDs", &UserFeedbackSettings::disallowedFeedbackIDs);
}

// storeUrl also exists in NewUpdateSettings. The two are separate values in separate sections,
// newUpdateData and newUpdateSettings, and changing one does not change the other.
void NewUpdateData::Reflect(Engine::TypeBuilder<NewUpdateData>& t) {
    t.Name("NewUpdateData")
        .Field("startTime", &NewUpdateData::startTime)
        .Field("cityName", &NewUpdateData::cityName)
        .Field("storeUrl", &NewUpdateData::storeUrl)
        .Field("inAppUpdateUrlIOS", &NewUpdateData::inAppUpdateUrlIOS);
}

// Unlike newUpdateData, which a new SettingsData fills with a default record, this section starts
// absent, so its readers must handle having neither a version nor a storeUrl.
void NewUpdateSettings::Reflect(Engine::TypeBuilder<NewUpdateSettings>& t) {
    t.Name("NewUpdateSettings")
        .Field("storeUrl", &NewUpdateSettings::storeUrl)
        .Field("version", &NewUpdateSettings::version);
}

void AgeGateSettings::Reflect(Engine::TypeBuilder<AgeGateSettings>& t) {
    t.Name("AgeGateSettings")
        .Field("ageGateRestrictionThreshold", &AgeGateSettings::ageGateRestrictionThreshold)
        .Field("ageGateRestrictionVersion", &AgeGateSettings::ageGateRestrictionVersion);
}

// The only record here that is registered through a constructor and a base type instead of plain
// fields. Schedules is itself an optional list, and Engine::Optional wraps it once more, which
// keeps an argument that was left out distinct from one given as null.
void BonusXpWeekendSettings::Reflect(Engine::TypeBuilder<BonusXpWeekendSettings>& t) {
    using Schedules = std::optional<std::vector<LiveOps::Events::Schedule>>;
    // The argument names pair with the constructor's template types by position: "xpBonus" with
    // the float, "schedules" with the list. Reordering one without the other would bind values to
    // the wrong parameter. Only xpBonus is given a default, DefaultXpBonus; schedules has none
    // here.
    t.Name("BonusXpWeekendSettings")
        .Base<LiveOps::Events::EventSettings>()
        .Constructor<Engine::Optional<float>, Engine::Optional<Schedules>>(
            {"xpBonus", "schedules"}, Engine::Defaults{{"xpBonus", BonusXpWeekendSettings::DefaultXpBonus}})
        .Property("xpBonus", &BonusXpWeekendSettings::xpBonus);
}

void NotificationSettings::Reflect(Engine::TypeBuilder<NotificationSettings>& t) {
    t.Name("NotificationSettings")
        .Field("proximityLimit", &NotificationSettings::proximityLimit)
        .Field("quietTimeOfDayStart", &NotificationSettings::quietTimeOfDayStart)
        .Field("quietTimeOfDayEnd", &NotificationSettings::quietTimeOfDayEnd)
        .Field("dailyGiftTimeOfDay", &NotificationSettings::dailyGiftTimeOfDay)
        .Field("bonusEventStartedReminderDelay", &NotificationSettings::bonusEventStartedReminderDelay)
        .Field("bonusEventEndsSoonReminderTimeLeft", &NotificationSettings::bonusEventEndsSoonReminderTimeLeft)
        .Field("challengeEventStartedReminderDelay", &NotificationSettings::challengeEventStartedReminderDelay)
        .Field("challengeEventNewAttemptsReminderTimeOfDay",
               &NotificationSettings::challengeEventNewAttemptsReminderTimeOfDay)
        .Field("dailyGiftReminders", &NotificationSettings::dailyGiftReminders)
        .Field("reminderPriority", &NotificationSettings::reminderPriority)
        .Field("seasonEndsSoonTime", &NotificationSettings::seasonEndsSoonTime)
        .Field("seasonRewardUnclaimedReminderTime", &NotificationSettings::seasonRewardUnclaimedReminderTime);
}

// The root of the document. A member added to SettingsData also needs an entry here, otherwise
// reflection does not know it and it keeps its initial value whatever the document says.
// adSpaceWeightAdjustments holds an adjustment table directly, while weightAdjustmentSettings is a
// record with its table inside, so the two sections differ in shape.
void SettingsData::Reflect(Engine::TypeBuilder<SettingsData>& t) {
    t.Name("SettingsData")
        .Field("version", &SettingsData::version)
        .Field("refreshSeconds", &SettingsData::refreshSeconds)
        .Field("weightedSpawnerOverrideData", &SettingsData::weightedSpawnerOverrideData)
        .Field("newUpdateData", &SettingsData::newUpdateData)
        .Field("attributionKillSwitch", &SettingsData::attributionKillSwitch)
        .Field("adSpacePlaceholderRatio", &SettingsData::adSpacePlaceholderRatio)
        .Field("adSpaceAnalyticsMinAge", &SettingsData::adSpaceAnalyticsMinAge)
        .Field("adSpaceWeightAdjustments", &SettingsData::adSpaceWeightAdjustments)
        .Field("adSystemMaxRequestBackoffTime", &SettingsData::adSystemMaxRequestBackoffTime)
        .Field("adNetworkSettings", &SettingsData::adNetworkSettings)
        .Field("alternateStoreAdSettings", &SettingsData::alternateStoreAdSettings)
        .Field("notificationSettings", &SettingsData::notificationSettings)
        .Field("timeSettings", &SettingsData::timeSettings)
        .Field("promoCodeSettings", &SettingsData::promoCodeSettings)
        .Field("ageGateSettings", &SettingsData::ageGateSettings)
        .Field("supportUrls", &SettingsData::supportUrls)
        .Field("authSettings", &SettingsData::authSettings)
        .Field("qualitySettingsData", &SettingsData::qualitySettingsData)
        .Field("userFeedbackSettings", &SettingsData::userFeedbackSettings)
        .Field("flavour", &SettingsData::flavour)
        .Field("shopOffers", &SettingsData::shopOffers)
        .Field("qualityPerformanceBenchmarkSettings", &SettingsData::qualityPerformanceBenchmarkSettings)
        .Field("energySettings", &SettingsData::energySettings)
        .Field("weightAdjustmentSettings", &SettingsData::weightAdjustmentSettings)
        .Field("seasonPassSeasons", &SettingsData::seasonPassSeasons)
        .Field("bonusXpWeekend", &SettingsData::bonusXpWeekend)
        .Field("timeTrialChallengeEvents", &SettingsData::timeTrialChallengeEvents)
        .Field("hackBallChallengeEvents", &SettingsData::hackBallChallengeEvents)
        .Field("goldRushChallengeEvents", &SettingsData::goldRushChallengeEvents)
        .Field("earnHammersBonusEvent", &SettingsData::earnHammersBonusEvent)
        .Field("collectCoinsInRunBonusEvent", &SettingsData::collectCoinsInRunBonusEvent)
        .Field("reachMilestoneEvent", &SettingsData::reachMilestoneEvent)
        .Field("completeMicroMissionBonusEvent", &SettingsData::completeMicroMissionBonusEvent)
        .Field("claimHideoutMissionBonusEvent", &SettingsData::claimHideoutMissionBonusEvent)
        .Field("runDistanceBonusEvent", &SettingsData::runDistanceBonusEvent)
        .Field("newUpdateSettings", &SettingsData::newUpdateSettings);
}

} // namespace Vellgate::Online
