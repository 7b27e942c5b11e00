#pragma once
// The root record of the remote configuration; each feature reads its
// section when it needs it. A new record holds every default, so a fresh
// install without network runs on it. Document keys ignore letter case;
// unknown keys are ignored; an explicit null makes a section absent.
//
// Sections whose features are not built yet are kept as the document's
// own JSON tree (null when absent) until their owners give them records.

#include "engine/base/OrderedMap.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/EventSettings.h"
#include "online/AdNetworkSettings.h"
#include "online/AgeGateSettings.h"
#include "online/AlternateStoreAdSettings.h"
#include "online/AuthSettings.h"
#include "online/BonusXpWeekendSettings.h"
#include "online/EnergySettings.h"
#include "online/NewUpdateData.h"
#include "online/NewUpdateSettings.h"
#include "online/NotificationSettings.h"
#include "online/PromoCodeSettings.h"
#include "online/QualityPerformanceBenchmarkSettings.h"
#include "online/QualitySettingsData.h"
#include "online/SeasonSettings.h"
#include "online/ShopOffers.h"
#include "online/SupportUrls.h"
#include "online/TimeSettings.h"
#include "online/UserFeedbackSettings.h"
#include "online/WeightAdjustmentSettings.h"
#include "persistence/serialization/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Online {

struct SettingsData {
    using Tree = Persistence::Serialization::Value;

    std::optional<std::string> version;
    float refreshSeconds = 3600.0f;
    Tree weightedSpawnerOverrideData;
    std::optional<NewUpdateData> newUpdateData = NewUpdateData{};
    bool attributionKillSwitch = false;
    float adSpacePlaceholderRatio = 1.0f;
    float adSpaceAnalyticsMinAge = 2.0f;
    std::optional<WeightAdjustmentTable> adSpaceWeightAdjustments;
    float adSystemMaxRequestBackoffTime = 30.0f;
    std::optional<AdNetworkSettings> adNetworkSettings;
    std::optional<AlternateStoreAdSettings> alternateStoreAdSettings;
    std::optional<NotificationSettings> notificationSettings = NotificationSettings{};
    TimeSettings timeSettings;
    std::optional<PromoCodeSettings> promoCodeSettings = PromoCodeSettings{};
    std::optional<AgeGateSettings> ageGateSettings = AgeGateSettings{};
    std::optional<SupportUrls> supportUrls = SupportUrls{};
    std::optional<AuthSettings> authSettings = AuthSettings{};
    std::optional<QualitySettingsData> qualitySettingsData = QualitySettingsData{};
    std::optional<UserFeedbackSettings> userFeedbackSettings = UserFeedbackSettings{};
    std::optional<std::string> flavour = std::string("none");
    std::optional<ShopOffers> shopOffers = ShopOffers{};
    std::optional<QualityPerformanceBenchmarkSettings> qualityPerformanceBenchmarkSettings =
        QualityPerformanceBenchmarkSettings{};
    std::optional<EnergySettings> energySettings = EnergySettings{};
    std::optional<WeightAdjustmentSettings> weightAdjustmentSettings = WeightAdjustmentSettings{};
    // Absent (unlike an empty list) lets start-up keep the first city.
    std::optional<std::vector<SeasonSettings>> seasonPassSeasons;
    std::optional<BonusXpWeekendSettings> bonusXpWeekend = BonusXpWeekendSettings{};
    // Event id -> record; an id without one reads the built-in default.
    Engine::OrderedMap<std::string, LiveOps::Events::ChallengeEventSettings> timeTrialChallengeEvents;
    Engine::OrderedMap<std::string, LiveOps::Events::ChallengeEventSettings> hackBallChallengeEvents;
    Engine::OrderedMap<std::string, LiveOps::Events::ChallengeEventSettings> goldRushChallengeEvents;
    std::optional<LiveOps::Events::EventSettings> earnHammersBonusEvent = LiveOps::Events::EventSettings{};
    std::optional<LiveOps::Events::EventSettings> collectCoinsInRunBonusEvent = LiveOps::Events::EventSettings{};
    std::optional<LiveOps::Events::EventSettings> reachMilestoneEvent = LiveOps::Events::EventSettings{};
    std::optional<LiveOps::Events::EventSettings> completeMicroMissionBonusEvent = LiveOps::Events::EventSettings{};
    std::optional<LiveOps::Events::EventSettings> claimHideoutMissionBonusEvent = LiveOps::Events::EventSettings{};
    std::optional<LiveOps::Events::EventSettings> runDistanceBonusEvent = LiveOps::Events::EventSettings{};
    std::optional<NewUpdateSettings> newUpdateSettings;

    // A copy whose top-level members can be replaced without touching this
    // record (the override layer builds its record on one).
    SettingsData Clone() const { return *this; }

    static void Reflect(Engine::TypeBuilder<SettingsData>& t);
};

} // namespace Vellgate::Online
