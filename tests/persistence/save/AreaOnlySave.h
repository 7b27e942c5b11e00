/*
 * Implements the whole save interface over two owned members, the area data and one event.
 * Accessors for other records throw with their own name, so code that strays beyond the areas
 * stops at once and the message says which record it wanted. Loading and saving are inert: there
 * is no load error to report, and Save does nothing. Tests fill the area data through area() and
 * hand the object to the code under test.
 */
#pragma once
// A save game that holds only the visited areas: SaveVisitedAreas reads nothing
// else, and any other record asked for is a test fault.

#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ISaveGame.h"

#include <stdexcept>
#include <string>

namespace Vellgate::Tests {

// The interface's accessors return references, so an unused record cannot simply be answered with
// null. Throwing avoids having to build a real record for each of them. A record added to the
// interface as pure virtual needs an override here too, or the class becomes abstract.
class AreaOnlySave final : public Persistence::Save::ISaveGame {
public:
    using Unused = std::logic_error;

    // The four save events are views of the same event, so a handler added through one is on the
    // others as well. That goes unnoticed because nothing in this class raises it.
    Engine::EventView<> saveLoaded() override { return _event.view(); }
    Engine::EventView<> saveFailed() override { return _event.view(); }
    Engine::EventView<> backupRestored() override { return _event.view(); }
    Engine::EventView<> saving() override { return _event.view(); }
    // Returns the same object on each call, so what the code under test records can be read back
    // through a later call. The reference is valid as long as this save exists.
    Persistence::Save::ChangeableAreaData& area() override { return _area; }
    // A null pointer means that no load error is held, so callers see a save that loaded normally.
    std::exception_ptr loadError() const override { return nullptr; }
    // Returns false because nothing is written. Code that takes the result as success or failure
    // sees a failure here, so a test that needs a successful save cannot use this class.
    bool Save() override { return false; }

    // From here on the pattern is the same: the throw ends the function, so no object to return is
    // needed, and the text becomes the exception's what(). A call to inventory() ends in a
    // logic_error reading "inventory".
    Persistence::Save::Inventory& inventory() override { throw Unused("inventory"); }
    Persistence::Save::ChangeableMultiplierSaveData& multiplier() override { throw Unused("multiplier"); }
    Persistence::Save::ChangeableCharacterSaveData& characters() override { throw Unused("characters"); }
    Persistence::Save::ChangeableRobotSaveData& robots() override { throw Unused("robots"); }
    Persistence::Save::ChangeableTimestampData& timestamps() override { throw Unused("timestamps"); }
    Persistence::Save::ChangeableReviewAppData& reviewApp() override { throw Unused("reviewApp"); }
    Persistence::Save::ChangeablePreferencesSaveData& preferences() override { throw Unused("preferences"); }
    Persistence::Save::ChangeableVaultsSaveData& vaults() override { throw Unused("vaults"); }
    Persistence::Save::ChangeableStatsData& stats() override { throw Unused("stats"); }
    Persistence::Save::ChangeableOnboardingData& onboarding() override { throw Unused("onboarding"); }
    Persistence::Save::InAppSave& inApp() override { throw Unused("inApp"); }
    Persistence::Save::PromoCodeSaveData& promoCode() override { throw Unused("promoCode"); }
    Persistence::Save::ChangeableHideoutSaveData& hideout() override { throw Unused("hideout"); }
    Persistence::Save::ChangeableUnlocksData& unlocks() override { throw Unused("unlocks"); }
    LiveOps::Progression::PlayersJourneySaveData& playersJourney() override { throw Unused("playersJourney"); }
    LiveOps::Progression::SeasonPassSaveData& seasonPass() override { throw Unused("seasonPass"); }
    Persistence::Save::ChangeableUserData& user() override { throw Unused("user"); }
    LiveOps::Progression::ChangeableDailyGiftData& dailyGift() override { throw Unused("dailyGift"); }
    Persistence::Save::ChangeableDroneDeliverySaveData& droneDelivery() override { throw Unused("droneDelivery"); }
    Persistence::Save::ChangeableDailyGoalsSaveData& dailyGoals() override { throw Unused("dailyGoals"); }
    Persistence::Save::ShopOffers& shopOffers() override { throw Unused("shopOffers"); }
    Persistence::Save::ChangeableDailySurpriseData& dailySurprise() override { throw Unused("dailySurprise"); }
    Persistence::Save::ChangeableLeaderboardSaveData& leaderboard() override { throw Unused("leaderboard"); }
    Persistence::Save::ChangeableEnergySaveData& energySaveData() override { throw Unused("energySaveData"); }
    Persistence::Save::ChangeableActiveInfinitePowerupData& infinitePowerups() override {
        throw Unused("infinitePowerups");
    }
    Persistence::Save::ChangeableBonusXpWeekendSaveData& bonusXpWeekend() override { throw Unused("bonusXpWeekend"); }
    LiveOps::Events::ChangeableChallengeEventSaveData<float>& timeTrialChallengeEvents() override {
        throw Unused("timeTrialChallengeEvents");
    }
    // Shares its return type with goldRushChallengeEvents, so the message is what tells the two
    // apart in a failed test.
    LiveOps::Events::ChangeableChallengeEventSaveData<int>& hackBallChallengeEvents() override {
        throw Unused("hackBallChallengeEvents");
    }
    LiveOps::Events::ChangeableChallengeEventSaveData<int>& goldRushChallengeEvents() override {
        throw Unused("goldRushChallengeEvents");
    }
    Persistence::Save::ChangeablePiggyBankSaveData& piggyBankSaveData() override { throw Unused("piggyBankSaveData"); }
    // The bonus events below also have one type in common; keep each text equal to its accessor's
    // name so that a failure points at the right one.
    LiveOps::Events::ChangeableBonusEventSaveData& earnHammersBonusEvent() override {
        throw Unused("earnHammersBonusEvent");
    }
    LiveOps::Events::ChangeableBonusEventSaveData& collectCoinsInRunEvent() override {
        throw Unused("collectCoinsInRunEvent");
    }
    LiveOps::Events::ChangeableBonusEventSaveData& reachMilestoneEvent() override {
        throw Unused("reachMilestoneEvent");
    }
    LiveOps::Events::ChangeableBonusEventSaveData& completeMicroMissionBonusEvent() override {
        throw Unused("completeMicroMissionBonusEvent");
    }
    LiveOps::Events::ChangeableBonusEventSaveData& claimHideoutMissionBonusEvent() override {
        throw Unused("claimHideoutMissionBonusEvent");
    }
    LiveOps::Events::ChangeableBonusEventSaveData& runDistanceBonusEvent() override {
        throw Unused("runDistanceBonusEvent");
    }
    LiveOps::Events::ChangeableEventHubSaveData& eventHubSave() override { throw Unused("eventHubSave"); }
    Persistence::Save::ChangeableTalentData& talentData() override { throw Unused("talentData"); }
    Persistence::Save::DeviceData& device() override { throw Unused("device"); }

private:
    // Exists only so that the event accessors have something to hand out, and subscribing works as
    // on a real save.
    Engine::Event<> _event;
    // Held by value and default constructed, so each save starts with its own area data and shares
    // none with another test.
    Persistence::Save::ChangeableAreaData _area;
};

} // namespace Vellgate::Tests
