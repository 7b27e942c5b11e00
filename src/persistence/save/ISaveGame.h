#pragma once
// The save game as features see it: one wrapper per record of the
// user-data tree (handed out for the life of the application), the device
// record, the load failure and Save.
//
// Events (main thread, no arguments): saveLoaded after a successful load
// bound the wrappers; saveFailed once per file whose write failed;
// backupRestored each time a file was replaced by its newest backup while
// loading; saving at the start of every Save that writes, before anything
// is written, so state kept outside the records (a run's resume record)
// is brought up to date first.

#include "engine/base/Event.h"

#include <exception>

namespace Vellgate::LiveOps::Events {
template <class TScore>
class ChangeableChallengeEventSaveData;
class ChangeableBonusEventSaveData;
class ChangeableEventHubSaveData;
} // namespace Vellgate::LiveOps::Events

namespace Vellgate::LiveOps::Progression {
class PlayersJourneySaveData;
class SeasonPassSaveData;
class ChangeableDailyGiftData;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::Persistence::Save {

class ChangeableActiveInfinitePowerupData;
class ChangeableAreaData;
class ChangeableBonusXpWeekendSaveData;
class ChangeableCharacterSaveData;
class ChangeableDailyGoalsSaveData;
class ChangeableDailySurpriseData;
class ChangeableDroneDeliverySaveData;
class ChangeableEnergySaveData;
class ChangeableHideoutSaveData;
class ChangeableLeaderboardSaveData;
class ChangeableMultiplierSaveData;
class ChangeableOnboardingData;
class ChangeablePiggyBankSaveData;
class ChangeablePreferencesSaveData;
class ChangeableReviewAppData;
class ChangeableRobotSaveData;
class ChangeableStatsData;
class ChangeableTalentData;
class ChangeableTimestampData;
class ChangeableUnlocksData;
class ChangeableUserData;
class ChangeableVaultsSaveData;
class InAppSave;
class Inventory;
class PromoCodeSaveData;
class ShopOffers;
class DeviceData;

class ISaveGame {
public:
    virtual ~ISaveGame() = default;

    virtual Engine::EventView<> saveLoaded() = 0;
    virtual Engine::EventView<> saveFailed() = 0;
    virtual Engine::EventView<> backupRestored() = 0;
    virtual Engine::EventView<> saving() = 0;

    virtual Inventory& inventory() = 0;
    virtual ChangeableMultiplierSaveData& multiplier() = 0;
    virtual ChangeableCharacterSaveData& characters() = 0;
    virtual ChangeableRobotSaveData& robots() = 0;
    virtual ChangeableTimestampData& timestamps() = 0;
    virtual ChangeableReviewAppData& reviewApp() = 0;
    virtual ChangeablePreferencesSaveData& preferences() = 0;
    virtual ChangeableVaultsSaveData& vaults() = 0;
    virtual ChangeableStatsData& stats() = 0;
    virtual ChangeableOnboardingData& onboarding() = 0;
    virtual InAppSave& inApp() = 0;
    virtual PromoCodeSaveData& promoCode() = 0;
    virtual ChangeableHideoutSaveData& hideout() = 0;
    virtual ChangeableUnlocksData& unlocks() = 0;
    virtual LiveOps::Progression::PlayersJourneySaveData& playersJourney() = 0;
    virtual LiveOps::Progression::SeasonPassSaveData& seasonPass() = 0;
    virtual ChangeableAreaData& area() = 0;
    virtual ChangeableUserData& user() = 0;
    virtual LiveOps::Progression::ChangeableDailyGiftData& dailyGift() = 0;
    virtual ChangeableDroneDeliverySaveData& droneDelivery() = 0;
    virtual ChangeableDailyGoalsSaveData& dailyGoals() = 0;
    virtual ShopOffers& shopOffers() = 0;
    virtual ChangeableDailySurpriseData& dailySurprise() = 0;
    virtual ChangeableLeaderboardSaveData& leaderboard() = 0;
    virtual ChangeableEnergySaveData& energySaveData() = 0;
    virtual ChangeableActiveInfinitePowerupData& infinitePowerups() = 0;
    virtual ChangeableBonusXpWeekendSaveData& bonusXpWeekend() = 0;
    virtual LiveOps::Events::ChangeableChallengeEventSaveData<float>& timeTrialChallengeEvents() = 0;
    virtual LiveOps::Events::ChangeableChallengeEventSaveData<int>& hackBallChallengeEvents() = 0;
    virtual LiveOps::Events::ChangeableChallengeEventSaveData<int>& goldRushChallengeEvents() = 0;
    virtual ChangeablePiggyBankSaveData& piggyBankSaveData() = 0;
    virtual LiveOps::Events::ChangeableBonusEventSaveData& earnHammersBonusEvent() = 0;
    virtual LiveOps::Events::ChangeableBonusEventSaveData& collectCoinsInRunEvent() = 0;
    virtual LiveOps::Events::ChangeableBonusEventSaveData& reachMilestoneEvent() = 0;
    virtual LiveOps::Events::ChangeableBonusEventSaveData& completeMicroMissionBonusEvent() = 0;
    virtual LiveOps::Events::ChangeableBonusEventSaveData& claimHideoutMissionBonusEvent() = 0;
    virtual LiveOps::Events::ChangeableBonusEventSaveData& runDistanceBonusEvent() = 0;
    virtual LiveOps::Events::ChangeableEventHubSaveData& eventHubSave() = 0;
    virtual ChangeableTalentData& talentData() = 0;

    // The device record; callers change its members directly.
    virtual DeviceData& device() = 0;
    // Why loading failed; null after a successful load.
    virtual std::exception_ptr loadError() const = 0;
    // Writes both files; true only when both were written and are in place.
    // After a failed load nothing is written and the answer is false.
    virtual bool Save() = 0;
};

} // namespace Vellgate::Persistence::Save
