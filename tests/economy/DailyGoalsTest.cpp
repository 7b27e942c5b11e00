// The daily goals over the real save: the day is built per local calendar
// day over the saved records, rolls over within about a second of local
// midnight (also while the game clock stands still), claims pay the slots
// in claim order and mark the goal only after the payout returned, and
// completions announce themselves by the slot count.

#include "../crew/CrewStandIn.h"
#include "EconomyFixture.h"
#include "analytics/IDailyMenuAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "crew/CharacterDataService.h"
#include "crew/IRobotService.h"
#include "economy/BuildRobotObjectiveFactory.h"
#include "economy/ClaimDailyGiftObjectiveFactory.h"
#include "economy/CompleteMicroMissionsObjectiveFactory.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/DailyGoalsReward.h"
#include "economy/DailyGoalsService.h"
#include "economy/HammerParameters.h"
#include "economy/IRunDistanceEvents.h"
#include "economy/LevelUpCharacterObjectiveFactory.h"
#include "economy/LevelUpRobotObjectiveFactory.h"
#include "economy/LootPackParameter.h"
#include "economy/LootParameters.h"
#include "economy/OpenGameObjectiveFactory.h"
#include "economy/OpenVaultObjectiveFactory.h"
#include "economy/PassMilestoneInRunObjectiveFactory.h"
#include "economy/PickupHammerObjectiveFactory.h"
#include "economy/ProgressInPlayersJourneyObjectiveFactory.h"
#include "economy/RobotLootParameters.h"
#include "economy/RunWithCharacterObjectiveFactory.h"
#include "economy/StartHackingVaultObjectiveFactory.h"
#include "economy/StartMissionObjectiveFactory.h"
#include "economy/UnlockService.h"
#include "economy/Wallet.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/FalseCondition.h"
#include "economy/conditions/TrueCondition.h"
#include "engine/base/TimeZone.h"
#include "engine/loop/Time.h"
#include "hideout/IMissionService.h"
#include "hideout/IResearchRoom.h"
#include "hideout/upgrades/IVaultService.h"
#include "level/IMilestoneManager.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableDailyGoalsSaveData.h"
#include "persistence/save/MilestoneCollection.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/SlideInRegistry.h"

#include <stdexcept>

namespace EconomyTest {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using State = Eco::DailyGoalsObjective::State;

class ManualClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return utc; }
    // Noon leaves room on both sides: the restart test adds three hours and is still on 2 March.
    DateTime utc{2026, 3, 2, 12, 0, 0, DateTimeKind::Utc};
};

class RecordingDailyMenuAnalytics final : public Vellgate::Analytics::IDailyMenuAnalytics {
public:
    void LogDailyGoalsReport(const std::vector<std::string>& completed,
                             const std::vector<std::string>& incomplete) override {
        // Keeps one pair per report, completed ids first, so the number of pairs is the number of
        // reports sent.
        reports.push_back({completed, incomplete});
    }
    void LogDroneDeliveryReport(const std::vector<bool>&, const std::vector<std::optional<std::string>>&,
                                int) override {}
    void LogDailyGiftClaimed(int, const std::vector<DailyGiftDay>&, int, bool) override {}
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> reports;
};

// A goal kind that counts the test's pokes.
class PokeFactory final : public Eco::DailyGoalsObjectiveFactory {
public:
    // Inherits the base constructors, so the factory and the progress record pass straight through
    // and the goal has no state of its own.
    class PokeObjective final : public Eco::DailyGoalsObjective {
    public:
        using DailyGoalsObjective::DailyGoalsObjective;
        // Checks neither lock nor limit here. The locks test pokes a locked goal and expects 0, so
        // dropping such a poke is left to the base class.
        void Poke() { setProgressCurrent(progressCurrent() + 1); }
    };
    // The {0} is filled with the required count, not the goal's number. With a count of 2, all
    // four poke goals report as "Poke2", which the rollover test has to allow for.
    std::string missionAnalyticsId() const override { return AnalyticsId("Poke{0}"); }

protected:
    std::shared_ptr<Eco::DailyGoalsObjective> CreateObjective(Eco::DailyGoalsProgress& progress) override {
        return std::make_shared<PokeObjective>(*this, progress);
    }
};

// A reward kind that can be told to fail.
class SlotKind final : public Eco::LootParameters {
public:
    // The journal is borrowed, not owned, so it must outlive this kind.
    SlotKind(std::string name, Journal& journal) : _journal(&journal) { setName(std::move(name)); }
    // The order matters: a failing payout throws before it writes anything, and onPayout runs
    // before the journal entry, so whatever it does happens while this payout is still under way.
    // A paid slot leaves a line such as "paid 1xSlot1 DailyGoalsService".
    std::optional<Eco::Loot> Payout(const Eco::Loot& loot, std::string_view source) override {
        if (fail || failPastItsCheck) throw std::runtime_error("payout failed");
        if (onPayout) onPayout();
        _journal->push_back("paid " + loot.ToString() + " " + std::string(source));
        return loot;
    }
    // A kind that cannot pay says so when checked; failPastItsCheck fails
    // only once paying.
    void CheckPayout(const Eco::Loot&) const override {
        if (fail) throw std::runtime_error("payout failed");
    }
    bool fail = false;
    bool failPastItsCheck = false;
    // Lets a test act in the middle of a payout, for example to claim the same goal again.
    std::function<void()> onPayout;

private:
    Journal* _journal;
};

class DailyGoalsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The lambdas read the fixture's members when they are called, not now, so a test that
        // replaces save or unlocks later is not left with the old object.
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
        Eco::DailyGoalsService::InitializeType([this] { return slideIns; });
        unlocks = std::make_shared<Eco::UnlockService>(save);
        Eco::UnlockAsset::InitializeType([this] { return unlocks; });
        unlock._unlockKey = "DailyGoalsUnlock";
        // The store keeps raw pointers, so pokes holds the owning ones. The required count of 2 is
        // what lets a goal be started but unfinished after one poke.
        for (const char* name : {"Poke1", "Poke2", "Poke3", "Poke4"}) {
            auto factory = std::make_shared<PokeFactory>();
            factory->setName(name);
            factory->_requiredProgress = 2;
            pokes.push_back(factory);
            store->_objectiveParameters.push_back(factory.get());
        }
        openGame->setName("OpenGame");
        store->_objectiveParameters.push_back(openGame.get());
        // Slot n pays n pieces of its own kind: 1xSlot1, 2xSlot2, 3xSlot3. Both number and name
        // show which slot a claim used.
        for (int i = 0; i < 3; ++i) {
            slotKinds.push_back(std::make_shared<SlotKind>("Slot" + std::to_string(i + 1), journal));
            rewards._slots.push_back({});
            rewards._slots.back()._fallbackLoot = Eco::Loot(slotKinds.back().get(), i + 1);
        }
        store->_rewardParameters = &rewards;
        store->_unlock = &unlock;
        // The shipped badge is off until a goal completes.
        breadcrumb._defaultEnabledState = false;
        store->dailyGoalsBreadcrumb = &breadcrumb;
    }
    void TearDown() override {
        // The service goes first, while the save, the registered types and the time settings it
        // was built on are still in place.
        service.reset();
        EconomyFixture::TearDown();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        Eco::DailyGoalsService::ResetTypeForTests();
        // Zone and time scale are global, and some tests change them; without the resets they
        // would carry over into the next test.
        Engine::TimeZone::Reset();
        Engine::Time::Reset();
    }
    // Dropping the old service before building the new one matters: plain assignment would build
    // the second while the first is still alive, and two services would work on one save. Calling
    // this again with the same save and clock acts as a restart.
    void Start() {
        service.reset();
        service = std::make_shared<Eco::DailyGoalsService>(std::make_shared<KeyStrings>(), save, clock, store,
                                                           analytics, nullptr, unlocks,
                                                           std::make_shared<RecordingFeatureUnlockAnalytics>(journal));
    }
    // Keeps the service's own order, so the tests that compare ids also check that goals follow
    // the order of the store.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& goal : service->objectives())
            ids.push_back(goal->id());
        return ids;
    }
    // Throws for an unknown id, so a missing goal fails the test with its name instead of a null
    // access. Look the goal up again after a Start, since the new service builds new goals.
    Eco::DailyGoalsObjective& Goal(const std::string& id) {
        for (const auto& goal : service->objectives())
            if (goal->id() == id) return *goal;
        throw std::runtime_error("no goal " + id);
    }
    // The cast is unchecked: the id must name one of the poke goals, never OpenGame.
    void Poke(const std::string& id) { static_cast<PokeFactory::PokeObjective&>(Goal(id)).Poke(); }
    // Two pokes match the _requiredProgress of 2 set in SetUp; change one and the other must
    // follow.
    void Complete(const std::string& id) {
        Poke(id);
        Poke(id);
    }
    // For tests that need only the yes or no; the loot that was paid is dropped here but still
    // shows in the journal.
    bool Claim(const std::string& id) {
        std::optional<Eco::Loot> reward;
        return service->TryClaim(Goal(id), reward);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<RecordingDailyMenuAnalytics> analytics = std::make_shared<RecordingDailyMenuAnalytics>();
    std::shared_ptr<Vellgate::UI::Menu::SlideInRegistry> slideIns =
        std::make_shared<Vellgate::UI::Menu::SlideInRegistry>();
    std::shared_ptr<Eco::UnlockService> unlocks;
    std::shared_ptr<Eco::DailyGoalsParameterStore> store = std::make_shared<Eco::DailyGoalsParameterStore>();
    std::vector<std::shared_ptr<PokeFactory>> pokes;
    std::shared_ptr<Eco::OpenGameObjectiveFactory> openGame = std::make_shared<Eco::OpenGameObjectiveFactory>();
    std::vector<std::shared_ptr<SlotKind>> slotKinds;
    // The store points at rewards, unlock and breadcrumb directly, so these members must live as
    // long as a service that uses the store.
    Eco::DailyGoalsRewardParameters rewards;
    Eco::UnlockAsset unlock;
    Vellgate::UI::Menu::BreadcrumbAsset breadcrumb;
    std::shared_ptr<Eco::DailyGoalsService> service;
};

