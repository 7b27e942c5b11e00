// The research room's slots over an in-memory hideout record, a clock of
// the test's own, a journal wallet and the real assignment service: the
// level entry and time from the character's current stars and the room's
// level, the time left and the finish-now price, the start (paid, the
// character sent away, {stars, now} saved) and its refusals, the start-up
// refresh of a running research with the claim badge, and the claim over
// rewards of the test's own (what is rolled, paid and celebrated, and that
// nothing changes when a claim cannot pay).

#include "hideout/ResearchRoom.h"

#include "AssignmentStandIns.h"
#include "JournalStandIns.h"
#include "RoomStandIns.h"
#include "core/logging/Log.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "hideout/IResearchAssignee.h"
#include "hideout/assignments/AssignmentService.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace Vellgate::Tests {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::ResearchRoom;
using Hideout::Upgrades::ResearchAssignmentState;

// It is both a plain assignee and a research assignee, so one object can be put in the service's
// crew and be found by the room. The star count is a public field so that a row can change it
// before its room is made. The default of 2 picks entry 1 of the fixture's slot: 2 hours for 20.
class Researcher final : public StandInAssignee, public Hideout::IResearchAssignee {
public:
    explicit Researcher(std::string id) : StandInAssignee(std::move(id)) {}
    int stars() const override { return starCount; }
    int starCount = 2;
};

// Reward kinds only compared by identity.
Economy::LootParameters* Kind(const char& tag) {
    // The pointer is only a label made from the address of a char. It must never be dereferenced,
    // since no LootParameters object lies behind it.
    return reinterpret_cast<Economy::LootParameters*>(const_cast<char*>(&tag));
}
// Three separate constants have three different addresses, which is all that keeps the kinds
// apart. The letters themselves are never read.
const char robotTag = 'r', blueprintsTag = 'b', keysTag = 'k';
Economy::LootParameters* const Robot = Kind(robotTag);
Economy::LootParameters* const Blueprints = Kind(blueprintsTag);
Economy::LootParameters* const Keys = Kind(keysTag);

// Compares pointers without following them, so a null or unknown kind just gives "?". Three of
// Keys becomes "3 keys", and the expected journal lines are spelled the same way.
std::string Named(const Hideout::ResearchReward& reward) {
    const char* name = reward.parameters() == Robot        ? "robot"
                       : reward.parameters() == Blueprints ? "blueprints"
                       : reward.parameters() == Keys       ? "keys"
                                                           : "?";
    return std::to_string(reward.amount()) + " " + name;
}

// Rolls what the test sets and journals every call.
class JournalRewards final : public Hideout::IResearchRewards {
public:
    // Keeps the journal's address, so the journal has to outlive this object. The fixture declares
    // it earlier for that reason.
    explicit JournalRewards(Journal& journal) : _journal(&journal) {}
    std::optional<Hideout::ResearchReward> RollRobot(const Hideout::IResearchAssignee& character,
                                                     int maxStars) override {
        // The star limit goes into the line because it shows which level entry a claim used: 5 can
        // only be entry 2 of the fixture's slot.
        _journal->push_back("roll robot " + character.assigneeId() + " " + std::to_string(maxStars));
        // An empty value means that no robot was rolled, which sends the claim to the alternative
        // reward.
        return robot;
    }
    int RollBonus(int min, int maxExclusive) override {
        _journal->push_back("roll bonus " + std::to_string(min) + ".." + std::to_string(maxExclusive));
        // The bounds are journaled but not applied. A row can therefore return 0, meaning no
        // bonus, although the bounds it was asked for are 1..4.
        return bonus;
    }
    void CheckPayout(const Hideout::ResearchReward& reward) override {
        _journal->push_back("check " + Named(reward));
        // The line is journaled before the throw, so a refused check still shows in the journal.
        // The default null matches none of the three kinds.
        if (reward.parameters() == refusedAtCheck) throw std::runtime_error("refused");
    }
    void Payout(const Hideout::ResearchReward& reward, std::string_view source) override {
        _journal->push_back("pay " + Named(reward) + " " + std::string(source));
        // Throws only after the "pay" line is written. A "pay" line therefore records an attempt,
        // not a reward that arrived.
        if (reward.parameters() == failingPayout) throw std::runtime_error("lost");
    }
    void Celebrate(const Hideout::ResearchReward& reward, const std::optional<Hideout::ResearchReward>& extra,
                   std::function<void()> dismissed) override {
        _journal->push_back("celebrate " + Named(reward) + (extra ? " + " + Named(*extra) : ""));
        // Dismisses at once, as if the player had closed the celebration. The test for an empty
        // function is needed because calling one throws.
        if (dismissed) dismissed();
    }
    std::optional<Hideout::ResearchReward> robot;
    int bonus = 0;
    Economy::LootParameters* refusedAtCheck = nullptr;
    Economy::LootParameters* failingPayout = nullptr;

private:
    Journal* _journal;
};

