/*
 * Checks hideout missions from the single record up to the running service. The first tests take
 * missions straight from Make() and follow their times against the virtual clock. The generation
 * tests drive the kit's generator and resources without a service: which entries are drawn, how
 * rewards and slots are rolled, how saved records are rebuilt and how seeds avoid ids in use. The
 * service tests run on an unlocked, built kit and cover ticks, claims, restarts, daily refreshes
 * and refunds. Time moves only when a test moves it, so limits can be hit to the millisecond.
 */
#include "../../app/states/LogCapture.h"
#include "KeyStrings.h"
#include "MissionKit.h"
#include "core/util/NumberExtensions.h"
#include "engine/base/TimeZone.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/CompatibilityMissionGenerator.h"
#include "localization/StringIDKey.h"

#include <gtest/gtest.h>

#include <map>

namespace Vellgate::Tests::Missions {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Finds the text anywhere inside a line, so callers can give just the part of a message that
// matters.
bool Logged(const LogCapture& log, const std::string& text) {
    for (const auto& line : log.lines)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

// One hour ahead of UTC, two from 01:00 UTC on 29 March 2026.
class SummerTimeZone final : public Engine::TimeZone {
public:
    // The switch falls at 01:00 UTC, when the local clock jumps from 02:00 to 03:00.
    TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const override {
        return TimeSpan::FromHours(utcTicks >= DateTime(2026, 3, 29, 1, 0, 0, DateTimeKind::Utc).ticks() ? 2 : 1);
    }
    // The same switch seen from local time. The skipped hour from 02:00 to 03:00 still gets the
    // winter offset, because summer begins at 03:00 on the local clock.
    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const override {
        return TimeSpan::FromHours(localTicks >= DateTime(2026, 3, 29, 3, 0, 0).ticks() ? 2 : 1);
    }
};

// Uses the kit without Unlock() or Build(), so there is no mission service here; the tests work on
// missions, the generator and the resources directly.
class MissionsTest : public ::testing::Test {
protected:
    MissionKit kit;
    // A mission over the kit's save and clock, with the kit's resources.
    std::shared_ptr<MissionAssignment> Make(int minutes, int seed = 42) {
        // The id is made of "g" and the seed, so two missions sharing the kit's save need
        // different seeds to have records of their own.
        Mission mission(1, "g", seed, Economy::CurrencyItem(&kit.price, 5), minutes, 1.0f,
                        {MissionLoot(0, Economy::Loot(&kit.coins, 10))}, {&kit.red}, nullptr, 1, "Mission_g");
        // 30 is the cooldown in minutes, the figure behind the cooldown checks in the timing
        // tests.
        return std::make_shared<MissionAssignment>(std::move(mission), 30.0f, kit.rooms.save, kit.time);
    }
};

// --- Timing ---------------------------------------------------------------

TEST_F(MissionsTest, TimingFollowsTheRecordAndTheClock) {
    LogCapture log;
    auto m = Make(30);
    EXPECT_EQ(m->timeRemaining(), TimeSpan::FromMinutes(30)) << "unstarted: the full duration";
    EXPECT_EQ(m->cooldownTimeRemaining(), TimeSpan::Zero);
    // Before a record exists, starting, finishing and ending the cooldown each just log a message,
    // and none of them creates the record on the way.
    m->Start(0.5f, 1.0f);
    EXPECT_TRUE(Logged(log, "Tried to start a mission without save data"));
    m->FinishMission(std::nullopt);
    EXPECT_TRUE(Logged(log, "Mission not started"));
    m->FinishCooldown();
    EXPECT_TRUE(Logged(log, "Mission not in cooldown"));
    EXPECT_FALSE(m->hasSaveData());

    m->CreateSaveData(0);
    // The first factor scales the duration, the second the cooldown. At 1 nothing is taken off the
    // cooldown, yet the reduction is still stored, as zero and not as absent.
    m->Start(0.5f, 1.0f);
    EXPECT_EQ(m->timeRemaining(), TimeSpan::FromMinutes(15)) << "30 min x 0.5";
    ASSERT_TRUE(m->saveData()->cooldownReduction);
    EXPECT_EQ(*m->saveData()->cooldownReduction, TimeSpan::Zero) << "multiplier 1: present and zero";
    kit.clock.Advance(TimeSpan::FromMinutes(5));
    // Finishing early leaves nothing of the duration while the elapsed time still counts: 0 - 5
    // minutes gives -5. A finished mission is thus one with zero or less remaining, not exactly
    // zero.
    m->FinishMission(std::nullopt);
    EXPECT_EQ(m->timeRemaining(), TimeSpan::FromMinutes(-5)) << "finished early after 5 minutes";
    // A finish without a price is recorded as "0", which keeps it apart from a mission that has no
    // such record.
    EXPECT_EQ(m->paidFinishPrice(), std::optional<std::string>("0"));

    // The price text is built from the currency's display name, which needs a string source. The
    // source is static, so it is cleared again after the check.
    Economy::CurrencyParameters::InitializeType([] { return std::make_shared<::TestSupport::KeyStrings>(); });
    kit.price._displayNameKey = Localization::StringIDKey("Coins");
    auto paid = Make(30, 43);
    paid->CreateSaveData(1);
    paid->Start(1.0f, 1.0f);
    paid->FinishMission(Economy::CurrencyItem(&kit.price, 25));
    EXPECT_EQ(paid->paidFinishPrice(), std::optional<std::string>("Coins_25"));
    Economy::CurrencyParameters::InitializeType({});

    m->StartCooldown();
    EXPECT_TRUE(m->onCooldown());
    kit.clock.Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(m->cooldownTimeRemaining(), TimeSpan::FromMinutes(20));
    // Ending the cooldown stores what was left of it as the reduction: 30 minutes, less 10
    // elapsed, less 20 reduced, leaves zero.
    m->FinishCooldown();
    EXPECT_EQ(*m->saveData()->cooldownReduction, TimeSpan::FromMinutes(20));
    EXPECT_EQ(m->cooldownTimeRemaining(), TimeSpan::Zero);
}

// Times stored while the device clock ran ahead are pulled to now (and
// written back), so neither a mission nor its cooldown outlasts its length.
TEST_F(MissionsTest, StartAndClaimTimesInTheFutureArePulledToNow) {
    auto m = Make(60);
    m->CreateSaveData(0);
    m->Start(1.0f, 1.0f);
    const DateTime now = kit.clock.utcNow();
    // Taken as stored, a start two minutes ahead would leave 62 minutes on a 60-minute mission.
    // Asking for the remaining time is enough to correct the record.
    m->saveData()->timeStarted = now + TimeSpan::FromMinutes(2);
    EXPECT_EQ(m->timeRemaining(), TimeSpan::FromMinutes(60));
    EXPECT_EQ(*m->saveData()->timeStarted, now) << "the record carries the new start";

    // Uncorrected, the cooldown would last two days and 30 minutes.
    m->saveData()->timeClaimed = now + TimeSpan::FromDays(2);
    EXPECT_EQ(m->cooldownTimeRemaining(), TimeSpan::FromMinutes(30)) << "never more than the cooldown";
    EXPECT_EQ(*m->saveData()->timeClaimed, now);
}

// Remaining times are UTC spans: a daylight-saving switch inside the
// mission changes none of them.
TEST_F(MissionsTest, ADaylightSavingSwitchChangesNoRemainingTime) {
    std::vector<TimeSpan> utc, summer;
    for (int zone = 0; zone < 2; ++zone) {
        // The first pass runs at a fixed zero offset as the reference, the second with the switch
        // one hour into the mission.
        if (zone) Engine::TimeZone::SetLocal(std::make_shared<SummerTimeZone>());
        else Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::Zero));
        // Both passes start from the same UTC instant, so the clock is set back for the second
        // one.
        kit.clock.setUtcNow(DateTime(2026, 3, 29, 0, 0, 0, DateTimeKind::Utc));
        auto m = Make(180, 50 + zone);
        m->CreateSaveData(zone);
        m->Start(1.0f, 1.0f);
        // Readings are taken before each advance, giving 3, 2, 1 and 0 hours for the 180-minute
        // mission.
        for (int hour = 0; hour < 4; ++hour) {
            (zone ? summer : utc).push_back(m->timeRemaining());
            kit.clock.Advance(TimeSpan::FromHours(1));
        }
    }
    // The local zone is shared by the whole process and would otherwise leak into later tests.
    Engine::TimeZone::Reset();
    EXPECT_EQ(summer, utc);
    EXPECT_EQ(utc.back(), TimeSpan::Zero);
}