TEST_F(DailyGoalsTest, TheFirstDayLeavesOutItsExclusionsAndASameDayRestartKeepsProgressAndClaims) {
    // Poke4 is left out on the first day only. Its return after the rollover at the end shows that
    // the exclusion is tied to the day and not to the goal.
    store->_dayOneExcludes = {pokes[3].get()};
    Start();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Poke1", "Poke2", "Poke3", "OpenGame"}));
    // The saved expiry is the next local midnight's clock value, marked UTC.
    EXPECT_EQ(service->expireTime(), DateTime(2026, 3, 3, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(service->expireTime().kind(), DateTimeKind::Utc);
    // Opening the game is the whole task, so this goal is claimable as soon as the service starts.
    EXPECT_EQ(Goal("OpenGame").state(), State::Claimable);
    // One poke of two leaves Poke1 half done while Poke2 is finished and claimed, so the restart
    // has to restore both a partial count and a claim.
    Poke("Poke1");
    Complete("Poke2");
    ASSERT_TRUE(Claim("Poke2"));
    ASSERT_TRUE(save->Save());

    save = StartSave();
    // 15:00 on the same day, before the saved expiry, so the restart must load the records instead
    // of building a new day.
    clock->utc = clock->utc + TimeSpan::FromHours(3);
    Start();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Poke1", "Poke2", "Poke3", "OpenGame"})); // Poke4 waits for tomorrow
    EXPECT_EQ(Goal("Poke1").progressCurrent(), 1);
    EXPECT_EQ(Goal("Poke2").state(), State::Completed);
    EXPECT_EQ(service->claimedCount(), 1);

    // One second past the saved expiry. The service is not told of the change; it has to notice
    // during the steps that follow.
    clock->utc = DateTime(2026, 3, 3, 0, 0, 1, DateTimeKind::Utc);
    Step(61);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Poke1", "Poke2", "Poke3", "Poke4", "OpenGame"}));
    // The claim count belongs to the day, so the first slot is open again.
    EXPECT_EQ(service->claimedCount(), 0);
}

TEST_F(DailyGoalsTest, ClaimsPayTheSlotsInClaimOrderAndAFourthClaimPaysNothing) {
    Start();
    for (const char* id : {"Poke3", "Poke1", "Poke2"})
        Complete(id);
    std::vector<std::string> claimed;
    // The claim order differs from both the store order and the order of completion, so a slot
    // picked by either of those would give another result.
    for (const char* id : {"Poke2", "OpenGame", "Poke3", "Poke1"}) {
        std::optional<Eco::Loot> reward;
        EXPECT_TRUE(service->TryClaim(Goal(id), reward)) << id;
        claimed.push_back(reward ? reward->ToString() : "none");
    }
    // The slot is chosen by how many claims came before: OpenGame is claimed second and gets
    // 2xSlot2. The fourth claim succeeds but finds no slot left, so its reward stays empty.
    EXPECT_EQ(claimed, (std::vector<std::string>{"1xSlot1", "2xSlot2", "3xSlot3", "none"}));
    EXPECT_EQ(journal, (Journal{"paid 1xSlot1 DailyGoalsService", "paid 2xSlot2 DailyGoalsService",
                                "paid 3xSlot3 DailyGoalsService"}));
    EXPECT_TRUE(service->HasClaimedAllRewards());
    // The count goes on past the three slots, so it can be larger than the number of rewards paid.
    EXPECT_EQ(service->claimedCount(), 4);
    std::optional<Eco::Loot> reward;
    EXPECT_FALSE(service->TryClaim(Goal("Poke1"), reward)); // already claimed
    EXPECT_FALSE(service->TryClaim(Goal("Poke4"), reward)); // not reached
}

TEST_F(DailyGoalsTest, CompletionsAnnounceByTheSlotCountAndStopOnceEverythingIsClaimed) {
    Start();
    int completed = 0;
    auto subscription = service->onGoalCompleted().Subscribe([&] { ++completed; });
    // Gives a wrongly reported OpenGame time to show, since announcements come with a later step.
    Step(2);
    EXPECT_EQ(completed, 0); // the open-game goal reports nothing
    EXPECT_FALSE(breadcrumb.enabled());

    Complete("Poke1");
    // Still 0 straight after the second poke: the announcement waits for the next step instead of
    // running inside the progress change.
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(breadcrumb.enabled());
    // Poke1 and the claimable OpenGame make two. The open-game goal counts toward the slots even
    // though it announced nothing itself.
    EXPECT_TRUE(slideIns->queued().empty()); // 2 of 3 slots reached

    Complete("Poke2"); // 3 claimable or claimed: the slide-in
    Step(2);
    EXPECT_EQ(slideIns->queued(), (std::deque<std::string>{"dailyGoalCompletedSlideIn"}));
    Complete("Poke3"); // 4: no second slide-in
    Step(2);
    EXPECT_EQ(slideIns->queued().size(), 1u);
    // Every poke goal that finished was announced, although the slide-in came only once, when the
    // third slot was reached.
    EXPECT_EQ(completed, 3);

    // Three claims use up all three slots. OpenGame stays unclaimed, so it is the spent slots, not
    // finished goals, that silence what follows.
    for (const char* id : {"Poke1", "Poke2", "Poke3"})
        ASSERT_TRUE(Claim(id));
    // Switched off by hand, so that a badge turned on by Poke4 would be seen.
    breadcrumb.setEnabled(false);
    Complete("Poke4");
    Step(2);
    EXPECT_EQ(completed, 3);
    EXPECT_FALSE(breadcrumb.enabled());
    // Only the announcement stops. The goal itself still reaches claimable, and a claim on it
    // would pay nothing.
    EXPECT_EQ(Goal("Poke4").state(), State::Claimable);
}

// Midnight in the device's zone, west and east of UTC: the day rolls over
// within about a second while running, also with the game clock stopped,
// and the report is sent once.
TEST_F(DailyGoalsTest, TheDayRollsOverWithinASecondOfLocalMidnight) {
    for (int hours : {-7, 9}) {
        SCOPED_TRACE(hours);
        save = StartSave();
        // Clears what the first pass left behind. With an expiry far in the past and no records,
        // the second zone starts on a fresh day of its own.
        save->dailyGoals().setExpireTime(DateTime::MinValue);
        save->dailyGoals().progress().clear();
        analytics->reports.clear();
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(hours)));
        const DateTime localMidnight(2026, 3, 3, 0, 0, 0, DateTimeKind::Utc);
        // Local midnight is written as a clock value marked UTC, and taking off the offset gives
        // the real moment: 07:00 UTC on 3 March for -7, and 15:00 UTC on 2 March for +9.
        const DateTime midnightUtc = localMidnight - TimeSpan::FromHours(hours);
        clock->utc = midnightUtc - TimeSpan::FromMinutes(5);
        // No unlock condition is set here, so the asset has to be unlocked directly for the
        // feature to count as unlocked.
        unlocks->Unlock(unlock);
        Start();
        Complete("Poke1");
        ASSERT_TRUE(Claim("Poke1"));
        // With the scale at zero, scaled game time stands still, so a rollover timer that ran on
        // it would never fire.
        Engine::Time::setTimeScale(0.0f);
        Step(61);
        // Five minutes before midnight nothing may be sent, however many steps pass. This also
        // shows that the later report comes from the clock change.
        EXPECT_TRUE(analytics->reports.empty());

        // Ten milliseconds past midnight, so an expiry that was even slightly late would be
        // caught.
        clock->utc = midnightUtc + TimeSpan::FromMilliseconds(10);
        Step(61);
        ASSERT_EQ(analytics->reports.size(), 1u);
        // This "Poke2" is the claimed goal Poke1, as the digit is the required count.
        EXPECT_EQ(analytics->reports[0].first, (std::vector<std::string>{"Poke2"}));
        // The three "Poke2" entries are the goals Poke2, Poke3 and Poke4. OpenGame was claimable
        // but never claimed and is listed as incomplete, so a goal must be claimed to count as
        // completed here.
        EXPECT_EQ(analytics->reports[0].second, (std::vector<std::string>{"Poke2", "Poke2", "Poke2", "OpenGame1"}));
        EXPECT_EQ(service->expireTime(), localMidnight + TimeSpan::FromDays(1));
        EXPECT_EQ(Goal("Poke1").progressCurrent(), 0);
        EXPECT_EQ(service->claimedCount(), 0);
        // More steps on the new day must not send the report a second time.
        Step(120);
        EXPECT_EQ(analytics->reports.size(), 1u);
        // The second zone has to begin with time running; TearDown resets the scale only after
        // both passes.
        Engine::Time::setTimeScale(1.0f);
    }
}

// Kept as designed: the device's zone moved ahead makes local time pass
// midnight early, by at most the shift.
TEST_F(DailyGoalsTest, MovingTheZoneAheadStartsTheNextDayEarly) {
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(0)));
    // With a zero offset the local time is 20:00, four hours before the expiry.
    clock->utc = DateTime(2026, 3, 2, 20, 0, 0, DateTimeKind::Utc);
    Start();
    Complete("Poke1");
    // At +5 the same moment reads 01:00 on 3 March. The saved expiry is a local clock value, so it
    // has now passed although the UTC clock did not move.
    Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(5)));
    Step(61);
    EXPECT_EQ(Goal("Poke1").progressCurrent(), 0);
    // The new day is 3 March by local time, so it ends at the midnight that begins 4 March.
    EXPECT_EQ(service->expireTime(), DateTime(2026, 3, 4, 0, 0, 0, DateTimeKind::Utc));
}

