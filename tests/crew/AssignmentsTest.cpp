// Crew characters on hideout assignments, through the assignment service
// with the characters' rule: who may join a mission alone or as a group,
// the links the save keeps (slot by slot, in insertion order), the
// start-up repair and release, the errors, and the runner reselected when
// the selected character is sent away.

#include "CrewServices.h"
#include "core/logging/Log.h"
#include "crew/CharacterAssigneeCriteria.h"
#include "crew/CharacterAssignmentReselection.h"
#include "engine/base/Errors.h"
#include "hideout/IVaultOpeningAssignee.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vellgate::Tests {
namespace {

using Hideout::IMissionAssignee;
using Hideout::Assignments::AssignmentService;
using Links = std::vector<std::string>;

// A mission that journals its callbacks; an unstarted one refuses the team
// the save links to it.
class Mission final : public Hideout::Assignments::IAssignmentOf<IMissionAssignee> {
public:
    // Keeps the journal's address, so the journal must outlive the mission.
    Mission(std::string id, Journal& journal, bool started = true)
        : _id(std::move(id)), _journal(&journal), _started(started) {}
    const std::string& assignmentId() const override { return _id; }
    // Writes the team's size and not its names, so a link that was dropped beforehand shows up as
    // a smaller number.
    bool Loaded(std::span<IMissionAssignee* const> assignees) override {
        _journal->push_back(_id + " loaded " + std::to_string(assignees.size()));
        return _started;
    }
    // Agrees to everyone, so a refusal seen in these tests comes from the service or from the
    // characters' rule.
    bool CanAssign(IMissionAssignee&) override { return true; }
    bool CanUnassign(IMissionAssignee&) override { return true; }
    void Assigned(IMissionAssignee& assignee) override { _journal->push_back(_id + " got " + assignee.assigneeId()); }
    void Unassigned(IMissionAssignee& assignee) override {
        _journal->push_back(_id + " lost " + assignee.assigneeId());
    }

private:
    std::string _id;
    Journal* _journal;
    bool _started;
};

// An assignee that is not a CharacterData. It serves to show what the characters' rule does with a
// foreign kind, alone and inside a group.
class Robot final : public StandInAssignee, public Hideout::IVaultOpeningAssignee {
public:
    Robot() : StandInAssignee("Robot") {}
    int hackingPowerProvided() const override { return 1; }
};

// The members are public because the row functions reach them through a reference to this class
// from inside a derived test class, where protected access would not compile.
class AssignmentsTest : public ::testing::Test {
public:
    // `unlocked` characters of Aria, Bo, Cy, Dee are unlocked, in that order.
    void Start(int unlocked) {
        const char* ids[] = {"CharAria", "CharBo", "CharCy", "CharDee"};
        // The locked characters are added too, so the service knows them and a refusal is due to
        // the lock and not to an unknown id. With 2, Aria and Bo are unlocked while Cy and Dee are
        // locked.
        for (int i = 0; i < 4; ++i)
            crew->Add(ids[i], "", i < unlocked);
        std::vector<Hideout::IAssignee*> assignees;
        for (Crew::CharacterData* character : crew->Service()->GetCharacters())
            assignees.push_back(character);
        service = std::make_shared<AssignmentService>(services->links, assignees);
        services->assignments = service;
        // The rule's constructor takes the service, so the service has to exist first and is given
        // the rule afterwards. Without this step the characters' rule would not be registered for
        // the tests below.
        service->RegisterAssigneeTypeCriteria<Crew::CharacterData>(
            std::make_shared<Crew::CharacterAssigneeCriteria>(*crew->Service(), *service));
        // These events go into the same journal as the missions' callbacks, which lets a test
        // check the order between them: "A got CharAria" comes before "assigned CharAria".
        assigned = service->onAssigned().Subscribe(
            [this](Hideout::IAssignee& a) { journal.push_back("assigned " + a.assigneeId()); });
        unassigned = service->onUnassigned().Subscribe(
            [this](Hideout::IAssignee& a) { journal.push_back("unassigned " + a.assigneeId()); });
    }
    // Returned as the mission kind, which matches the assignment type that Mission implements.
    IMissionAssignee& Character(const char* id) { return crew->Get(id); }
    std::vector<IMissionAssignee*> Characters(std::initializer_list<const char*> ids) {
        std::vector<IMissionAssignee*> found;
        for (const char* id : ids)
            found.push_back(&Character(id));
        return found;
    }
    // Reads the links in the order the store iterates them. The slot is appended by hand because
    // the text form holds just the two ids: slot 2 gives "assigneeId:CharAria, assignmentId:A @2".
    Links SavedLinks() const {
        Links links;
        services->links->IterateAssigned([&](const Hideout::SerializedAssigneeData& link) {
            links.push_back(link.ToString() + " @" + std::to_string(link.slotIndex));
        });
        return links;
    }

