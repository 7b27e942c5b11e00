/*
 * Gives code that asks for an ISaveGame a full set of records with no storage behind them. Each
 * record accessor hands out a reference to a member of the same object, so a change made through
 * one call is seen by the next call and by whatever else holds this save game. The event accessors
 * share a single event, which no code in the class raises. Save does not look at the records; it
 * only moves a counter that a test can read. Nothing here puts the records back to their first
 * state, so tests that must not affect each other need an object each.
 */
#pragma once
// A save game held in memory for run tests: every record starts as a new
// one, nothing is loaded or written, Save answers true and counts.

#include "engine/base/Event.h"
#include "liveops/events/ChangeableBonusEventSaveData.h"
#include "liveops/events/ChangeableChallengeEventSaveData.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/progression/ChangeableDailyGiftData.h"
#include "liveops/progression/PlayersJourneySaveData.h"
#include "liveops/progression/SeasonPassSaveData.h"
#include "persistence/save/ChangeableActiveInfinitePowerupData.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ChangeableBonusXpWeekendSaveData.h"
#include "persistence/save/ChangeableCharacterSaveData.h"
#include "persistence/save/ChangeableDailyGoalsSaveData.h"
#include "persistence/save/ChangeableDailySurpriseData.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ChangeableEnergySaveData.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ChangeableLeaderboardSaveData.h"
#include "persistence/save/ChangeableMultiplierSaveData.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ChangeableReviewAppData.h"
#include "persistence/save/ChangeableRobotSaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ChangeableTalentData.h"
#include "persistence/save/ChangeableTimestampData.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/InAppSave.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/PromoCodeSaveData.h"
#include "persistence/save/ShopOffers.h"