TEST_F(DailyGoalsTest, TheFeatureUnlocksOnceWhenItsConditionHolds) {
    Eco::Conditions::ConditionDataAsset condition;
    // The store points at this asset while its inner condition is swapped below, so the running
    // service sees the change without a restart.
    condition._condition = std::make_shared<Eco::Conditions::FalseCondition>();
    store->_unlockCondition = &condition;
    Start();
    service->RefreshUnlockStatus();
    EXPECT_FALSE(service->isUnlocked());
    EXPECT_TRUE(journal.empty());

    condition._condition = std::make_shared<Eco::Conditions::TrueCondition>();
    // No refresh is called in between: asking is enough to evaluate the condition again, and the
    // next line shows that the asset is then unlocked in the unlock service too.
    EXPECT_TRUE(service->isUnlocked());
    EXPECT_TRUE(unlocks->IsUnlocked(unlock));
    // The feature is already unlocked, so this refresh must not log it again.
    service->RefreshUnlockStatus();
    EXPECT_EQ(journal, (Journal{"feature DailyGoals"})) << "logged once, when it unlocked";

    // Without a condition only the asset's own unlock counts.
    store->_unlockCondition = nullptr;
    save = StartSave();
    // The earlier unlock service was built over the former save, where the feature is unlocked, so
    // the new save needs its own.
    unlocks = std::make_shared<Eco::UnlockService>(save);
    Start();
    EXPECT_FALSE(service->isUnlocked());
}

TEST_F(DailyGoalsTest, LocksFollowTheOnboardingAndProgressionKeys) {
    Vellgate::Onboarding::OnboardingSaveKey onboarding, progression;
    onboarding.setName("DailiesOnboarding");
    progression.setName("ProgressionUnlocked");
    store->_onboardingKey = &onboarding;
    store->_progressionLockKey = &progression;
    // Poke1 stands for the goals that belong to the onboarding and Poke2 for the rest.
    store->_onboardingFactories = {pokes[0].get()};
    struct Case {
        bool onboardingDone, progressionDone;
        State onboardingGoal, otherGoal;
    };
    // Poke1 stays in progress in every row, while Poke2 needs both keys. The two middle rows show
    // that neither key alone is enough.
    const Case cases[] = {
        {false, false, State::InProgress, State::Locked},
        {false, true, State::InProgress, State::Locked},
        {true, false, State::InProgress, State::Locked},
        {true, true, State::InProgress, State::InProgress},
    };
    // Started once, before the keys change, so each row checks that a goal's state follows the
    // keys live and is not fixed when the day is built.
    Start();
    for (const Case& c : cases) {
        onboarding.setCompleted(c.onboardingDone);
        progression.setCompleted(c.progressionDone);
        EXPECT_EQ(Goal("Poke1").state(), c.onboardingGoal);
        EXPECT_EQ(Goal("Poke2").state(), c.otherGoal);
    }
    // A locked goal counts nothing; it counts the events after it is unlocked.
    progression.setCompleted(false);
    // Two pokes would finish an open goal, so a count of 0 shows that both were dropped.
    Complete("Poke2");
    EXPECT_EQ(Goal("Poke2").progressCurrent(), 0);
    progression.setCompleted(true);
    Poke("Poke2");
    // 1 and not 3: pokes made while locked are not saved up and added later.
    EXPECT_EQ(Goal("Poke2").progressCurrent(), 1);
}

TEST_F(DailyGoalsTest, AThrowingPayoutLeavesTheGoalClaimableAndAClaimDuringItsPayoutIsRefused) {
    Start();
    // Fails at the check, before any payment starts, which is the case where the goal may stay
    // claimable.
    slotKinds[0]->fail = true;
    std::optional<Eco::Loot> reward;
    EXPECT_FALSE(service->TryClaim(Goal("OpenGame"), reward));
    EXPECT_EQ(reward, std::nullopt);
    EXPECT_EQ(Goal("OpenGame").state(), State::Claimable);
    EXPECT_EQ(service->claimedCount(), 0);

    slotKinds[0]->fail = false;
    // Starts as true, so the later check passes only if the inner claim really ran and was
    // refused.
    bool inner = true;
    // Claims the same goal from inside its own payout, when the outer claim has not finished and
    // the loot is not yet in the journal.
    slotKinds[0]->onPayout = [&] {
        std::optional<Eco::Loot> again;
        inner = service->TryClaim(Goal("OpenGame"), again);
    };
    EXPECT_TRUE(service->TryClaim(Goal("OpenGame"), reward));
    EXPECT_FALSE(inner);
    EXPECT_FALSE(Claim("OpenGame")); // a second claim in the same frame
    // One error and one payment: the refused inner and repeated claims neither paid nor logged
    // anything.
    EXPECT_EQ(
        journal,
        (Journal{"error [DailyGoalsService] Claiming daily goal OpenGame failed; it stays claimable: payout failed",
                 "paid 1xSlot1 DailyGoalsService"}));
}

// A reward of several parts: each part is checked before any is paid, so
// a part that cannot be paid leaves the goal claimable with nothing paid,
// and claiming again once it can pays every part once. A part that fails
// only once paying (past its check) has the goal claimed with what was
// paid: nothing pays twice.
TEST_F(DailyGoalsTest, AClaimChecksEveryPartOfItsRewardBeforePayingAnyAndNeverPaysAPartTwice) {
    Eco::LootPackParameter pack;
    pack.setName("Pack");
    // The order of the parts matters to the test: Slot2 is paid first, and the failures below are
    // set on Slot3, so a payout without checks would already have handed out Slot2.
    pack._containedLoot = {Eco::Loot(slotKinds[1].get(), 4), Eco::Loot(slotKinds[2].get(), 6)};
    rewards._slots[0]._fallbackLoot = Eco::Loot(&pack, 1);
    // The second slot holds the same pack, because the failed claim uses up no slot and the two
    // successful ones take slots one and two.
    rewards._slots[1]._fallbackLoot = Eco::Loot(&pack, 1);
    Start();
    Complete("Poke1");

    // The second part now fails its check. The journal holds only the error, so the first part was
    // not paid either.
    slotKinds[2]->fail = true;
    EXPECT_FALSE(Claim("OpenGame"));
    EXPECT_EQ(Goal("OpenGame").state(), State::Claimable);
    EXPECT_EQ(journal, (Journal{"error [DailyGoalsService] Claiming daily goal OpenGame failed; it stays claimable: "
                                "payout failed"}));
    slotKinds[2]->fail = false;
    journal.clear();
    EXPECT_TRUE(Claim("OpenGame"));
    EXPECT_FALSE(Claim("OpenGame"));
    // The parts carry the pack's name as their source, not the service's, because the pack pays
    // them.
    EXPECT_EQ(journal, (Journal{"paid 4xSlot2 LootPackParameter", "paid 6xSlot3 LootPackParameter"}));

    // Now the check passes and Slot3 throws after Slot2 has been paid. Leaving the goal claimable
    // would pay Slot2 again on the next try, so the claim counts as done.
    slotKinds[2]->failPastItsCheck = true;
    journal.clear();
    EXPECT_TRUE(Claim("Poke1"));
    EXPECT_EQ(Goal("Poke1").state(), State::Completed);
    EXPECT_FALSE(Claim("Poke1"));
    // The partly paid claim counts like a full one, so the next claim moves on to the third slot.
    EXPECT_EQ(service->claimedCount(), 2);
    // The payment comes before the error, which shows that the failure came in the middle of the
    // payout.
    EXPECT_EQ(journal, (Journal{"paid 4xSlot2 LootPackParameter",
                                "error [DailyGoalsService] Claiming daily goal Poke1 paid its reward 1xPack only in "
                                "part; the goal is claimed: payout failed"}));
}