    // Made anew for each scenario: a character resolves its assignment
    // service once.
    std::unique_ptr<CrewServices> services = std::make_unique<CrewServices>();
    std::unique_ptr<CrewStandIn> crew = std::make_unique<CrewStandIn>();
    Journal journal;
    std::shared_ptr<AssignmentService> service;
    Engine::Subscription assigned, unassigned;
};

// Each row starts over: its unlocked characters, what was assigned before,
// then one call and what it leaves in the save and the journal.
TEST_F(AssignmentsTest, TheCharactersRuleKeepsOneFreeAndALinkIsMadeOnlyByACheckedAssign) {
    // One scenario. The expected journal covers the preparation as well as the call, since it is
    // not cleared between them.
    struct Row {
        const char* what;
        int unlocked;
        // Null where nothing needs preparing. It returns void because the ASSERT macros used
        // inside leave the function with a plain return; such a failure ends the preparation, not
        // the test.
        std::function<void(AssignmentsTest&, Mission& a)> before;
        std::function<bool(AssignmentsTest&, Mission& a, Mission& b)> call;
        bool result;
        Links links;
        Journal journal;
    };
    using T = AssignmentsTest;
    const std::vector<Row> rows = {
        {"one of two free characters",
         2,
         nullptr,
         [](T& t, Mission& a, Mission&) { return t.service->TryAssign(t.Character("CharAria"), a, 0); },
         true,
         {"assigneeId:CharAria, assignmentId:A @0"},
         {"A got CharAria", "assigned CharAria"}},
        {"both of two as a group",
         2,
         nullptr,
         [](T& t, Mission& a, Mission&) {
             // Two unlocked and two asked for would leave nobody free. The group is refused as a
             // whole, so there is no link and no journal entry, not even for the first character.
             return t.service->TryAssign<IMissionAssignee>(t.Characters({"CharAria", "CharBo"}), a, std::vector{0, 1});
         },
         false,
         {},
         {}},
        {"a locked character",
         2,
         nullptr,
         [](T& t, Mission& a, Mission&) { return t.service->TryAssign(t.Character("CharCy"), a, 0); },
         false,
         {},
         {}},
        {"a character on A, for B",
         3,
         [](T& t, Mission& a) { ASSERT_TRUE(t.service->TryAssign(t.Character("CharAria"), a, 0)); },
         [](T& t, Mission&, Mission& b) { return t.service->CanAssignTo(t.Character("CharAria"), b); },
         false,
         {"assigneeId:CharAria, assignmentId:A @0"},
         {"A got CharAria", "assigned CharAria"}},
        {"a character on A, for A",
         3,
         [](T& t, Mission& a) { ASSERT_TRUE(t.service->TryAssign(t.Character("CharAria"), a, 0)); },
         [](T& t, Mission& a, Mission&) { return t.service->CanAssignTo(t.Character("CharAria"), a); },
         false,
         {"assigneeId:CharAria, assignmentId:A @0"},
         {"A got CharAria", "assigned CharAria"}},
        {"a group of three, slot by slot",
         4,
         nullptr,
         [](T& t, Mission& a, Mission&) {
             // Characters and slots are paired by position: Aria gets 2, Bo 0 and Cy 1. Dee stays
             // free, which satisfies the rule. The saved links follow the order of the characters,
             // not that of the slots.
             return t.service->TryAssign<IMissionAssignee>(t.Characters({"CharAria", "CharBo", "CharCy"}), a,
                                                           std::vector{2, 0, 1});
         },
         true,
         {"assigneeId:CharAria, assignmentId:A @2", "assigneeId:CharBo, assignmentId:A @0",
          "assigneeId:CharCy, assignmentId:A @1"},
         {"A got CharAria", "assigned CharAria", "A got CharBo", "assigned CharBo", "A got CharCy", "assigned CharCy"}},
        {"a group of three with two slots",
         4,
         nullptr,
         [](T& t, Mission& a, Mission&) {
             // The same three characters are accepted in the row above, so here it is the missing
             // third slot that refuses them, before any of them is assigned.
             return t.service->TryAssign<IMissionAssignee>(t.Characters({"CharAria", "CharBo", "CharCy"}), a,
                                                           std::vector{0, 1});
         },
         false,
         {},
         {}},
        {"releasing from its mission",
         3,
         [](T& t, Mission& a) { ASSERT_TRUE(t.service->TryAssign(t.Character("CharAria"), a, 0)); },
         [](T& t, Mission&, Mission&) { return t.service->TryUnassign(t.Character("CharAria")); },
         true,
         {},
         {"A got CharAria", "assigned CharAria", "A lost CharAria", "unassigned CharAria"}},
        {"a link to an unregistered assignment, released",
         3,
         [](T& t, Mission&) { t.services->links->SetAssigned("CharAria", "Gone", 0); },
         [](T& t, Mission&, Mission&) { return t.service->TryUnassign(t.Character("CharAria")); },
         true,
         {},
         {"unassigned CharAria"}},
        {"deregistering a mission",
         4,
         [](T& t, Mission& a) {
             ASSERT_TRUE(
                 t.service->TryAssign<IMissionAssignee>(t.Characters({"CharBo", "CharCy"}), a, std::vector{0, 1}));
         },
         [](T& t, Mission& a, Mission&) {
             // Deregistering releases the team one character after the other, the mission being
             // told before the service's own event. The row's result is read from Bo afterwards,
             // as the function must return a bool.
             t.service->Deregister<IMissionAssignee>(&a);
             return !t.service->IsAssigned("CharBo");
         },
         true,
         {},
         {"A got CharBo", "assigned CharBo", "A got CharCy", "assigned CharCy", "A lost CharBo", "unassigned CharBo",
          "A lost CharCy", "unassigned CharCy"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        service.reset();
        crew = std::make_unique<CrewStandIn>();
        // Destroys the old services before the new ones are built. The assignment alone would
        // build the new set first, with both alive for a moment.
        services.reset();
        services = std::make_unique<CrewServices>();
        journal.clear();
        // Must follow the new crew and services, as it fills the one and puts the new assignment
        // service into the other.
        Start(row.unlocked);
        Mission a("A", journal), b("B", journal);
        service->Register(&a);
        service->Register(&b);
        // Drops whatever registering the missions wrote, so the rows list just the effects of
        // their own steps.
        journal.clear();
        if (row.before) row.before(*this, a);
        EXPECT_EQ(row.call(*this, a, b), row.result);
        EXPECT_EQ(SavedLinks(), row.links);
        EXPECT_EQ(journal, row.journal);
        // Ends both subscriptions before the next row replaces the service they were made on.
        assigned = {};
        unassigned = {};
    }
}

TEST_F(AssignmentsTest, StartUpReleasesTheTeamsOfUnstartedMissionsAndDropsLinksToWhatIsGoneSilently) {
    Start(4);
    std::vector<std::string> errors;
    // Collects messages of level Error and above. The check further down then proves both that the
    // duplicate is reported and that the dropped links are not reported as errors.
    Engine::Subscription logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    // The links are written straight into the store, as a save from an earlier session would hold
    // them, so no rule is asked and no event is raised. Each link is a different case: a running
    // mission, one that refuses its team, a mission id nobody registers, and a character id nobody
    // knows.
    services->links->SetAssigned("CharAria", "Started", 1);
    services->links->SetAssigned("CharBo", "Unstarted", 0);
    services->links->SetAssigned("CharCy", "Vanished", 0);
    services->links->SetAssigned("CharRetired", "Started", 2);
    // The twin has the id of the first mission but is another object, so the address checks below
    // can tell which of the two was kept.
    Mission started("Started", journal), unstarted("Unstarted", journal, false), twin("Started", journal);
    service->Register(&started);
    service->Register(&unstarted);
    service->Register(&twin);
    // Runs after the registrations, because a link counts as pointing to nothing when its mission
    // id is not registered, as with CharCy's link to "Vanished".
    service->ValidateAssignees();
    // "Started loaded 1" although two links name that mission: CharRetired is not among the
    // assignees and is not passed on. The twin loads nothing, as its registration was skipped.
    EXPECT_EQ(journal,
              (Journal{"Started loaded 1", "Unstarted loaded 1", "Unstarted lost CharBo", "unassigned CharBo"}))
        << "only the unstarted mission's release is announced";
    EXPECT_EQ(SavedLinks(), (Links{"assigneeId:CharAria, assignmentId:Started @1"}));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Duplicate assignment for id 'Started', skipping registration of Started"}));

    Hideout::Assignments::IAssignmentOf<IMissionAssignee>* current = nullptr;
    EXPECT_TRUE(service->TryGetAssignment(Character("CharAria"), current));
    // The first registration wins over the duplicate.
    EXPECT_EQ(current, &started);
    int slot = 0;
    EXPECT_TRUE(service->TryGetAssigneeSlotID(Character("CharAria"), slot));
    EXPECT_EQ(slot, 1);
    // The slot still holds 1 from the successful call, so the -1 checked next shows that a failed
    // lookup overwrites its output.
    EXPECT_FALSE(service->TryGetAssigneeSlotID(Character("CharBo"), slot));
    EXPECT_EQ(slot, -1);
    EXPECT_FALSE(crew->Get("CharAria").isAssignable());
    EXPECT_EQ(crew->Get("CharAria").currentAssignment(), &started);
}

TEST_F(AssignmentsTest, AssigneesAreFoundByIdAndKindAndTheCharactersRuleRefusesAnythingElse) {
    Start(2);
    // Compared as IAssignee pointers, because a base part of an object may have another address
    // than the object itself.
    EXPECT_EQ(&service->GetAssignee("CharBo"), static_cast<Hideout::IAssignee*>(&crew->Get("CharBo")));
    EXPECT_THROW((void)service->GetAssignee("Stranger"), Engine::ArgumentError);
    // Bo exists but opens no vaults. The wrong kind gives a different error from an unknown id,
    // and the Try form below answers false instead of throwing.
    EXPECT_THROW((void)service->GetAssignee<Hideout::IVaultOpeningAssignee>("CharBo"), Engine::InvalidCastError);
    Hideout::IVaultOpeningAssignee* hacker = nullptr;
    EXPECT_FALSE(service->TryGetAssignee("CharBo", hacker));
    std::vector<std::string> ids;
    // Two of the four are locked and are still listed: finding an assignee does not depend on
    // whether it may be assigned.
    for (IMissionAssignee* assignee : service->GetAssignees<IMissionAssignee>())
        ids.push_back(assignee->assigneeId());
    EXPECT_EQ(ids, (std::vector<std::string>{"CharAria", "CharBo", "CharCy", "CharDee"})) << "in the order given";

    // A second instance of the rule, called directly, so that the robot reaches it without the
    // service choosing a rule by type.
    Crew::CharacterAssigneeCriteria criteria(*crew->Service(), *service);
    Robot robot;
    // Written out instead of using EXPECT_THROW because the message is compared as well. An
    // exception of another type is not caught here and fails the test.
    try {
        (void)criteria.CanAssign(robot);
        ADD_FAILURE() << "a robot was checked";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(),
                     "Assignee was not of type CharacterData, but was still checked by CharacterAssigneeCriteria?");
    }
    // Only Aria counts in this group. Two characters are unlocked, so Bo stays free and the answer
    // is yes.
    std::vector<Hideout::IAssignee*> mixed = {&robot, &crew->Get("CharAria")};
    EXPECT_TRUE(criteria.CanAssign(std::span<Hideout::IAssignee* const>(mixed))) << "the robot is left out";
    EXPECT_THROW(AssignmentService(nullptr, {}), Engine::ArgumentNullError);
}

TEST_F(AssignmentsTest, AssigningTheSelectedRunnerSelectsTheLastFreeUnlockedCharacterOnce) {
    Start(3);
    // Made before the assignments, since it has to be there when they happen, and kept as a local
    // so that it lives until the end of the test.
    Crew::CharacterAssignmentReselection reselection(service, crew->Service());
    Journal selections;
    Engine::Subscription changed = crew->Service()->selectedCharacterChanged().Subscribe(
        [&](const Crew::ICharacterDataService& sender, const Crew::SelectedCharacterChangedEventArgs&) {
            // Reads the selection while the event is being raised, so the journal also proves that
            // the new character is already in place by then. The cast is needed because the event
            // passes a const sender and GetSelected is not const.
            selections.push_back(const_cast<Crew::ICharacterDataService&>(sender).GetSelected().id());
        });
    Mission a("A", journal);
    service->Register(&a);
    ASSERT_EQ(crew->Service()->GetSelected().id(), "CharAria");
    // Sending Bo away first shows that assigning somebody other than the runner leaves the
    // selection alone, and it takes him out of the choice below.
    ASSERT_TRUE(service->TryAssign(Character("CharBo"), a, 0));
    EXPECT_TRUE(selections.empty()) << "Bo is not the runner";
    // Of the three unlocked characters Aria and Bo are now on the mission, which leaves Cy.
    ASSERT_TRUE(service->TryAssign(Character("CharAria"), a, 1));
    EXPECT_EQ(selections, (Journal{"CharCy"})) << "one change, to the last free unlocked character (Dee is locked)";
    EXPECT_EQ(crew->Service()->GetSelected().id(), "CharCy");
}

} // namespace
} // namespace Vellgate::Tests