// One slot, "Yellow", is set up here and shared by the rooms a test makes in turn. The save, the
// links, the wallet and the assignment service also live across the rows of a loop, so each row
// has to reset what it depends on before it calls Make.
class ResearchRoomTest : public ::testing::Test {
protected:
    ResearchRoomTest() {
        // The handler writes to `errors`, so the subscription is kept in `logged`, which is
        // declared after it and is destroyed first.
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                // Lower levels are dropped because the tests compare the whole list or its size,
                // and an ordinary message would upset them.
                if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
        // Entries of 1, 2 and 3 hours (costs 10, 20, 30); level 1 halves every time.
        for (int entry = 1; entry <= 3; ++entry)
            slot._levels.emplace_back(static_cast<float>(entry), entry + 2,
                                      std::vector<Economy::CurrencyItem>{{nullptr, 10 * entry}});
        // Entry n falls back to n + 1 keys, so the number of keys paid also tells which entry was
        // used: 1, 2 or 3.
        for (std::size_t entry = 0; entry < slot._levels.size(); ++entry)
            slot._levels[entry]._alternativeReward = {Keys, static_cast<int>(entry) + 1};
        slot._bonusBlueprintType = Blueprints;
        slot._id = "Yellow";
        slot._requiredCharacter = "Ada";
        // Two empty price lists give two level records, 0 and 1. The lines below index both, so a
        // shorter list here would make them run past the end.
        data = &kit.Data<Hideout::ResearchRoomData>({{}, {}});
        data->_upgrades[1]._researchTimeMultiplier = 0.5f;
        // Only level 0 gets bonus bounds. The upper one is exclusive, so 1 and 4 allow 1 to 3
        // blueprints.
        data->_upgrades[0]._minBonusBlueprint = 1;
        data->_upgrades[0]._maxBonusBlueprint = 4;
        // The data holds the slot's address, not a copy. A test can thus change `slot` before Make
        // and the room sees the change.
        data->_assignments = {&slot};
        data->_claimResearchBreadcrumb = &badge;
        data->_workingKey = &working;
        data->_finishedKey = &finished;
    }

    std::unique_ptr<ResearchRoom> Make() {
        // Starts from the kit's save and clock and adds the rest as functions that read the
        // fixture's members when called. Swapping `rewards` for null therefore reaches the room
        // without rebuilding the services.
        ResearchRoom::Services services = kit.ResearchServices();
        services.wallet = [this] { return wallet; };
        services.assignments = [this] { return assignments; };
        services.rewards = [this] { return rewards; };
        services.findCharacter = [this](std::string_view id) -> Hideout::IResearchAssignee* {
            // Any id other than "Ada" finds no character.
            return id == ada.assigneeId() ? &ada : nullptr;
        };
        auto room = std::make_unique<ResearchRoom>(kit.service, data, std::move(services));
        // The service outlives the rooms, while the slots registered here belong to one room. The
        // loops therefore deregister their slot at the end of a row, before the room is destroyed.
        for (Hideout::ResearchAssignment* assignment : room->GetAssignments())
            assignments->Register<Hideout::IResearchAssignee>(assignment);
        return room;
    }
    // A saved research of the slot that started `ago` before the kit's now.
    void Started(TimeSpan ago, int level = 2) {
        // The third argument, which a real start sets to the end time, is only the start time
        // here. A research saved "just now" is still expected to have its full time left, so that
        // time must be worked out from the start and the slot's hours. The level is a star count,
        // not an entry index.
        kit.save->SetResearchAssignmentState("Yellow", ResearchAssignmentState(level, kit.now - ago, kit.now - ago));
    }
    // Null when nothing is saved. The pointer leads into the save's map and is dead once the
    // record is cleared.
    const ResearchAssignmentState* Saved() const { return kit.save->GetResearchAssignmentState("Yellow"); }