TEST_F(DailyGoalsTest, ASlotWithoutASeasonPassPaysItsFallbackAndNoneWithoutUsableLoot) {
    // Set to 9xSlot3 so that it would stand out if it were used; the expected 1xSlot1 is the
    // fallback.
    rewards._slots[0]._seasonPassLoot = Eco::Loot(slotKinds[2].get(), 9);
    rewards._slots[1]._fallbackLoot = Eco::Loot();
    rewards._slots[1]._fallbackLoot._parameters = nullptr;
    Start();
    const auto loot = service->goalRewards();
    ASSERT_EQ(loot.size(), 3u);
    EXPECT_EQ(loot[0]->ToString(), "1xSlot1");
    // A slot without usable loot keeps its place as an empty entry, so the later slots do not move
    // up, and claimedMax still counts it.
    EXPECT_EQ(loot[1], std::nullopt);
    EXPECT_EQ(service->claimedMax(), 3);
}

// The goal kinds: each over its factory, listening to its feature's event.
class ResearchRoom final : public Vellgate::Hideout::IResearchRoom {
public:
    Engine::EventView<const Vellgate::Hideout::ResearchAssignmentClaimedEventArgs&> onAssignmentClaimed() override {
        return claimed.view();
    }
    Engine::Event<const Vellgate::Hideout::ResearchAssignmentClaimedEventArgs&> claimed;
};

class PlayedRun final : public Eco::IRunDistance {
public:
    // Sets the distance without publishing, as for a resumed run that already has metres behind it
    // when it is announced.
    explicit PlayedRun(int start) : distance(start) {}
    int totalDistance() const override { return distance; }
    Engine::EventView<int> totalDistanceChanged() override { return changed.view(); }
    // The total is stored before the event goes out, so a listener that reads totalDistance gets
    // the same value as its argument. The argument is the new total, not the metres added.
    void RunTo(int metres) {
        distance = metres;
        changed.Publish(metres);
    }
    int distance;
    Engine::Event<int> changed;
};

// Every question is answered with yes, which leaves the claimed event as the only thing that
// changes in these tests.
class DailyGift final : public Vellgate::LiveOps::Progression::IDailyGiftSystem {
public:
    bool isUnlocked() const override { return true; }
    bool isDailyGiftAvailable() const override { return true; }
    bool firstDailyGiftCollected() const override { return true; }
    bool isTodayDailyGiftAvailable() const override { return true; }
    bool todayDailyGiftSeen() const override { return true; }
    Engine::EventView<> onCurrentDayClaimed() override { return claimed.view(); }
    Engine::Event<> claimed;
};

// Two separate events, because two goal kinds share this service: opened feeds OpenVault and
// activated feeds HackVault. Mixing them up would move the wrong goal.
class Vaults final : public Vellgate::Hideout::Upgrades::IVaultService {
public:
    void AddVault(Vellgate::Hideout::Upgrades::VaultType, std::string_view) override {}
    Engine::EventView<> onActivatedVault() override { return activated.view(); }
    Engine::EventView<> onOpenedVault() override { return opened.view(); }
    Engine::Event<> activated;
    Engine::Event<> opened;
};

// A journey whose payouts the test raises; a reward is left on the road
// until the test says otherwise.
class Journey final : public Vellgate::LiveOps::Progression::IPlayersJourneyService {
public:
    using Loot = Vellgate::LiveOps::Progression::PlayersJourneyLoot;
    using Chapter = Vellgate::LiveOps::Progression::PlayersJourneyChapter;
    const std::vector<Chapter>& chapters() const override { return _chapters; }
    std::uint64_t totalAccumulatedScore() const override { return 0; }
    std::vector<Loot> AccumulateScore(int) override { return {}; }
    void PayoutReward(const Loot&) override {}
    std::vector<Loot> EnsureRewardsArePayedOut() override { return {}; }
    const Chapter* GetChapter(std::uint64_t) const override { return nullptr; }
    // Null means that no reward is left on the road, which locks the journey goal. The pointer
    // leads into this object and stays valid as long as the journey lives.
    const Loot* GetNextAvailableLoot(std::uint64_t) const override { return rewardLeft ? &_reward : nullptr; }
    const Loot* GetPreviousLoot(const Loot&) const override { return nullptr; }
    Engine::EventView<const Loot&> onRewardPaidOut() override { return _paidOut.view(); }
    // Publishes whatever rewardLeft says, so a test can raise a payout after the road is done and
    // check that it is not counted.
    void Pay() { _paidOut.Publish(_reward); }
    bool rewardLeft = true;

private:
    std::vector<Chapter> _chapters;
    Loot _reward;
    Engine::Event<const Loot&> _paidOut;
};

// The goals under test need only the reached event; the other members return neutral values such
// as false, zero or the length passed in.
class Milestones final : public Vellgate::Level::IMilestoneManager {
public:
    Engine::EventView<const Vellgate::Level::MilestoneReachedEventArgs&> milestoneReached() override {
        return reached.view();
    }
    void PrepareRun(Vellgate::Run::IRun&) override {}
    void EndRun() override {}
    Vellgate::Persistence::Save::MilestoneCollection GetCurrentSaveData() const override { return {}; }
    bool ShouldSpawnMilestoneChunkAt(float, float) const override { return false; }
    float GetMaxChunkLengthBeforeMilestone(float units) const override { return units; }
    float GetDistanceToMilestoneFrom(float) const override { return 0.0f; }
    Vellgate::Level::MilestoneReward GetLootForNextMilestoneAfter(float) override { return {}; }
    int GetNextMilestonePosition() override { return 0; }
    Engine::Event<const Vellgate::Level::MilestoneReachedEventArgs&> reached;
};