TEST_F(MissionsTest, AssignmentIdsAndMinuteSpans) {
    // The seed follows the entry's guid without a separator and keeps its sign.
    EXPECT_EQ(Make(5, 42)->assignmentId(), "g42");
    EXPECT_EQ(Make(5, -7)->assignmentId(), "g-7");
    // Whole milliseconds, a half away from zero.
    EXPECT_EQ(MissionAssignment::Minutes(0.5 / 60000.0), TimeSpan::FromMilliseconds(1));
    // A minute has 60000 ms, so these inputs are -0.5 ms and 0.4 ms. The half moves outwards to -1
    // ms and the 0.4 drops to zero.
    EXPECT_EQ(MissionAssignment::Minutes(-0.5 / 60000.0), TimeSpan::FromMilliseconds(-1));
    EXPECT_EQ(MissionAssignment::Minutes(0.4 / 60000.0), TimeSpan::Zero);
}

TEST_F(MissionsTest, RewardRecalculationReturnsToItsAmounts) {
    auto m = Make(5);
    m->mission().RecalculateRewardAmounts(1.1f);
    EXPECT_EQ(m->mission().reward()[0].loot().amount(), 11);
    // The multiplier applies to the original amount, not to the current one: 11 x 1.0 would have
    // stayed at 11.
    m->mission().RecalculateRewardAmounts(1.0f);
    EXPECT_EQ(m->mission().reward()[0].loot().amount(), 10) << "10 -> 11 -> 10";
}