    // The room updates on the central updater, which runs on the engine.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    RoomKit kit;
    Hideout::ResearchAssignmentData slot;
    // Points to data that the kit owns and keeps for as long as it lives.
    Hideout::ResearchRoomData* data = nullptr;
    Core::Values::BreadcrumbOverride badge;
    Hideout::RoomEffectsStateKey working;
    Hideout::RoomEffectsStateKey finished;
    Journal journal;
    std::shared_ptr<JournalWallet> wallet = std::make_shared<JournalWallet>(journal);
    std::shared_ptr<JournalRewards> rewards = std::make_shared<JournalRewards>(journal);
    // Must stay above `assignments`, whose crew list is given her address.
    Researcher ada{"Ada"};
    std::shared_ptr<MemoryAssignmentsSave> links = std::make_shared<MemoryAssignmentsSave>();
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments =
        std::make_shared<Hideout::Assignments::AssignmentService>(links, std::vector<Hideout::IAssignee*>{&ada});
    std::vector<std::string> errors;
    Engine::Subscription logged;
};

// The rows step across both ends of the entry list. 0 and 1 stars both give entry 0, 2 gives entry
// 1, and 3 and 7 both give entry 2, so stars - 1 is held within 0..2. The last row shows that the
// room's level touches only the time: 2 hours x 0.5 = 1 hour, while the star limit stays 4 and the
// cost 20.
TEST_F(ResearchRoomTest, TheTimeAndPriceFollowTheCharactersCurrentStarsAndTheRoomsLevel) {
    struct Row {
        int stars;
        int roomLevel;
        TimeSpan total;
        int maxStars;
        int cost;
    };
    for (const Row& row : {Row{0, 0, TimeSpan::FromHours(1), 3, 10}, Row{1, 0, TimeSpan::FromHours(1), 3, 10},
                           Row{2, 0, TimeSpan::FromHours(2), 4, 20}, Row{3, 0, TimeSpan::FromHours(3), 5, 30},
                           Row{7, 0, TimeSpan::FromHours(3), 5, 30}, Row{2, 1, TimeSpan::FromHours(1), 4, 20}}) {
        SCOPED_TRACE(testing::Message() << row.stars << " stars, room level " << row.roomLevel);
        ada.starCount = row.stars;
        kit.save->rooms["ResearchRoom"].currentLevel = row.roomLevel;
        const auto room = Make();
        const ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        EXPECT_EQ(room->level(), row.roomLevel);
        EXPECT_EQ(info.totalTime(), row.total);
        // Nothing has been started, so the time left is the full time.
        EXPECT_EQ(info.timeLeft(), row.total);
        EXPECT_EQ(info.maxStars(), row.maxStars);
        ASSERT_EQ(info.researchCost().size(), 1u);
        EXPECT_EQ(info.researchCost()[0].count(), row.cost);
        assignments->Deregister<Hideout::IResearchAssignee>(&room->GetResearchInfo()[0]->assignment());
    }
}

// The price is the days left times 100, never below 10: 60 hours are 2.5 days and cost 250, while
// 30 minutes would come to about 2 and are raised to 10. Time left stops at zero, so a research
// that ended an hour ago does not go negative and still costs the minimum.
TEST_F(ResearchRoomTest, TimeLeftCountsFromTheSavedStartAndTheFinishPriceIsRoundedUpFromTheMinimum) {
    // 60 hours (2.5 days) of research at 100 a day, at least 10.
    slot._levels = {Hideout::ResearchAssignmentLevel(60.0f, 3, {})};
    struct Row {
        const char* name;
        std::optional<TimeSpan> ago;
        TimeSpan left;
        int price;
    };
    for (const Row& row :
         {Row{"not started", std::nullopt, TimeSpan::FromHours(60), 250},
          Row{"just started", TimeSpan::Zero, TimeSpan::FromHours(60), 250},
          Row{"30 minutes left", TimeSpan::FromMinutes(60 * 60 - 30), TimeSpan::FromMinutes(30), 10},
          Row{"1 ms left", TimeSpan::FromHours(60) - TimeSpan::FromMilliseconds(1), TimeSpan::FromMilliseconds(1), 10},
          Row{"ends now", TimeSpan::FromHours(60), TimeSpan::Zero, 10},
          Row{"ended an hour ago", TimeSpan::FromHours(61), TimeSpan::Zero, 10}}) {
        SCOPED_TRACE(row.name);
        // A record left from the last row would be found by the new room at start-up, so it goes
        // before Make.
        kit.save->research.clear();
        const auto room = Make();
        // Saved after the room is made, so that the start-up refresh does not move the start
        // first. It also shows that `info` reads the save live.
        if (row.ago) Started(*row.ago);
        const ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        EXPECT_EQ(info.isStarted(), row.ago.has_value());
        EXPECT_EQ(info.timeLeft(), row.left);
        EXPECT_EQ(info.costToFinishResearch().count(), row.price);
        kit.save->research.clear();
        assignments->Deregister<Hideout::IResearchAssignee>(&room->GetResearchInfo()[0]->assignment());
    }
}