class Missions final : public Vellgate::Hideout::IMissionService {
public:
    Engine::EventView<Vellgate::Hideout::IMissionService&, const Vellgate::Hideout::MissionStartedEventArgs&>
    onMissionStarted() override {
        return started.view();
    }
    void RecalculateMissionRewards() override {}
    // Passes a null mission, so the goal has to count the start itself without looking at which
    // mission it was.
    void Start() { started.Publish(*this, Vellgate::Hideout::MissionStartedEventArgs(nullptr)); }
    Engine::Event<Vellgate::Hideout::IMissionService&, const Vellgate::Hideout::MissionStartedEventArgs&> started;
};

// The run is handed over by reference, so a test must keep its PlayedRun alive until it has
// published ended.
class Runs final : public Eco::IRunDistanceEvents {
public:
    Engine::EventView<Eco::IRunDistance&> runStarted() override { return started.view(); }
    Engine::EventView<> runEnded() override { return ended.view(); }
    Engine::Event<Eco::IRunDistance&> started;
    Engine::Event<> ended;
};

class DailyGoalKindsTest : public DailyGoalsTest {
protected:
    void SetUp() override {
        DailyGoalsTest::SetUp();
        // Removes the poke goals and OpenGame from the store, so the goals are exactly those a
        // test adds.
        store->_objectiveParameters.clear();
        // This local is the wallet's analytics and hides the fixture's member of the same name,
        // which the service keeps using.
        auto analytics = std::make_shared<RecordingSoftCurrencyAnalytics>(journal);
        wallet = std::make_shared<Eco::Wallet>(save, analytics);
        hammers = Kind<Eco::HammerParameters>("Hammers", "hammers");
        Eco::PickupHammerObjectiveFactory::InitializeType([this] { return wallet; });
        Eco::BuildRobotObjectiveFactory::InitializeType([this] { return research; });
        Eco::RunWithCharacterObjectiveFactory::InitializeType([this] { return characters; }, [this] { return runs; });
        Eco::ClaimDailyGiftObjectiveFactory::InitializeType([this] { return gift; });
        Eco::LevelUpCharacterObjectiveFactory::InitializeType([this] { return characters; });
        Eco::OpenVaultObjectiveFactory::InitializeType([this] { return vaults; });
        Eco::StartHackingVaultObjectiveFactory::InitializeType([this] { return vaults; });
        Eco::PassMilestoneInRunObjectiveFactory::InitializeType([this] { return milestones; });
        Eco::StartMissionObjectiveFactory::InitializeType([this] { return missions; });
        Eco::ProgressInPlayersJourneyObjectiveFactory::InitializeType([this] { return journey; });
        for (const char* id : {"Ava", "Bo", "Cy"})
            crew.Add(id, id, false, 10);
        characters = crew.Service();
        // Cy stays locked on purpose: one test relies on a character that must not be chosen,
        // another on one that still has levels to gain.
        crew.Get("Ava").Unlock();
        crew.Get("Bo").Unlock();
    }
    void TearDown() override {
        // The providers set in SetUp capture this fixture, so they must be gone before it is
        // destroyed.
        Eco::PickupHammerObjectiveFactory::ResetTypeForTests();
        Eco::BuildRobotObjectiveFactory::ResetTypeForTests();
        Eco::RunWithCharacterObjectiveFactory::ResetTypeForTests();
        Eco::ClaimDailyGiftObjectiveFactory::ResetTypeForTests();
        Eco::LevelUpCharacterObjectiveFactory::ResetTypeForTests();
        Eco::OpenVaultObjectiveFactory::ResetTypeForTests();
        Eco::StartHackingVaultObjectiveFactory::ResetTypeForTests();
        Eco::PassMilestoneInRunObjectiveFactory::ResetTypeForTests();
        Eco::StartMissionObjectiveFactory::ResetTypeForTests();
        Eco::ProgressInPlayersJourneyObjectiveFactory::ResetTypeForTests();
        DailyGoalsTest::TearDown();
    }
    // The name becomes the goal's id. Call this before Start, which builds the day from the store.
    // The store gets a raw pointer, so kinds keeps the factory alive; the returned pointer allows
    // further settings.
    template <class F>
    std::shared_ptr<F> Add(const std::string& name, int required) {
        auto factory = std::make_shared<F>();
        factory->setName(name);
        factory->_requiredProgress = required;
        kinds.push_back(factory);
        store->_objectiveParameters.push_back(factory.get());
        return factory;
    }
    // The source is more than a label here: the hammer goal decides by it whether an increase
    // counts.
    void EarnHammers(int count, const char* source) { wallet->Earn(source, {Eco::CurrencyItem(hammers.get(), count)}); }

    std::shared_ptr<Eco::Wallet> wallet;
    std::shared_ptr<Eco::HammerParameters> hammers;
    std::shared_ptr<ResearchRoom> research = std::make_shared<ResearchRoom>();
    // Ava, Bo (unlocked) and Cy, each with levels 1-10.
    Vellgate::Tests::CrewStandIn crew;
    std::shared_ptr<Vellgate::Crew::CharacterDataService> characters;
    std::shared_ptr<Runs> runs = std::make_shared<Runs>();
    std::shared_ptr<DailyGift> gift = std::make_shared<DailyGift>();
    std::shared_ptr<Vaults> vaults = std::make_shared<Vaults>();
    std::shared_ptr<Milestones> milestones = std::make_shared<Milestones>();
    std::shared_ptr<Missions> missions = std::make_shared<Missions>();
    std::shared_ptr<Journey> journey = std::make_shared<Journey>();
    std::vector<std::shared_ptr<Eco::DailyGoalsObjectiveFactory>> kinds;
};