// --- Generation -----------------------------------------------------------

TEST_F(MissionsTest, APoolOfTwoDrawsOnlyTheFirstTwoEntries) {
    kit.generator->_missionGenerators = {Entry("p1", 1, 5, {{0, 10}}), Entry("p2", 2, 5, {{0, 10}}),
                                         Entry("p3", 3, 5, {{0, 10}})};
    // An entry takes part when its own pool number is not above the pool asked for. With 300
    // draws, a fair choice between two entries practically cannot miss either of them.
    std::map<std::string, int> drawn;
    for (int i = 0; i < 300; ++i)
        ++drawn[kit.generator->GenerateMission(2)->mission().generatorGuid()];
    EXPECT_EQ(drawn.count("p3"), 0u);
    EXPECT_GT(drawn["p1"], 0);
    EXPECT_GT(drawn["p2"], 0);
    // The lowest pool number here is 1, so pool 0 leaves nothing to draw and the result is null,
    // which callers have to expect.
    EXPECT_EQ(kit.generator->GenerateMission(0), nullptr) << "no candidate";
}

TEST_F(MissionsTest, StaticRewardsComeInTurnAndStartAtTheirAuthoredIndexAgain) {
    kit.rewards._currentIndex = 1;
    // Kept aside because each roll moves _currentIndex on.
    const int authored = kit.rewards._currentIndex;
    std::vector<std::string> kinds;
    // Starting at index 1 the rolls give Keys, wrap round to Coins at 0 and reach Keys again. The
    // budget of 999 has no influence on this generator.
    for (int i = 0; i < 3; ++i)
        kinds.push_back(kit.resources.RollLoot(999).parameters()->name());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Keys", "Coins", "Keys"}));
    // A restart loads the asset afresh: the index is its authored value.
    StaticMissionRewardGenerator reloaded;
    reloaded._missionRewards = kit.rewards._missionRewards;
    reloaded._currentIndex = authored;
    EXPECT_EQ(reloaded.RollLoot(0)->parameters()->name(), "Keys");
}