// Each refused row fails for one reason only: money, the wallet itself, or a character who is
// already away. After a refusal the balance and the save must be as they were, and the character
// must be where she was.
TEST_F(ResearchRoomTest, AStartIsPaidThenSavedAndHoldsTheCharacterAndARefusalChangesNothing) {
    struct Row {
        const char* name;
        int balance;
        bool refuseSpend;
        bool busy;
        bool started;
    };
    for (const Row& row :
         {Row{"paid", 20, false, false, true}, Row{"one short", 19, false, false, false},
          Row{"spend refused", 20, true, false, false}, Row{"character busy", 20, false, true, false}}) {
        SCOPED_TRACE(row.name);
        journal.clear();
        kit.save->research.clear();
        links->links.clear();
        wallet->balance = row.balance;
        wallet->refuseSpend = row.refuseSpend;
        NamedAssignment elsewhere("Mission");
        assignments->Register<Hideout::IMissionAssignee>(&elsewhere);
        // Written straight to the stored links, before the room is made. The link is to a mission,
        // yet it blocks research too, because a character can be in one place only.
        if (row.busy) links->SetAssigned("Ada", "Mission", 0);
        auto room = Make();
        ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        // Money plays no part in canStart. The row that is one short may start by this test, and
        // only TryStart turns it down.
        EXPECT_EQ(info.canStart(), !row.busy);
        EXPECT_EQ(info.TryStart(), row.started);
        EXPECT_EQ(info.isStarted(), row.started);
        EXPECT_EQ(room->researching(), row.started);
        EXPECT_EQ(assignments->IsAssigned(ada), row.started || row.busy);
        EXPECT_EQ(wallet->balance, row.started ? 0 : row.balance);
        if (row.started) {
            // The wallet is asked first and charged second, in one payment of 20.
            EXPECT_EQ(journal, (Journal{"can spend 20", "spend ResearchRoom 'StartResearch' 20"}));
            // The saved level is the 2 stars, not entry index 1, and the end is 2 hours after now.
            EXPECT_EQ(*Saved(), ResearchAssignmentState(2, kit.now, kit.now + TimeSpan::FromHours(2)));
            // Held until claimed: the character cannot be let go, and a second start is refused.
            EXPECT_FALSE(assignments->TryUnassign<Hideout::IResearchAssignee>(ada));
            EXPECT_FALSE(info.canStart());
            EXPECT_FALSE(info.TryStart());
        } else {
            EXPECT_EQ(Saved(), nullptr);
        }
        kit.save->research.clear();
        assignments->Deregister<Hideout::IResearchAssignee>(&info.assignment());
        assignments->Deregister<Hideout::IMissionAssignee>(&elsewhere);
    }
}