TEST_F(DailyGoalKindsTest, EachKindReportsItsAnalyticsIdWithTheRequiredCount) {
    // These ids often differ from the class names, such as "Story3" for the journey and
    // "MissionHO3" for missions, so renaming a class must not change them.
    const std::pair<std::shared_ptr<Eco::DailyGoalsObjectiveFactory>, const char*> cases[] = {
        {std::make_shared<Eco::BuildRobotObjectiveFactory>(), "BuildBot3"},
        {std::make_shared<Eco::CompleteMicroMissionsObjectiveFactory>(), "Micro3"},
        {std::make_shared<Eco::LevelUpRobotObjectiveFactory>(), "LevelUpBot3"},
        {std::make_shared<Eco::OpenGameObjectiveFactory>(), "OpenGame3"},
        {std::make_shared<Eco::PickupHammerObjectiveFactory>(), "PickupHammer3"},
        {std::make_shared<Eco::RunWithCharacterObjectiveFactory>(), "RunChar3"},
        {std::make_shared<Eco::ClaimDailyGiftObjectiveFactory>(), "DailyGift3"},
        {std::make_shared<Eco::LevelUpCharacterObjectiveFactory>(), "LevelUpChar3"},
        {std::make_shared<Eco::OpenVaultObjectiveFactory>(), "OpenVault3"},
        {std::make_shared<Eco::PassMilestoneInRunObjectiveFactory>(), "Milestone3"},
        {std::make_shared<Eco::ProgressInPlayersJourneyObjectiveFactory>(), "Story3"},
        {std::make_shared<Eco::StartHackingVaultObjectiveFactory>(), "HackVault3"},
        {std::make_shared<Eco::StartMissionObjectiveFactory>(), "MissionHO3"},
    };
    for (const auto& [factory, id] : cases) {
        // Set after the factory was made, so the id has to be built from the current count on
        // request. No service is started for this.
        factory->_requiredProgress = 3;
        EXPECT_EQ(factory->missionAnalyticsId(), id);
    }
}

TEST_F(DailyGoalKindsTest, HammersCountRaisingWalletChangesButNotTheDroneDeliveryTab) {
    Add<Eco::PickupHammerObjectiveFactory>("Hammers", 3)->_hammerCurrencyParameters = hammers.get();
    Start();
    struct Row {
        int change;
        const char* source;
        int progress;
    };
    // The balance goes 5, 7, 3, 4, 5, 6. The step from 3 to 4 counts although the wallet held 7
    // before, because each change is compared with the balance just before it and not with the
    // highest one.
    const Row rows[] = {
        {5, "Run", 1},                   // one change counts one, however many hammers
        {2, "DroneDeliveryTab", 1},      // paid by the drone delivery: not counted
        {-4, "DroneDeliveryManager", 1}, // lowered: only the base moves
        {1, "Run", 2},
        {1, "Run", 3},
        {1, "Run", 3}, // claimable: no longer listening
    };
    for (const Row& row : rows) {
        // A negative change is a spend, and the sign is turned because the wallet takes the amount
        // to remove: -4 spends 4.
        if (row.change > 0) EarnHammers(row.change, row.source);
        else ASSERT_TRUE(wallet->TrySpend(row.source, "CrateOpening", {Eco::CurrencyItem(hammers.get(), -row.change)}));
        EXPECT_EQ(Goal("Hammers").progressCurrent(), row.progress) << row.source;
    }
    EXPECT_FALSE(static_cast<Eco::CountingObjective&>(Goal("Hammers")).listening());
}

TEST_F(DailyGoalKindsTest, OnlyRobotClaimsBuildRobotsAndALockedGoalStopsListening) {
    Vellgate::Onboarding::OnboardingSaveKey progression;
    progression.setName("Progression");
    store->_progressionLockKey = &progression;
    // Must be set before Start, so that the goal begins unlocked and listening.
    progression.setCompleted(true);
    Add<Eco::BuildRobotObjectiveFactory>("BuildBot", 2);
    Start();
    // The goal looks only at the kind of loot, so a robot without any details is enough.
    auto robot = Eco::RobotLootParameters::Create(nullptr, nullptr);
    Eco::CurrencyLootParameters other;
    // A claim of currency raises the same event and must not count as a robot.
    research->claimed.Publish(Vellgate::Hideout::ResearchAssignmentClaimedEventArgs{&other, 1});
    EXPECT_EQ(Goal("BuildBot").progressCurrent(), 0);
    research->claimed.Publish(Vellgate::Hideout::ResearchAssignmentClaimedEventArgs{robot.get(), 1});
    EXPECT_EQ(Goal("BuildBot").progressCurrent(), 1);

    progression.setCompleted(false); // locked
    // This claim arrives while the goal is locked. It adds nothing, and afterwards the goal no
    // longer listens, so unlocking it again does not bring it back.
    research->claimed.Publish(Vellgate::Hideout::ResearchAssignmentClaimedEventArgs{robot.get(), 1});
    EXPECT_EQ(Goal("BuildBot").progressCurrent(), 1);
    EXPECT_FALSE(static_cast<Eco::CountingObjective&>(Goal("BuildBot")).listening());
    progression.setCompleted(true);
    research->claimed.Publish(Vellgate::Hideout::ResearchAssignmentClaimedEventArgs{robot.get(), 1});
    EXPECT_EQ(Goal("BuildBot").progressCurrent(), 1); // counts nothing until the day is built again
}

TEST_F(DailyGoalKindsTest, RunWithCharacterKeepsItsChoiceForTheDayAndCountsOnlyItsRuns) {
    // 500 is more than the 300 metres run below, so the goal stays in progress and its exact count
    // can be checked.
    Add<Eco::RunWithCharacterObjectiveFactory>("RunChar", 500);
    Start();
    auto& goal = static_cast<Eco::RunWithCharacterObjectiveFactory::RunWithCharacterObjective&>(Goal("RunChar"));
    ASSERT_NE(goal.requiredCharacter(), nullptr);
    const std::string chosen = goal.requiredCharacter()->id();
    EXPECT_NE(chosen, "Cy"); // locked characters are never chosen
    // A reference into the current save, to be read only before save is replaced further down. The
    // choice is already stored there as soon as the goal is built.
    const auto& extra = save->dailyGoals().progress().find("RunChar")->second.extraData;
    ASSERT_TRUE(extra && extra->isString());
    EXPECT_EQ(extra->asString(), chosen);
    const std::string other = chosen == "Ava" ? "Bo" : "Ava";

    // The unlocked character that was not chosen runs first, and 300 metres with it must leave the
    // goal at 0.
    characters->Select(characters->Get(other));
    PlayedRun first(0);
    runs->started.Publish(first);
    first.RunTo(300);
    runs->ended.Publish();
    EXPECT_EQ(goal.progressCurrent(), 0); // another character adds nothing

    characters->Select(characters->Get(chosen));
    PlayedRun resumed(120); // a resumed run counts from its total at the start
    runs->started.Publish(resumed);
    // Both calls give totals: 200 stands for 80 metres since the start at 120, and 420 for 300.
    // Adding up the two reports would give 380.
    resumed.RunTo(200);
    resumed.RunTo(420);
    EXPECT_EQ(goal.progressCurrent(), 300);
    runs->ended.Publish();

    ASSERT_TRUE(save->Save()); // a restart the same day keeps the choice
    save = StartSave();
    Start();
    EXPECT_EQ(static_cast<Eco::RunWithCharacterObjectiveFactory::RunWithCharacterObjective&>(Goal("RunChar"))
                  .requiredCharacter()
                  ->id(),
              chosen);
    // The metres are restored together with the choice, so the day goes on from 300 of 500.
    EXPECT_EQ(Goal("RunChar").progressCurrent(), 300);

    // A saved id that no longer names a character picks a new one and stores it.
    save->dailyGoals().progress().find("RunChar")->second.extraData =
        Vellgate::Persistence::Serialization::Value("Gone");
    service.reset();
    Start();
    const auto* renewed =
        static_cast<Eco::RunWithCharacterObjectiveFactory::RunWithCharacterObjective&>(Goal("RunChar"))
            .requiredCharacter();
    ASSERT_NE(renewed, nullptr);
    // Without this write, the next restart would find the unknown id again and could pick yet
    // another character.
    EXPECT_EQ(save->dailyGoals().progress().find("RunChar")->second.extraData->asString(), renewed->id());

    // After the rollover the record is cleared and the choice is made again.
    clock->utc = DateTime(2026, 3, 3, 0, 0, 1, DateTimeKind::Utc);
    Step(61);
    EXPECT_EQ(Goal("RunChar").progressCurrent(), 0);
    // Only checks that an id is stored, not which one, since the new choice may fall on the same
    // character.
    EXPECT_TRUE(save->dailyGoals().progress().find("RunChar")->second.extraData->isString());
}