// Budgets scale with 1 + the bonus in single precision, a half to even.
class BudgetRecorder final : public AbstractMissionRewardGenerator {
public:
    // Returning nothing for every roll makes the resources use their fallback reward, while the
    // budgets show what was asked for.
    std::optional<Economy::Loot> RollLoot(int budget) override {
        budgets.push_back(budget);
        return std::nullopt;
    }
    std::vector<Economy::LootParameters*> GetLoot() const override { return {}; }
    std::vector<int> budgets;
};

TEST_F(MissionsTest, TheRewardBonusScalesBudgetsAndFallsBackForEmptyRolls) {
    BudgetRecorder recorder;
    kit.resources._rewardGenerator = &recorder;
    // A bonus of 0.25 gives the factor 1.25: 10 becomes 12.5 and rounds to 12, 14 becomes 17.5 and
    // rounds to 18. Plain rounding up at a half would have given 13 for the first.
    kit.bonus.Set<Crew::MissionRewardBonusEffect>(0.25f);
    kit.generator->_missionGenerators = {Entry("b", 1, 5, {{0, 10}, {5, 14}})};
    auto m = kit.generator->GenerateMission(1);
    EXPECT_EQ(recorder.budgets, (std::vector<int>{12, 18}));
    EXPECT_FLOAT_EQ(m->mission().rewardMultiplier(), 1.25f);
    EXPECT_EQ(m->mission().reward()[0].loot().amount(), 1) << "the fallback reward";
}

TEST_F(MissionsTest, SlotTypesGiveTheirSlotsAndAMissingKindIsLogged) {
    LogCapture log;
    // None contributes no slot, so three types give two slots, in the order of the types.
    const SlotType types[] = {SlotType::Random, SlotType::Red, SlotType::None};
    auto slots = kit.resources.RollSlots(types, nullptr);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1], &kit.red);
    const SlotType purple[] = {SlotType::Purple};
    // A type without slot data still yields one slot, so the mission keeps its slot count and the
    // gap is only logged.
    slots = kit.resources.RollSlots(purple, nullptr);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_TRUE(Logged(log, "No MissionSlotData found for type: Purple. Check setup"));
    // A value outside the enumeration is treated as an error and throws, unlike a known type that
    // merely lacks data.
    const SlotType broken[] = {static_cast<SlotType>(9)};
    EXPECT_THROW(kit.resources.RollSlots(broken, nullptr), Engine::ArgumentOutOfRangeError);
}

TEST_F(MissionsTest, SavedMissionsAreRebuiltByTheirVersionAndKeepTheRewardsThatStillExist) {
    auto second = std::make_shared<MissionGenerator>();
    second->_version = 2;
    second->_resources = &kit.resources;
    second->Init(kit.rooms.save, kit.time, nullptr);
    kit.generator->_missionGenerators = {Entry("old", 1, 20, {{0, 10}, {7, 10}, {9, 10}}, {SlotType::Red})};
    second->_missionGenerators = {Entry("old", 1, 20, {{0, 10}})};
    CompatibilityMissionGenerator all;
    // The generator of version 2 comes first and knows the guid "old" too, so only a match on the
    // version leads to the right one.
    all._allGenerators = {second.get(), kit.generator.get()};

    SerializedMissionData record;
    record.generatorGuid = "old";
    record.version = 1;
    record.seed = 3;
    record.slots = {static_cast<int>(SlotType::Red)};
    // Rewards are matched to the kinds that still exist. "Vanished" has no kind any more and is
    // dropped, while Keys, second in the list, keeps the requirement 7 of the entry's second
    // reward.
    record.rewards = {{"Coins", 10}, {"Keys", 2}, {"Vanished", 5}};
    auto rebuilt = all.RegenerateMission(record);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->mission().version(), 1) << "rebuilt by the generator of version 1 only";
    ASSERT_EQ(rebuilt->mission().reward().size(), 2u);
    EXPECT_EQ(rebuilt->mission().reward()[1].powerRequirement(), 7);
    EXPECT_EQ(rebuilt->assignmentId(), "old3");

    record.version = 3;
    EXPECT_EQ(all.RegenerateMission(record), nullptr) << "no generator of that version";
    record.version = 1;
    // A lost reward is tolerated but a lost slot kind is not: the whole mission is given up and
    // null comes back.
    record.slots = {static_cast<int>(SlotType::Purple)};
    EXPECT_EQ(all.RegenerateMission(record), nullptr) << "a slot kind that left";
}