namespace Vellgate::Tests {

// Tests create this class directly, so it must stay concrete: a pure virtual method added to
// ISaveGame needs an override here, and for a record also a member to return. The references it
// hands out point into the object and are valid only while it lives, which is why the fixtures
// hold it in a shared_ptr and pass that same pointer to the services under test.
class MemorySaveGame : public Persistence::Save::ISaveGame {
public:
    // All four accessors view the same event, so subscribers to saving and to backupRestored end
    // up on one list. Raising _event would reach the subscribers of all four at once, those of a
    // failed save along with those of a finished load. A test that has to tell them apart needs
    // separate events first.
    Engine::EventView<> saveLoaded() override { return _event.view(); }
    Engine::EventView<> saveFailed() override { return _event.view(); }
    Engine::EventView<> backupRestored() override { return _event.view(); }
    Engine::EventView<> saving() override { return _event.view(); }
    // The reference is to the member itself and not to a copy, so a test can prepare a record
    // before it builds a service and read it afterwards. For example,
    // multiplier().setScoreMultiplier(3) sets the level that a MultiplierService built later
    // starts from.
    Vellgate::Persistence::Save::Inventory& inventory() override { return _inventory; }
    Vellgate::Persistence::Save::ChangeableMultiplierSaveData& multiplier() override { return _multiplier; }
    Vellgate::Persistence::Save::ChangeableCharacterSaveData& characters() override { return _characters; }
    Vellgate::Persistence::Save::ChangeableRobotSaveData& robots() override { return _robots; }
    Vellgate::Persistence::Save::ChangeableTimestampData& timestamps() override { return _timestamps; }
    Vellgate::Persistence::Save::ChangeableReviewAppData& reviewApp() override { return _reviewApp; }
    Vellgate::Persistence::Save::ChangeablePreferencesSaveData& preferences() override { return _preferences; }
    Vellgate::Persistence::Save::ChangeableVaultsSaveData& vaults() override { return _vaults; }
    Vellgate::Persistence::Save::ChangeableStatsData& stats() override { return _stats; }
    Vellgate::Persistence::Save::ChangeableOnboardingData& onboarding() override { return _onboarding; }
    Vellgate::Persistence::Save::InAppSave& inApp() override { return _inApp; }
    Vellgate::Persistence::Save::PromoCodeSaveData& promoCode() override { return _promoCode; }
    Vellgate::Persistence::Save::ChangeableHideoutSaveData& hideout() override { return _hideout; }
    Vellgate::Persistence::Save::ChangeableUnlocksData& unlocks() override { return _unlocks; }
    LiveOps::Progression::PlayersJourneySaveData& playersJourney() override { return _playersJourney; }
    LiveOps::Progression::SeasonPassSaveData& seasonPass() override { return _seasonPass; }
    Vellgate::Persistence::Save::ChangeableAreaData& area() override { return _area; }
    Vellgate::Persistence::Save::ChangeableUserData& user() override { return _user; }
    LiveOps::Progression::ChangeableDailyGiftData& dailyGift() override { return _dailyGift; }
    Vellgate::Persistence::Save::ChangeableDroneDeliverySaveData& droneDelivery() override { return _droneDelivery; }
    Vellgate::Persistence::Save::ChangeableDailyGoalsSaveData& dailyGoals() override { return _dailyGoals; }
    Vellgate::Persistence::Save::ShopOffers& shopOffers() override { return _shopOffers; }
    Vellgate::Persistence::Save::ChangeableDailySurpriseData& dailySurprise() override { return _dailySurprise; }
    Vellgate::Persistence::Save::ChangeableLeaderboardSaveData& leaderboard() override { return _leaderboard; }
    Vellgate::Persistence::Save::ChangeableEnergySaveData& energySaveData() override { return _energySaveData; }
    Vellgate::Persistence::Save::ChangeableActiveInfinitePowerupData& infinitePowerups() override {
        return _infinitePowerups;
    }
    Vellgate::Persistence::Save::ChangeableBonusXpWeekendSaveData& bonusXpWeekend() override { return _bonusXpWeekend; }
    // Time trial events use float where the next two use int. The template argument must agree in
    // the interface, the return type and the member, because the two instantiations are unrelated
    // types and a reference to one cannot bind to the other.
    LiveOps::Events::ChangeableChallengeEventSaveData<float>& timeTrialChallengeEvents() override {
        return _timeTrialChallengeEvents;
    }
    // This accessor and the next return the same type, so the compiler would accept either member
    // in either of them. A swap would build and silently mix the records of two events.
    LiveOps::Events::ChangeableChallengeEventSaveData<int>& hackBallChallengeEvents() override {
        return _hackBallChallengeEvents;
    }
    LiveOps::Events::ChangeableChallengeEventSaveData<int>& goldRushChallengeEvents() override {
        return _goldRushChallengeEvents;
    }
    Vellgate::Persistence::Save::ChangeablePiggyBankSaveData& piggyBankSaveData() override {
        return _piggyBankSaveData;
    }
    // The six bonus event accessors share a type as well, each with its own member. Only the
    // matching names keep progress in one event from showing up in another, so check accessor and
    // member as a pair when adding one.
    LiveOps::Events::ChangeableBonusEventSaveData& earnHammersBonusEvent() override { return _earnHammersBonusEvent; }
    LiveOps::Events::ChangeableBonusEventSaveData& collectCoinsInRunEvent() override { return _collectCoinsInRunEvent; }
    LiveOps::Events::ChangeableBonusEventSaveData& reachMilestoneEvent() override { return _reachMilestoneEvent; }
    LiveOps::Events::ChangeableBonusEventSaveData& completeMicroMissionBonusEvent() override {
        return _completeMicroMissionBonusEvent;
    }
    LiveOps::Events::ChangeableBonusEventSaveData& claimHideoutMissionBonusEvent() override {
        return _claimHideoutMissionBonusEvent;
    }
    LiveOps::Events::ChangeableBonusEventSaveData& runDistanceBonusEvent() override { return _runDistanceBonusEvent; }
    LiveOps::Events::ChangeableEventHubSaveData& eventHubSave() override { return _eventHubSave; }
    Vellgate::Persistence::Save::ChangeableTalentData& talentData() override { return _talentData; }
    // Persistence without Vellgate in front names the same namespace, because lookup from
    // Vellgate::Tests finds it in the enclosing Vellgate.
    Persistence::Save::DeviceData& device() override { return _device; }
    // An empty exception_ptr compares equal to nullptr, which tells the caller that there is no
    // load error. It holds no exception, so it must not be given to std::rethrow_exception.
    std::exception_ptr loadError() const override { return nullptr; }
    // The comma operator runs the increment first and then yields true, so a call is counted
    // before it returns. It raises no event, so a subscriber to saving hears nothing of it.
    bool Save() override { return ++saves, true; }
    // Public so that a test can compare it before and after an action. It counts calls and not
    // changes: two calls on a new object leave it at 2 even if no record was touched between them.
    int saves = 0;

private:
    Engine::Event<> _event;
    // The records are default-constructed in the order written here and destroyed in reverse. None
    // takes another as an argument, so a new record can go anywhere in the list.
    Vellgate::Persistence::Save::Inventory _inventory;
    Vellgate::Persistence::Save::ChangeableMultiplierSaveData _multiplier;
    Vellgate::Persistence::Save::ChangeableCharacterSaveData _characters;
    Vellgate::Persistence::Save::ChangeableRobotSaveData _robots;
    Vellgate::Persistence::Save::ChangeableTimestampData _timestamps;
    Vellgate::Persistence::Save::ChangeableReviewAppData _reviewApp;
    Vellgate::Persistence::Save::ChangeablePreferencesSaveData _preferences;
    Vellgate::Persistence::Save::ChangeableVaultsSaveData _vaults;
    Vellgate::Persistence::Save::ChangeableStatsData _stats;
    Vellgate::Persistence::Save::ChangeableOnboardingData _onboarding;
    Vellgate::Persistence::Save::InAppSave _inApp;
    Vellgate::Persistence::Save::PromoCodeSaveData _promoCode;
    Vellgate::Persistence::Save::ChangeableHideoutSaveData _hideout;
    Vellgate::Persistence::Save::ChangeableUnlocksData _unlocks;
    LiveOps::Progression::PlayersJourneySaveData _playersJourney;
    LiveOps::Progression::SeasonPassSaveData _seasonPass;
    Vellgate::Persistence::Save::ChangeableAreaData _area;
    Vellgate::Persistence::Save::ChangeableUserData _user;
    LiveOps::Progression::ChangeableDailyGiftData _dailyGift;
    Vellgate::Persistence::Save::ChangeableDroneDeliverySaveData _droneDelivery;
    Vellgate::Persistence::Save::ChangeableDailyGoalsSaveData _dailyGoals;
    Vellgate::Persistence::Save::ShopOffers _shopOffers;
    Vellgate::Persistence::Save::ChangeableDailySurpriseData _dailySurprise;
    Vellgate::Persistence::Save::ChangeableLeaderboardSaveData _leaderboard;
    Vellgate::Persistence::Save::ChangeableEnergySaveData _energySaveData;
    Vellgate::Persistence::Save::ChangeableActiveInfinitePowerupData _infinitePowerups;
    Vellgate::Persistence::Save::ChangeableBonusXpWeekendSaveData _bonusXpWeekend;
    LiveOps::Events::ChangeableChallengeEventSaveData<float> _timeTrialChallengeEvents;
    LiveOps::Events::ChangeableChallengeEventSaveData<int> _hackBallChallengeEvents;
    LiveOps::Events::ChangeableChallengeEventSaveData<int> _goldRushChallengeEvents;
    Vellgate::Persistence::Save::ChangeablePiggyBankSaveData _piggyBankSaveData;
    LiveOps::Events::ChangeableBonusEventSaveData _earnHammersBonusEvent;
    LiveOps::Events::ChangeableBonusEventSaveData _collectCoinsInRunEvent;
    LiveOps::Events::ChangeableBonusEventSaveData _reachMilestoneEvent;
    LiveOps::Events::ChangeableBonusEventSaveData _completeMicroMissionBonusEvent;
    LiveOps::Events::ChangeableBonusEventSaveData _claimHideoutMissionBonusEvent;
    LiveOps::Events::ChangeableBonusEventSaveData _runDistanceBonusEvent;
    LiveOps::Events::ChangeableEventHubSaveData _eventHubSave;
    Vellgate::Persistence::Save::ChangeableTalentData _talentData;
    Persistence::Save::DeviceData _device;
};

} // namespace Vellgate::Tests