// Each listening kind counts one per event up to its count; the kinds that
// stop at claimable detach then, the daily gift and milestone kinds keep
// listening until disposed (and count nothing more).
TEST_F(DailyGoalKindsTest, ListeningKindsCountTheirEventsAndStopAsTheirKindSays) {
    struct Row {
        const char* id;
        // Raises the event that the goal listens for, so the loop below can treat all kinds alike.
        std::function<void()> raise;
        bool listensAfterClaimable;
    };
    Add<Eco::ClaimDailyGiftObjectiveFactory>("DailyGift", 2);
    Add<Eco::LevelUpCharacterObjectiveFactory>("LevelUpChar", 2);
    Add<Eco::OpenVaultObjectiveFactory>("OpenVault", 2);
    Add<Eco::PassMilestoneInRunObjectiveFactory>("Milestone", 2);
    Add<Eco::StartHackingVaultObjectiveFactory>("HackVault", 2);
    Add<Eco::StartMissionObjectiveFactory>("MissionHO", 2);
    // The flag marks the kinds that stay attached after reaching their count. It concerns only
    // listening: the expected progress is the same for all rows.
    const Row rows[] = {
        {"DailyGift", [this] { gift->claimed.Publish(); }, true},
        {"LevelUpChar", [this] { characters->InvokeCharacterLeveledUp({}); }, false},
        {"OpenVault", [this] { vaults->opened.Publish(); }, false},
        {"Milestone", [this] { milestones->reached.Publish(Vellgate::Level::MilestoneReachedEventArgs(500, nullptr)); },
         true},
        {"HackVault", [this] { vaults->activated.Publish(); }, false},
        {"MissionHO", [this] { missions->Start(); }, false},
    };
    Start();
    for (const Row& row : rows) {
        // Only counting goals can say whether they are listening, so the cast is valid just for
        // goals of that type, which all the rows name.
        auto& goal = static_cast<Eco::CountingObjective&>(Goal(row.id));
        row.raise();
        EXPECT_EQ(goal.progressCurrent(), 1) << row.id;
        EXPECT_EQ(goal.state(), Eco::DailyGoalsObjective::State::InProgress) << row.id;
        row.raise();
        // One event more than the count of 2. A kind that is still listening receives it and must
        // not go to 3.
        row.raise();
        EXPECT_EQ(goal.progressCurrent(), 2) << row.id;
        EXPECT_EQ(goal.state(), Eco::DailyGoalsObjective::State::Claimable) << row.id;
        EXPECT_EQ(goal.listening(), row.listensAfterClaimable) << row.id;
    }
    service.reset(); // disposing detaches every listener
    // Nothing is asserted: the events are raised once more with the service gone, and none may
    // reach a goal that no longer exists.
    for (const Row& row : rows)
        row.raise();
}

TEST_F(DailyGoalKindsTest, CrewLevelUpGoalsAreLockedWhileEveryCharacterIsAtItsMaximum) {
    Add<Eco::LevelUpCharacterObjectiveFactory>("LevelUpChar", 1);
    Start();
    // Puts all three characters at 10, the top level, Cy included. The two empty arguments leave
    // the rest of the state as it is.
    for (Vellgate::Crew::CharacterData* character : characters->GetCharacters())
        character->setCharacterState(character->characterState()->With(std::nullopt, std::nullopt, 10));
    // The state follows the crew's levels without a restart.
    EXPECT_EQ(Goal("LevelUpChar").state(), Eco::DailyGoalsObjective::State::Locked);
    characters->InvokeCharacterLeveledUp({});
    EXPECT_EQ(Goal("LevelUpChar").progressCurrent(), 0); // locked: counts nothing
    // A locked crew member still counts as crew.
    crew.Get("Cy").setCharacterState(Vellgate::Crew::CharacterState(false, false, 9));
    // Cy at level 9 has one level to go, and that alone opens the goal again.
    EXPECT_EQ(Goal("LevelUpChar").state(), Eco::DailyGoalsObjective::State::InProgress);
    // This event counts although an earlier one arrived while the goal was locked. Unlike the
    // robot goal, this one goes on listening through a lock of this sort.
    characters->InvokeCharacterLeveledUp({});
    EXPECT_EQ(Goal("LevelUpChar").state(), Eco::DailyGoalsObjective::State::Claimable);
}

TEST_F(DailyGoalKindsTest, JourneyGoalsCountPaidRewardsWhileARewardIsLeftRegardlessOfOnboarding) {
    Vellgate::Onboarding::OnboardingSaveKey never;
    never.setName("Never");
    auto factory = Add<Eco::ProgressInPlayersJourneyObjectiveFactory>("Story", 2);
    // The key is never completed, so a goal that did ask for it would not be in progress below.
    factory->_requiredOnboarding = &never; // not consulted by this kind
    Start();
    EXPECT_EQ(Goal("Story").state(), Eco::DailyGoalsObjective::State::InProgress);
    journey->Pay();
    EXPECT_EQ(Goal("Story").progressCurrent(), 1);
    // The road is done: the goal locks although it has not reached its count.
    journey->rewardLeft = false;
    // The payout is still published, but with no reward left the goal is locked and stays at 1 of
    // 2.
    journey->Pay();
    EXPECT_EQ(Goal("Story").progressCurrent(), 1);
    EXPECT_EQ(Goal("Story").state(), Eco::DailyGoalsObjective::State::Locked);
}

} // namespace
} // namespace EconomyTest