// The seed counter restarts low after a reboot: a seed whose id is saved is skipped.
TEST_F(MissionsTest, SeedsSkipIdsInUse) {
    kit.clockOwner = std::make_shared<Engine::VirtualClock>(DateTime(2026, 1, 1, DateTimeKind::Utc),
                                                            TimeSpan::FromMilliseconds(100));
    kit.generator->_missionGenerators = {Entry("s", 1, 5, {{0, 10}})};
    // At 100 ms since boot the first seed tried is 101. Its id "s101" is taken, so the next one,
    // 102, is used.
    kit.rooms.save->missions.insert_or_assign("s101", SerializedMissionData{});
    EXPECT_EQ(kit.generator->GenerateMission(1)->mission().seed(), 102);

    // A counter past 2^31 ms since boot is negative.
    MissionGeneratorEntry::InitializeType([this] { return kit.bonus.service; },
                                          [] {
                                              return std::make_shared<Engine::VirtualClock>(
                                                  DateTime(2026, 1, 1, DateTimeKind::Utc),
                                                  TimeSpan::FromMilliseconds(4294967296LL - 8));
                                          });
    // The counter stands at 2^32 - 8 ms. Its low 32 bits read as a signed number are -8, and one
    // more gives the seed -7.
    EXPECT_EQ(kit.generator->GenerateMission(1)->assignmentId(), "s-7");
}

// --- Service --------------------------------------------------------------

class MissionServiceTest : public MissionsTest {
protected:
    // The entry has to be in place before Build(), because the provider fills the slots there.
    // Both slots draw from the same entry, so their missions differ by seed. The requirements 0,
    // 10 and 11 lie around the power 10 of crew a and b.
    void SetUp() override {
        kit.generator->_missionGenerators = {
            Entry("m", 1, 30, {{0, 10}, {10, 10}, {11, 10}}, {SlotType::Red, SlotType::Blue})};
        kit.Unlock();
        kit.Build();
    }
};

TEST_F(MissionServiceTest, TicksAtMostOnceASecondAndMovesFinishedMissionsAtTheNextTick) {
    MissionAssignment& m = kit.Slot(0);
    ASSERT_TRUE(kit.Start(m));
    std::vector<std::string> changed;
    auto sub = kit.service->onMissionStateChanged().Subscribe(
        [&](MissionAssignment& a) { changed.push_back(a.assignmentId()); });
    // Lets a first tick go by, so that the next half second falls between two ticks.
    kit.Frame(0.01f);
    m.FinishMission(std::nullopt);
    kit.Frame(0.5f);
    EXPECT_TRUE(changed.empty()) << "the same second: no tick yet";
    EXPECT_TRUE(kit.service->canClaimMission()) << "claimable at once";
    // Ticks that were missed are not made up: the long frame reports the finished mission once,
    // not five times.
    kit.Frame(5.0f);
    EXPECT_EQ(changed.size(), 1u) << "a 5 s frame gives one tick";
    EXPECT_TRUE(kit.canClaim.enabled());
    EXPECT_TRUE(kit.canStart.enabled());
}