// The research was saved at 1 star, but Ada now has 2, so the fraction done is taken of 2 hours.
// After 1 hour half is done and 1 hour is left. After 10 hours it is simply complete.
TEST_F(ResearchRoomTest, AtStartUpARunningResearchKeepsItsFractionAndOneThatEndedWhileClosedEndsNowWithItsBadge) {
    kit.UnlockHideout();
    struct Row {
        const char* name;
        TimeSpan ago;
        TimeSpan left;
        bool badge;
        const Hideout::RoomEffectsStateKey* state;
    };
    for (const Row& row : {Row{"half done", TimeSpan::FromHours(1), TimeSpan::FromHours(1), false, &working},
                           Row{"ended 8 hours ago", TimeSpan::FromHours(10), TimeSpan::Zero, true, &finished}}) {
        SCOPED_TRACE(row.name);
        // The data points at this one badge, so a value raised by an earlier row would carry over.
        badge = Core::Values::BreadcrumbOverride();
        // Saved before Make, unlike in the other tests, because the room has to find it at
        // start-up.
        Started(row.ago, 1);
        auto room = Make();
        kit.unlocks->Unlock(*room);
        const ResearchRoom::AssignmentInfo* active = room->GetActiveResearch();
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(room->researching());
        EXPECT_EQ(active->timeLeft(), row.left);
        // The start keeps the fraction done (a finished one now ends at start-up) and the current stars.
        EXPECT_EQ(Saved()->startTime(), kit.now - (TimeSpan::FromHours(2) - row.left));
        EXPECT_EQ(Saved()->level(), 2);
        EXPECT_EQ(room->GetCurrentState(), row.state);
        // At start-up the finished state is already shown while the room still counts as
        // researching. The badge waits for the first update.
        EXPECT_FALSE(badge.enabledOverride().has_value());
        // This update notices the end: it raises the badge and stops the room from counting as
        // researching. The half-done row must pass through it unchanged.
        room->DoUpdate(0.016f);
        EXPECT_EQ(badge.enabledOverride(), row.badge ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(room->researching(), !row.badge);
        kit.save->research.clear();
        assignments->Deregister<Hideout::IResearchAssignee>(&room->GetResearchInfo()[0]->assignment());
    }
    // A research that has no time (data the load check would refuse) is logged and left as saved.
    slot._levels = {Hideout::ResearchAssignmentLevel(0.0f, 3, {})};
    // With zero hours there is no total to take a fraction of, so the saved start must stay
    // exactly where it is.
    Started(TimeSpan::FromHours(1));
    errors.clear();
    const auto room = Make();
    EXPECT_EQ(Saved()->startTime(), kit.now - TimeSpan::FromHours(1));
    EXPECT_EQ(errors, (std::vector<std::string>{"The running research 'Yellow' has no research time; left as saved"}));
}

// The end itself counts as finished, while 1 ms earlier does not. Buying skips the wait but not
// the need for a saved research: without one nothing is charged, even though the wallet holds the
// full 10.
TEST_F(ResearchRoomTest, AClaimNeedsTheTimeUpUnlessTheFinishIsBoughtAndABoughtFinishNeedsAStartedResearch) {
    // Started with 2 stars: 2 hours; the finish costs the minimum of 10 (under a day left).
    struct Row {
        const char* name;
        std::optional<TimeSpan> ago;
        bool purchase;
        int balance;
        bool claimed;
        Journal spent;
    };
    const Journal none;
    const Journal finish{"spend ResearchRoom 'FinishResearch' 10"};
    for (const Row& row :
         {Row{"1 ms before the end", TimeSpan::FromHours(2) - TimeSpan::FromMilliseconds(1), false, 0, false, none},
          Row{"at the end", TimeSpan::FromHours(2), false, 0, true, none},
          Row{"long after the end", TimeSpan::FromDays(3), false, 0, true, none},
          Row{"not started", std::nullopt, false, 0, false, none},
          Row{"bought just after the start", TimeSpan::Zero, true, 10, true, finish},
          Row{"bought, one short", TimeSpan::Zero, true, 9, false, finish},
          Row{"bought without a started research", std::nullopt, true, 10, false, none}}) {
        SCOPED_TRACE(row.name);
        journal.clear();
        kit.save->research.clear();
        links->links.clear();
        wallet->balance = row.balance;
        auto room = Make();
        ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        if (row.ago) {
            Started(*row.ago);
            // Started writes only the research record. TryStart would also send the character
            // away, so the link is made by hand here for the claim to undo.
            ASSERT_TRUE(assignments->TryAssign<Hideout::IResearchAssignee>(ada, info.assignment(), -1));
        }
        // Filled beforehand on purpose. A claim that fails must empty it, so a caller cannot
        // mistake an old value for a reward.
        std::optional<Hideout::ResearchReward> reward = Hideout::ResearchReward{Robot, 9};
        const bool claimed = row.purchase ? info.TryToPurchaseFinish(reward) : info.TryFinish(reward, true);
        EXPECT_EQ(claimed, row.claimed);
        EXPECT_EQ(reward.has_value(), row.claimed) << "the reward only on success";
        EXPECT_EQ(info.isStarted(), row.ago && !row.claimed);
        EXPECT_EQ(assignments->IsAssigned(ada), row.ago && !row.claimed);
        Journal spent;
        // Rolls, checks and payouts share this journal, so only the lines about money are picked
        // out.
        for (const std::string& line : journal)
            if (line.starts_with("spend")) spent.push_back(line);
        EXPECT_EQ(spent, row.spent);
        EXPECT_EQ(wallet->balance, row.balance - (row.claimed && row.purchase ? 10 : 0));
        assignments->Deregister<Hideout::IResearchAssignee>(&info.assignment());
    }
}

// The saved stars decide the claim, not the present ones: 3 stars give entry 2, although Ada now
// has 1. When the alternative reward is of the same kind as the bonus, the two become one payment,
// 3 + 2 = 5 blueprints, and no separate bonus is reported.
TEST_F(ResearchRoomTest, AClaimPaysARobotOrTheAlternativeRewardWithTheBonusBlueprints) {
    // The research was saved at 3 stars (entry 2: 5 stars, alternative 3 keys), the character has 1 now.
    struct Row {
        const char* name;
        std::optional<Hideout::ResearchReward> robot;
        int bonus;
        Economy::LootParameters* alternative;
        Journal paid;
        std::string celebrated;
    };
    for (const Row& row : {
             Row{"a robot and 2 blueprints",
                 Hideout::ResearchReward{Robot, 1},
                 2,
                 Keys,
                 {"pay 1 robot ResearchRoom", "pay 2 blueprints ResearchRoom"},
                 "celebrate 1 robot + 2 blueprints"},
             Row{"a robot alone",
                 Hideout::ResearchReward{Robot, 1},
                 0,
                 Keys,
                 {"pay 1 robot ResearchRoom"},
                 "celebrate 1 robot"},
             Row{"no robot: the keys and the blueprints",
                 std::nullopt,
                 2,
                 Keys,
                 {"pay 3 keys ResearchRoom", "pay 2 blueprints ResearchRoom"},
                 "celebrate 3 keys + 2 blueprints"},
             Row{"no robot, no bonus: the keys alone",
                 std::nullopt,
                 0,
                 Keys,
                 {"pay 3 keys ResearchRoom"},
                 "celebrate 3 keys"},
             Row{"no robot: blueprints merged",
                 std::nullopt,
                 2,
                 Blueprints,
                 {"pay 5 blueprints ResearchRoom"},
                 "celebrate 5 blueprints"},
         }) {
        SCOPED_TRACE(row.name);
        journal.clear();
        kit.save->research.clear();
        links->links.clear();
        ada.starCount = 1;
        // Set again in each row because the slot outlives it. Only the kind changes, and the
        // amount stays 3.
        slot._levels[2]._alternativeReward._parameters = row.alternative;
        rewards->robot = row.robot;
        rewards->bonus = row.bonus;
        auto room = Make();
        ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        // A 3 star research takes 3 hours at level 0, so one begun a day ago is over.
        Started(TimeSpan::FromDays(1), 3);
        ASSERT_TRUE(assignments->TryAssign<Hideout::IResearchAssignee>(ada, info.assignment(), -1));
        std::vector<Hideout::ResearchAssignmentClaimedEventArgs> events;
        const Engine::Subscription listening =
            room->onAssignmentClaimed().Subscribe([&](const auto& e) { events.push_back(e); });
        int dismissed = 0;
        std::optional<Hideout::ResearchReward> reward;
        ASSERT_TRUE(info.TryFinish(reward, true, [&] { ++dismissed; }));
        EXPECT_EQ("pay " + Named(*reward) + " ResearchRoom", row.paid[0]) << "the main reward is reported";
        // Both rolls come before the checks and payouts, and the bonus is rolled whether or not
        // there was a robot.
        EXPECT_EQ(journal[0], "roll robot Ada 5");
        EXPECT_EQ(journal[1], "roll bonus 1..4") << "the room's level 0 bounds";
        Journal paid;
        for (const std::string& line : journal)
            if (line.starts_with("pay")) paid.push_back(line);
        EXPECT_EQ(paid, row.paid);
        // The celebration comes last, after the payouts.
        EXPECT_EQ(journal.back(), row.celebrated);
        EXPECT_EQ(dismissed, 1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].primaryLoot, reward->parameters());
        EXPECT_EQ(events[0].amount, reward->amount());
        // Two payments mean that the bonus was paid on its own. In the merged row it is already
        // part of the main amount, so the event must not count it again.
        EXPECT_EQ(events[0].bonusAmount, paid.size() == 2 ? row.bonus : 0);
        EXPECT_EQ(events[0].bonusLoot, paid.size() == 2 ? Blueprints : nullptr);
        EXPECT_EQ(Saved(), nullptr);
        EXPECT_FALSE(assignments->IsAssigned(ada)) << "the character is back";
        // The saved record is gone, so there is nothing left to claim.
        EXPECT_FALSE(info.TryFinish(reward, false)) << "no second claim";
        assignments->Deregister<Hideout::IResearchAssignee>(&info.assignment());
    }
}

