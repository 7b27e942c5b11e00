// The research room's slots over an in-memory hideout record, a clock of
// the test's own, a journal wallet and the real assignment service: the
// level entry and time from the character's current stars and the room's
// level, the time left and the finish-now price, the start (paid, the
// character sent away, {stars, now} saved) and its refusals, and the
// start-up refresh of a running research with the claim badge.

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

namespace Vellgate::Tests {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Hideout::ResearchRoom;
using Hideout::Upgrades::ResearchAssignmentState;

class Researcher final : public StandInAssignee, public Hideout::IResearchAssignee {
public:
    explicit Researcher(std::string id) : StandInAssignee(std::move(id)) {}
    int stars() const override { return starCount; }
    int starCount = 2;
};

class ResearchRoomTest : public ::testing::Test {
protected:
    ResearchRoomTest() {
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
        // Entries of 1, 2 and 3 hours (costs 10, 20, 30); level 1 halves every time.
        for (int entry = 1; entry <= 3; ++entry)
            slot._levels.emplace_back(static_cast<float>(entry), entry + 2,
                                      std::vector<Economy::CurrencyItem>{{nullptr, 10 * entry}});
        slot._id = "Yellow";
        slot._requiredCharacter = "Ada";
        data = &kit.Data<Hideout::ResearchRoomData>({{}, {}});
        data->_upgrades[1]._researchTimeMultiplier = 0.5f;
        data->_assignments = {&slot};
        data->_claimResearchBreadcrumb = &badge;
        data->_workingKey = &working;
        data->_finishedKey = &finished;
    }

    std::unique_ptr<ResearchRoom> Make() {
        ResearchRoom::Services services = kit.ResearchServices();
        services.wallet = [this] { return wallet; };
        services.assignments = [this] { return assignments; };
        services.findCharacter = [this](std::string_view id) -> Hideout::IResearchAssignee* {
            return id == ada.assigneeId() ? &ada : nullptr;
        };
        auto room = std::make_unique<ResearchRoom>(kit.service, data, std::move(services));
        for (Hideout::ResearchAssignment* assignment : room->GetAssignments())
            assignments->Register<Hideout::IResearchAssignee>(assignment);
        return room;
    }
    // A saved research of the slot that started `ago` before the kit's now.
    void Started(TimeSpan ago, int level = 2) {
        kit.save->SetResearchAssignmentState("Yellow", ResearchAssignmentState(level, kit.now - ago, kit.now - ago));
    }
    const ResearchAssignmentState* Saved() const { return kit.save->GetResearchAssignmentState("Yellow"); }

    // The room updates on the central updater, which runs on the engine.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    RoomKit kit;
    Hideout::ResearchAssignmentData slot;
    Hideout::ResearchRoomData* data = nullptr;
    Core::Values::BreadcrumbOverride badge;
    Hideout::RoomEffectsStateKey working;
    Hideout::RoomEffectsStateKey finished;
    Journal journal;
    std::shared_ptr<JournalWallet> wallet = std::make_shared<JournalWallet>(journal);
    Researcher ada{"Ada"};
    std::shared_ptr<MemoryAssignmentsSave> links = std::make_shared<MemoryAssignmentsSave>();
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments =
        std::make_shared<Hideout::Assignments::AssignmentService>(links, std::vector<Hideout::IAssignee*>{&ada});
    std::vector<std::string> errors;
    Engine::Subscription logged;
};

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
        EXPECT_EQ(info.timeLeft(), row.total);
        EXPECT_EQ(info.maxStars(), row.maxStars);
        ASSERT_EQ(info.researchCost().size(), 1u);
        EXPECT_EQ(info.researchCost()[0].count(), row.cost);
        assignments->Deregister<Hideout::IResearchAssignee>(&room->GetResearchInfo()[0]->assignment());
    }
}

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
        kit.save->research.clear();
        const auto room = Make();
        if (row.ago) Started(*row.ago);
        const ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        EXPECT_EQ(info.isStarted(), row.ago.has_value());
        EXPECT_EQ(info.timeLeft(), row.left);
        EXPECT_EQ(info.costToFinishResearch().count(), row.price);
        kit.save->research.clear();
        assignments->Deregister<Hideout::IResearchAssignee>(&room->GetResearchInfo()[0]->assignment());
    }
}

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
        if (row.busy) links->SetAssigned("Ada", "Mission", 0);
        auto room = Make();
        ResearchRoom::AssignmentInfo& info = *room->GetResearchInfo().at(0);
        EXPECT_EQ(info.canStart(), !row.busy);
        EXPECT_EQ(info.TryStart(), row.started);
        EXPECT_EQ(info.isStarted(), row.started);
        EXPECT_EQ(room->researching(), row.started);
        EXPECT_EQ(assignments->IsAssigned(ada), row.started || row.busy);
        EXPECT_EQ(wallet->balance, row.started ? 0 : row.balance);
        if (row.started) {
            EXPECT_EQ(journal, (Journal{"can spend 20", "spend ResearchRoom 'StartResearch' 20"}));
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
        badge = Core::Values::BreadcrumbOverride();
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
        EXPECT_FALSE(badge.enabledOverride().has_value());
        room->DoUpdate(0.016f);
        EXPECT_EQ(badge.enabledOverride(), row.badge ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(room->researching(), !row.badge);
        kit.save->research.clear();
        assignments->Deregister<Hideout::IResearchAssignee>(&room->GetResearchInfo()[0]->assignment());
    }
    // A research that has no time (data the load check would refuse) is logged and left as saved.
    slot._levels = {Hideout::ResearchAssignmentLevel(0.0f, 3, {})};
    Started(TimeSpan::FromHours(1));
    errors.clear();
    const auto room = Make();
    EXPECT_EQ(Saved()->startTime(), kit.now - TimeSpan::FromHours(1));
    EXPECT_EQ(errors, (std::vector<std::string>{"The running research 'Yellow' has no research time; left as saved"}));
}

} // namespace
} // namespace Vellgate::Tests