TEST_F(MissionServiceTest, AClaimPaysTheRewardsTheCrewReachesOnce) {
    MissionAssignment& m = kit.Slot(0);
    ASSERT_TRUE(kit.Start(m)) << "crew a (4) and b (6): power 10";
    std::vector<Economy::Loot> paid;
    EXPECT_FALSE(kit.service->TryClaimMission(m, paid)) << "still running";
    // One minute past the mission's 30 minutes.
    kit.Frame(31 * 60.0f);
    // A requirement is met when the power equals it: power 10 earns the rewards at 0 and 10 and
    // misses the one at 11.
    ASSERT_TRUE(kit.service->TryClaimMission(m, paid));
    EXPECT_EQ(paid.size(), 2u) << "requirements 0, 10 and 11";
    EXPECT_EQ(kit.coins.paid.size() + kit.keys.paid.size(), 2u);
    EXPECT_EQ(kit.analytics->events.back(), "HideoutMissionDone m 10 crew 2") << "logged while the crew is assigned";
    EXPECT_TRUE(kit.service->CalculateAssignment(m).totalStrength() == 0) << "the crew is free";
    LogCapture log;
    // The list still holds the two rewards of the first claim. A refused claim empties it, so a
    // caller cannot show old rewards as new.
    EXPECT_FALSE(kit.service->TryClaimMission(m, paid)) << "a second claim";
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(kit.coins.paid.size() + kit.keys.paid.size(), 2u);
    EXPECT_TRUE(Logged(log, "Mission already claimed"));

    const std::string id = m.assignmentId();
    // 29 minutes and then 61 seconds make 30 minutes and one second since the claim, so the
    // cooldown ends between the two checks. The new mission takes over the same slot index.
    kit.Frame(29 * 60.0f);
    EXPECT_EQ(kit.Slot(0).assignmentId(), id) << "cooling down";
    kit.Frame(61.0f);
    EXPECT_NE(kit.Slot(0).assignmentId(), id) << "replaced after the cooldown";
    EXPECT_EQ(kit.Slot(0).currentIndex(), 0);
}

// After a reboot the counter starts where it started before: the seeds of
// the saved missions are skipped, and every record survives the restart.
TEST_F(MissionServiceTest, ARepeatedSeedAfterARebootGivesANewIdAndBothRecordsSurvive) {
    // A started mission keeps its slot through the forced refresh, so only slot 1 is generated
    // anew.
    ASSERT_TRUE(kit.Start(kit.Slot(0)));
    const std::string kept = kit.Slot(0).assignmentId();
    kit.clockOwner = std::make_shared<Engine::VirtualClock>(kit.clock.utcNow(), TimeSpan::FromSeconds(1000));
    MissionGeneratorEntry::InitializeType([this] { return kit.bonus.service; },
                                          [this] { return std::shared_ptr<Engine::IClock>(kit.clockOwner); });
    kit.service->ForceRefreshMissions();
    const std::string fresh = kit.Slot(1).assignmentId();
    EXPECT_NE(fresh, kept);
    // Stands for the restart: both missions have to come back from their records, each in its own
    // slot.
    kit.Build();
    EXPECT_EQ(kit.Slot(0).assignmentId(), kept);
    EXPECT_EQ(kit.Slot(1).assignmentId(), fresh);
    // Exactly two records: the one of the mission replaced in slot 1 is gone, and neither of the
    // others was overwritten.
    EXPECT_EQ(kit.rooms.save->missions.size(), 2u);
}

// Two records for one slot are broken data: logged, the later dropped, the start goes on.
TEST_F(MissionServiceTest, TwoRecordsForOneSlotKeepTheFirst) {
    const std::string first = kit.Slot(0).assignmentId();
    // The copy keeps the slot index of the original. With its own seed and the matching key "m5"
    // it is a valid record in every respect except that the slot is taken.
    SerializedMissionData copy = *kit.Slot(0).saveData();
    copy.seed = 5;
    kit.rooms.save->missions.insert_or_assign("m5", copy);
    LogCapture log;
    kit.Build();
    EXPECT_TRUE(Logged(log, "Index collison between savedData [m;5] and " + first));
    EXPECT_EQ(kit.Slot(0).assignmentId(), first);
    EXPECT_EQ(kit.rooms.save->GetMissionData("m5"), nullptr);
}