// Rewards are checked before anything is spent, paid or cleared, so a throw at that point leaves
// the claim to be tried again. Once paying has begun there is no way back: a payout that throws is
// logged, the others go on, and the claim still counts.
TEST_F(ResearchRoomTest, AClaimThatCannotPayChangesNothingAndAPayoutThatFailsLetsTheRestBePaid) {
    struct Row {
        const char* name;
        bool noRewards;
        bool purchase;
        Economy::LootParameters* refusedAtCheck;
        bool throws;
    };
    for (const Row& row : {Row{"no rewards", true, false, nullptr, true},
                           Row{"the bonus refused at the check", false, false, Blueprints, true},
                           Row{"a bought finish refused at the check", false, true, Keys, true},
                           Row{"the keys lost while paid", false, false, nullptr, false}}) {
        SCOPED_TRACE(row.name);
        journal.clear();
        errors.clear();
        kit.save->research.clear();
        links->links.clear();
        wallet->balance = 10;
        // Without a robot the main reward is entry 1's 2 keys, and the bonus is 2 blueprints. Each
        // row can then make one of the two go wrong.
        rewards->robot.reset();
        rewards->bonus = 2;
        rewards->refusedAtCheck = row.refusedAtCheck;
        rewards->failingPayout = row.throws ? nullptr : Keys;
        // Keeps the object alive while the member is null, so that it can be put back for the next
        // row.
        std::shared_ptr<JournalRewards> kept = rewards;
        if (row.noRewards) rewards = nullptr;
        auto room = Make();
        ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        Started(TimeSpan::FromDays(1), 2);
        ASSERT_TRUE(assignments->TryAssign<Hideout::IResearchAssignee>(ada, info.assignment(), -1));
        std::optional<Hideout::ResearchReward> reward;
        if (row.throws) {
            EXPECT_ANY_THROW(row.purchase ? info.TryToPurchaseFinish(reward) : info.TryFinish(reward, true));
            EXPECT_FALSE(reward.has_value());
            EXPECT_NE(Saved(), nullptr) << "still pending";
            EXPECT_TRUE(assignments->IsAssigned(ada));
            EXPECT_EQ(wallet->balance, 10) << "nothing spent";
            // Roll and check lines may well be there. Only a payment or a charge would mean that
            // something had changed.
            for (const std::string& line : journal)
                EXPECT_FALSE(line.starts_with("pay") || line.starts_with("spend")) << line;
        } else {
            EXPECT_TRUE(info.TryFinish(reward, true));
            EXPECT_EQ(Saved(), nullptr);
            Journal paid;
            for (const std::string& line : journal)
                if (line.starts_with("pay")) paid.push_back(line);
            // The keys line is there because the attempt is journaled before it throws. The
            // blueprints line shows that the failure did not stop the rest.
            EXPECT_EQ(paid, (Journal{"pay 2 keys ResearchRoom", "pay 2 blueprints ResearchRoom"}));
            ASSERT_EQ(errors.size(), 1u);
            // Entry 1 comes from the 2 saved stars, and the amount is the 2 lost keys. Only a part
            // of the message is matched, so text around it may change.
            EXPECT_NE(errors[0].find("Research 'Yellow' (level entry 1) could not pay 2 of a reward: lost"),
                      std::string::npos)
                << errors[0];
        }
        rewards = kept;
        rewards->refusedAtCheck = nullptr;
        rewards->failingPayout = nullptr;
        assignments->Deregister<Hideout::IResearchAssignee>(&info.assignment());
    }
}

} // namespace
} // namespace Vellgate::Tests