TEST_F(MissionServiceTest, StartPricesRoundHalfToEven) {
    MissionAssignment& m = kit.Slot(0);
    // The products are 2.5, 7.5 and 5. The halves go to the even neighbours 2 and 8. These rows
    // check the rounding function itself; the service is asked only for the price without any
    // ability.
    const struct {
        int base;
        float multiplier;
        int expected;
    } rows[] = {{5, 0.5f, 2}, {5, 1.5f, 8}, {5, 1.0f, 5}};
    for (const auto& row : rows) {
        const float price = row.multiplier * static_cast<float>(row.base);
        EXPECT_EQ(Core::Util::NumberExtensions::RoundToInt(price), row.expected);
    }
    EXPECT_EQ(kit.service->GetMissionStartPrice(m).count(), 5) << "no ability: the base price";
}

TEST_F(MissionServiceTest, ABrokenGeneratorIsLoggedAfterThreeEmptyResults) {
    // With no entries left every attempt to generate a mission comes back empty.
    kit.generator->_missionGenerators.clear();
    LogCapture log;
    // Raising the slots from 2 to 4 leaves two to fill, one failure short of the message.
    kit.roomData._upgrades[0]._missionSlots = 4;
    kit.room->RefreshAvailableMissionSlots();
    EXPECT_FALSE(Logged(log, "New random mission is broken")) << "two empty results";
    // The two slots from before are still empty, so this fill tries three and reaches the limit.
    kit.roomData._upgrades[0]._missionSlots = 5;
    kit.room->RefreshAvailableMissionSlots();
    EXPECT_TRUE(Logged(log, "New random mission is broken. Could not find new mission")) << "three in one fill";
}

TEST_F(MissionServiceTest, MoreSlotsFillOnlyTheNewSlotAndALockedRoomDropsEveryRecord) {
    const std::string first = kit.Slot(0).assignmentId(), second = kit.Slot(1).assignmentId();
    // Copies level 0 so that the new level differs only in its slot count.
    kit.roomData._upgrades.push_back(kit.roomData._upgrades[0]);
    kit.roomData._upgrades[1]._missionSlots = 3;
    kit.room->setCurrentLevel(1);
    kit.room->RefreshAvailableMissionSlots();
    ASSERT_EQ(kit.service->currentMissions().size(), 3u);
    EXPECT_EQ(kit.Slot(0).assignmentId(), first);
    EXPECT_EQ(kit.Slot(1).assignmentId(), second);
    ASSERT_NE(kit.service->currentMissions()[2], nullptr);

    // This second room kit is never unlocked. It gets a copy of the records, and making the
    // provider is enough to clear them.
    RoomKit locked;
    locked.save->missions = kit.rooms.save->missions;
    auto room = locked.Make<Hideout::MissionRoom>(kit.roomData);
    HideoutMissionProvider provider(room, locked.save, kit.generator);
    EXPECT_TRUE(locked.save->missions.empty());
}

TEST_F(MissionServiceTest, RefreshesAtUtcMidnightOnceAndKeepsWorkingMissions) {
    // Without a stored time the service works one out from the clock: noon on 10 March gives
    // midnight on 11 March.
    kit.saveGame->timestamps().setNextMissionRefresh(std::nullopt);
    kit.service->TryUpdateNextMissionRefreshTime();
    EXPECT_EQ(kit.service->nextRefreshTime(), DateTime(2026, 3, 11, DateTimeKind::Utc));
    ASSERT_TRUE(kit.Start(kit.Slot(0)));
    const std::string running = kit.Slot(0).assignmentId(), idle = kit.Slot(1).assignmentId();

    // One millisecond before the refresh time nothing may happen; the time itself already counts.
    kit.clock.setUtcNow(DateTime(2026, 3, 10, 23, 59, 59, 999, DateTimeKind::Utc));
    EXPECT_FALSE(kit.service->TryRefreshMissions());
    kit.clock.setUtcNow(DateTime(2026, 3, 11, DateTimeKind::Utc));
    EXPECT_TRUE(kit.service->TryRefreshMissions()) << "exactly at the refresh time";
    EXPECT_FALSE(kit.service->TryRefreshMissions()) << "once";
    // Its 30 minutes ran out long before midnight, but it has not been claimed, so the refresh
    // must leave it and its rewards alone.
    EXPECT_EQ(kit.Slot(0).assignmentId(), running);
    EXPECT_NE(kit.Slot(1).assignmentId(), idle);
    EXPECT_FALSE(kit.assignments->IsRegistered(idle)) << "the replaced mission is deregistered";

    // The next time is worked out from now, not by adding a day to the stored one. Otherwise the
    // days missed would each bring a refresh of their own.
    kit.clock.setUtcNow(DateTime(2026, 3, 14, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(kit.service->TryRefreshMissions()) << "three days later: one refresh";
    EXPECT_EQ(kit.service->nextRefreshTime(), DateTime(2026, 3, 15, DateTimeKind::Utc));
    // A refresh late in the day does not push the next one back: it stays at the coming midnight,
    // one second away.
    kit.clock.setUtcNow(DateTime(2026, 3, 15, 23, 59, 59, DateTimeKind::Utc));
    EXPECT_TRUE(kit.service->TryRefreshMissions());
    EXPECT_EQ(kit.service->nextRefreshTime(), DateTime(2026, 3, 16, DateTimeKind::Utc)) << "one second later";

    const auto stored = kit.service->nextRefreshTime();
    kit.service->ForceRefreshMissions();
    EXPECT_EQ(kit.service->nextRefreshTime(), stored) << "the ad refresh keeps the stored time";
    EXPECT_EQ(kit.analytics->events.back(), "MissionRefresh 2 2");

    // Stored while the device clock ran days ahead: the coming midnight instead.
    kit.saveGame->timestamps().setNextMissionRefresh(DateTime(2026, 3, 20, DateTimeKind::Utc));
    // The stored 20 March lies beyond the coming midnight. The call corrects it without
    // refreshing, so the player waits a second and not days.
    EXPECT_FALSE(kit.service->TryRefreshMissions());
    EXPECT_EQ(kit.service->nextRefreshTime(), DateTime(2026, 3, 16, DateTimeKind::Utc));
}

TEST_F(MissionServiceTest, TheTutorialNeverReplacesAStartedMission) {
    ASSERT_TRUE(kit.Start(kit.Slot(0)));
    const std::string running = kit.Slot(0).assignmentId();
    // Slot 0 is occupied by a running mission, and forcing the tutorial must not cost the player
    // that mission.
    kit.service->ForceTutorialMission();
    EXPECT_EQ(kit.Slot(0).assignmentId(), running);
}

TEST_F(MissionServiceTest, PurchasedSlotsAreRefundedInOneEarn) {
    kit.roomData._slotPrice = {{&kit.price, 5}, {&kit.price, 10}};
    // The second row has more purchases than there are prices. The refund still carries one item
    // per purchased slot, all in a single call.
    const struct {
        int purchased;
        std::size_t earns;
        int left;
    } rows[] = {{2, 1, 0}, {3, 1, 0}};
    for (const auto& row : rows) {
        kit.earnLog->earned.clear();
        kit.rooms.save->purchased = row.purchased;
        // The refund happens while the provider and services are built, which also sets the saved
        // count back to zero.
        kit.Build();
        // Stops the test on a mismatch, because the next check reads the first entry.
        ASSERT_EQ(kit.earnLog->earned.size(), row.earns) << row.purchased;
        EXPECT_EQ(kit.earnLog->earned[0],
                  "MissionRoom_PurchasedMissionSlotsRefunded x" + std::to_string(row.purchased));
        EXPECT_EQ(kit.rooms.save->purchased, row.left);
    }
    // Without prices there is nothing to work a refund out from. The count stays in the save, so
    // the purchases are not lost.
    kit.roomData._slotPrice.clear();
    kit.rooms.save->purchased = 2;
    kit.earnLog->earned.clear();
    kit.Build();
    EXPECT_TRUE(kit.earnLog->earned.empty()) << "no prices: nothing credited";
    EXPECT_EQ(kit.rooms.save->purchased, 2) << "and the count kept";
}

} // namespace
} // namespace Vellgate::Tests::Missions
