// Why an assignee is away: the busy panel and the assignee level-up
// element over real mission and research assignments on a scripted clock.

#include "ui/presentation/assignees/AssigneeBusyPanel.h"

#include "AssigneeElementsFixture.h"
#include "crew/IAssigneeStats.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/IHideoutResearchSaveData.h"
#include "hideout/ResearchAssignment.h"
#include "hideout/ResearchAssignmentData.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/Countdown.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"

namespace Vellgate::UI::Presentation::Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// "Now" is whatever the test sets; local time is the zone's.
class ScriptedClock final : public Online::IDateTimeProvider {
public:
    // Noon UTC is 14:00 in the zone the fixture sets, so code that mixes up UTC and local time is
    // off by two hours and fails the end time checks.
    DateTime utc{2026, 3, 1, 12, 0, 0, DateTimeKind::Utc};
    DateTime utcNow() const override { return utc; }
};

// Keeps mission records in memory, so the mission assignments under test run their real code
// without a save file.
class MissionSave final : public Hideout::IHideoutMissionSaveData {
public:
    int purchasedMissionSlots() const override { return 0; }
    void setPurchasedMissionSlots(int) override {}
    const Engine::OrderedMap<std::string, Hideout::SerializedMissionData>& GetMissionData() const override {
        return records;
    }
    // Returns a pointer into the map, so changes made through it alter the stored record. An
    // unknown id gives null.
    Hideout::SerializedMissionData* GetMissionData(const std::string& id) override {
        auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    // A value replaces the record of that id or adds one, and an empty optional erases it.
    void SetMissionData(std::string_view id, std::optional<Hideout::SerializedMissionData> data) override {
        if (data) records.insert_or_assign(std::string(id), *data);
        else records.erase(std::string(id));
    }
    Engine::OrderedMap<std::string, Hideout::SerializedMissionData> records;
};

// Holds a single state and ignores the id it is asked for, which is enough because the fixture
// keeps one research at a time. An unset state reads as null.
class ResearchSave final : public Hideout::IHideoutResearchSaveData {
public:
    const Hideout::Upgrades::ResearchAssignmentState* GetResearchAssignmentState(std::string_view) const override {
        return state ? &*state : nullptr;
    }
    void SetResearchAssignmentState(std::string_view,
                                    std::optional<Hideout::Upgrades::ResearchAssignmentState> value) override {
        state = value;
    }
    std::optional<Hideout::Upgrades::ResearchAssignmentState> state;
};

// Its assignee kind is void and its class is neither the mission nor the research one, so the
// panel finds no look for it. It stands for an assignment that the screen does not recognise.
class OtherAssignment final : public Hideout::Assignments::IAssignment {
public:
    const std::string& assignmentId() const override { return _id; }
    const std::type_info& assigneeKind() const override { return typeid(void); }

private:
    std::string _id = "other";
};

// An assignee whose stats are fixed and whose assignment is the one thing tests change. At level 3
// of 10 it still has a next level, so the level-up element has something to show once the assignee
// is no longer away.
class Busy final : public Crew::IAssigneeStats {
public:
    const std::string& id() const override { return _id; }
    bool isUnlocked() const override { return true; }
    int level() const override { return 3; }
    bool hasNextLevel() const override { return true; }
    int maxLevel() const override { return 10; }
    int stars() const override { return 0; }
    int maxStars() const override { return 1; }
    bool canLevelUp() const override { return false; }
    Hideout::Assignments::IAssignment* currentAssignment() const override { return assignment; }
    const std::string& displayName() const override { return _id; }
    const Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    // Not owned: the test keeps the assignment alive for as long as the panel or element may read
    // it.
    Hideout::Assignments::IAssignment* assignment = nullptr;

private:
    std::string _id = "busy";
};

// Overrides the mode change to write down its arguments, so a test can check both which mode was
// asked for and how.
class RecordingStatusBar final : public Menu::StatusBarManager {
public:
    void SetStatusBarMode(Menu::StatusBarMode mode, bool instant, bool forceUpdate) override {
        modes.push_back({mode, instant, forceUpdate});
    }
    struct Call {
        Menu::StatusBarMode mode;
        bool instant, forceUpdate;
    };
    std::vector<Call> modes;
};

// Builds the panel by hand, with each of its parts as a real scene object, and serves its
// dependencies through ViewServices. Tests point busy at an assignment, call Show and then read
// the panel's parts directly.
class AssigneeBusyPanelTest : public AssigneeElementsFixture {
protected:
    AssigneeBusyPanelTest() {
        // A fixed offset makes the expected local times independent of the machine the tests run
        // on.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(TimeSpan::FromHours(2)));
        statusBar = Object("StatusBar")->AddComponent<RecordingStatusBar>();
        // Services are matched by the address of their type information. A type not listed here
        // throws, so a new dependency of the panel fails loudly with its name instead of arriving
        // as null.
        Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& r = Engine::TypeRegistry::Default();
            if (&type == &r.Get<Localization::IStrings>()) return NotOwned(&strings);
            // The clock is handed out as the shared pointer the tests also hold, so moving its
            // time reaches the panel at once. The other services belong to the fixture and go out
            // through NotOwned.
            if (&type == &r.Get<Online::IDateTimeProvider>()) return clock;
            if (&type == &r.Get<Core::IUISystem>()) return NotOwned<Core::IUISystem>(&ui);
            if (&type == &r.Get<Menu::StatusBarManager>()) return NotOwned<Menu::StatusBarManager>(statusBar);
            throw std::runtime_error("no test service " + type.fullName());
        });

        Engine::SceneObject* root = Object("BusyPanel");
        panel = root->AddComponent<AssigneeBusyPanel>();
        panel->_root = Object("Root", root->transform());
        panel->_occupationText = LabelUnder("Occupation", panel->_root->transform());
        panel->_backInText = LabelUnder("BackIn", panel->_root->transform());
        panel->_timerContainer = Object("TimerContainer", panel->_root->transform());
        panel->_timerText = LabelUnder("Timer", panel->_timerContainer->transform());
        // The countdown is put on the same object as the timer's label.
        panel->_timer = panel->_timerText->sceneObject()->AddComponent<Core::Countdown>();
        panel->_goToContainer = Object("GoTo", panel->_root->transform());
        panel->_goToText = LabelUnder("GoToText", panel->_goToContainer->transform());
        panel->_busyButton = Object("Button", panel->_root->transform())->AddComponent<Core::ButtonEffect>();
        panel->_normalButtonColor = &normalColors;
        panel->_claimButtonColor = &claimColors;

        researchData._id = "Research1";
    }
    // The service source captures this fixture and the time zone is global, so both must be reset
    // here or the next test would use a destroyed fixture or the wrong zone.
    ~AssigneeBusyPanelTest() override {
        Core::ViewServices::ResetForTests();
        Engine::TimeZone::Reset();
    }

    template <class T>
    static std::shared_ptr<T> NotOwned(T* p) {
        // The empty deleter lets an object owned elsewhere travel as a shared pointer without
        // being freed when the last copy goes away.
        return std::shared_ptr<T>(p, [](T*) {});
    }

    // A 30-minute mission started the given minutes ago (its id "g" and the minutes).
    std::shared_ptr<Hideout::Missions::MissionAssignment> MissionStarted(int minutesAgo) {
        Hideout::Missions::Mission mission(1, "g", minutesAgo, Economy::CurrencyItem(), 30, 1.0f, {}, {}, nullptr, 1,
                                           "t");
        auto assignment =
            std::make_shared<Hideout::Missions::MissionAssignment>(std::move(mission), 30.0f, missionSave, clock);
        // The save record must exist before its start time can be moved back on the next line. A
        // mission started 10 minutes ago gets 11:50, so its 30 minutes end at 12:20 UTC and 20 are
        // left.
        assignment->CreateSaveData(0);
        assignment->saveData()->timeStarted = clock->utc - TimeSpan::FromMinutes(minutesAgo);
        return assignment;
    }
    // A research ending the given minutes from now (negative: past).
    Hideout::ResearchAssignment& ResearchEnding(int minutesFromNow) {
        research = std::make_unique<Hideout::ResearchAssignment>(researchData, researchSave);
        research->setState(Hideout::Upgrades::ResearchAssignmentState(
            1, clock->utc - TimeSpan::FromHours(1), clock->utc + TimeSpan::FromMinutes(minutesFromNow)));
        return *research;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.RunFrame();
    }

    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    std::shared_ptr<MissionSave> missionSave = std::make_shared<MissionSave>();
    std::shared_ptr<ResearchSave> researchSave = std::make_shared<ResearchSave>();
    Hideout::ResearchAssignmentData researchData;
    // Declared after the data and the save it is built from, so it is destroyed before them.
    std::unique_ptr<Hideout::ResearchAssignment> research;
    OtherAssignment other;
    Busy busy;
    Core::ButtonColors normalColors, claimColors;
    RecordingStatusBar* statusBar = nullptr;
    AssigneeBusyPanel* panel = nullptr;
};

// Occupation, colours, go-to button and countdown by the assignment.
TEST_F(AssigneeBusyPanelTest, ShowsTheAssignmentsState) {
    auto done = MissionStarted(30);    // 0 s left, exactly on the boundary
    auto running = MissionStarted(10); // 20 min left
    struct Row {
        Hideout::Assignments::IAssignment* assignment;
        std::string occupation;
        bool claim;
        std::string goTo; // empty: no go-to button
        // The expected end of the countdown in local time; an empty value means that the timer
        // must be hidden.
        std::optional<DateTime> end;
        AssignmentType type;
    };
    // 14:00 in the test zone, so the running mission's countdown has to end at 14:20.
    const DateTime localNow = clock->utc.ToLocalTime();
    const Row rows[] = {
        {done.get(), "AssigneeMissionCompleted", true, "GoToMissions", std::nullopt, AssignmentType::Mission},
        {running.get(), "AssigneeOnMission", false, "", localNow + TimeSpan::FromMinutes(20), AssignmentType::Mission},
        {&ResearchEnding(0), "AssigneeResearchCompleted", true, "GoToResearch", std::nullopt, AssignmentType::Research},
    };
    // All rows go through the same panel, and the look changes from claim to normal and back to
    // claim. Each row therefore also checks that nothing of the previous one is left over.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.occupation);
        busy.assignment = row.assignment;
        panel->Show(busy);
        EXPECT_TRUE(panel->_root->activeSelf());
        EXPECT_EQ(panel->_backInText->text(), "AssigneeOnMissionBackIn");
        EXPECT_EQ(panel->_occupationText->text(), row.occupation);
        EXPECT_EQ(panel->_busyButton->colors(), row.claim ? &claimColors : &normalColors);
        EXPECT_EQ(panel->_goToContainer->activeSelf(), !row.goTo.empty());
        if (!row.goTo.empty()) EXPECT_EQ(panel->_goToText->text(), row.goTo);
        EXPECT_EQ(panel->_timerContainer->activeSelf(), row.end.has_value());
        if (row.end) EXPECT_EQ(panel->_timer->end(), *row.end);
        EXPECT_EQ(panel->assignmentType(), row.type);
    }
    // The journal collects logged errors, so an empty one shows that all three assignments were
    // recognised.
    EXPECT_TRUE(journal.empty());
}

// The countdown runs on the trusted clock: a research finishing refreshes
// the panel to its completed look; the device clock does not matter.
TEST_F(AssigneeBusyPanelTest, AResearchCountsDownToCompleted) {
    busy.assignment = &ResearchEnding(2);
    panel->Show(busy);
    EXPECT_EQ(panel->_occupationText->text(), "AssigneeResearching");
    // The end is 12:02 UTC, which the countdown must hold as 14:02 local time.
    EXPECT_EQ(panel->_timer->end(), (clock->utc + TimeSpan::FromMinutes(2)).ToLocalTime());
    // Frames pass here while the scripted clock stands still, so the countdown must not move on.
    // Frame time alone may not finish a research.
    Frames(3);
    EXPECT_EQ(panel->_occupationText->text(), "AssigneeResearching");

    // Three minutes put the clock one minute past the end. Show is not called again, so the new
    // look can only come from the countdown noticing this during the frames that follow.
    clock->utc = clock->utc + TimeSpan::FromMinutes(3);
    Frames(90);
    EXPECT_EQ(panel->_occupationText->text(), "AssigneeResearchCompleted");
    EXPECT_EQ(panel->_busyButton->colors(), &claimColors);
    EXPECT_FALSE(panel->_timerContainer->activeSelf());
}

// Every show starts over: after a mission, an unrecognised assignment
// leaves the button only the status bar's mode.
TEST_F(AssigneeBusyPanelTest, AnUnrecognisedAssignmentResetsTheButton) {
    // Started 40 minutes ago, this 30-minute mission is ten minutes past its end, so the panel
    // first takes the claim look with its go-to button.
    auto done = MissionStarted(40);
    busy.assignment = done.get();
    panel->Show(busy);
    // Makes sure there is a mission state to reset; without it the checks for None below could
    // pass on a panel that had never been set.
    ASSERT_EQ(panel->assignmentType(), AssignmentType::Mission);

    busy.assignment = &other;
    panel->Show(busy);
    EXPECT_EQ(panel->assignmentType(), AssignmentType::None);
    EXPECT_EQ(panel->_occupationText->text(), "");
    EXPECT_FALSE(panel->_timerContainer->activeSelf());
    EXPECT_FALSE(panel->_goToContainer->activeSelf());
    // A missing assignment is a different case from an unrecognised one and logs its own error, so
    // the journal below has two entries in the order of the two calls.
    busy.assignment = nullptr;
    panel->Show(busy);
    // Pressed after the reset, the button must not use the go-to action of the earlier mission. An
    // attempt to open that screen would log a further error and break the exact journal
    // comparison.
    panel->OnButtonPressed();
    EXPECT_EQ(journal,
              (Journal{"error [AssigneeBusyPanel] The current assignment of the assignee is not valid for displaying",
                       "error [AssigneeBusyPanel] Assignee is not currently assigned. Can't display time remaining"}));
    // An ASSERT, because the lines below index the first entry and the test must stop if there is
    // none.
    ASSERT_EQ(statusBar->modes.size(), 1u);
    EXPECT_EQ(statusBar->modes[0].mode, Menu::StatusBarMode::HideoutRoom);
    EXPECT_FALSE(statusBar->modes[0].instant);
    EXPECT_TRUE(statusBar->modes[0].forceUpdate);
}

// Builds the level-up element on top of the busy panel's fixture to reuse its clock, services and
// assignments. The panel made by the base is left alone here.
class LevelUpElementAssigneeTest : public AssigneeBusyPanelTest {
protected:
    LevelUpElementAssigneeTest() {
        Engine::SceneObject* root = Object("AssigneeLevelUp");
        element = root->AddComponent<LevelUpElementAssignee>();
        element->_levelUpContainer = Object("LevelUp", root->transform());
        element->_fullyUpgradedContainer = Object("Full", root->transform());
        element->_awayStateContainer = Object("Away", root->transform());
        element->_awayHeaderLabel = LabelUnder("Header", element->_awayStateContainer->transform());
        element->_awayButton =
            Object("AwayButton", element->_awayStateContainer->transform())->AddComponent<Core::ButtonEffect>();
        element->_awayButtonLabel = LabelUnder("AwayLabel", element->_awayButton->transform());
        // The countdown sits on the away button's own label object, so the text to check out and
        // the time left share one label.
        element->_awayCountdown = element->_awayButtonLabel->sceneObject()->AddComponent<Core::Countdown>();
        element->_awayWatchContainer = Object("Watch", element->_awayStateContainer->transform());
        element->_awayButtonInProgressColors = &normalColors;
        element->_awayButtonClaimColors = &claimColors;
        // Init runs here for every test, which makes the call in InitOnlyOnce the second one.
        element->Init(strings, ui, wallet, nullptr, nullptr);
    }
    LevelUpElementAssignee* element = nullptr;
};

TEST_F(LevelUpElementAssigneeTest, InitOnlyOnce) {
    // Written out as try and catch so that the message can be checked as well as the type. FAIL
    // returns from the test when nothing is thrown, and a different exception type is not caught
    // here and fails the test too.
    try {
        element->Init(strings, ui, wallet, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Init should only be called once");
    }
}

// One element goes through the three looks in turn: claimable, in progress and not away. Each
// Setup must therefore undo what the previous one showed.
TEST_F(LevelUpElementAssigneeTest, AwayLooksAndTheirButtons) {
    auto done = MissionStarted(30);
    busy.assignment = done.get();
    element->Setup(&busy);
    EXPECT_TRUE(element->_awayStateContainer->activeSelf());
    EXPECT_FALSE(element->_levelUpContainer->activeSelf());
    EXPECT_EQ(element->_awayHeaderLabel->text(), "AssigneeMissionCompleted");
    EXPECT_EQ(element->_awayButtonLabel->text(), "AssigneeCheckOut");
    EXPECT_EQ(element->_awayButton->colors(), &claimColors);
    EXPECT_FALSE(element->_awayWatchContainer->activeSelf());
    element->OnAwayButtonTapped(); // the mission screen; none is made here
    // The whole journal is compared, so this also shows that Setup logged nothing before the tap.
    // The error names the mission screen, which proves that the tap took the route for missions.
    EXPECT_EQ(journal, (Journal{"error [AssigneeAssignmentNavigation] No screen for mission"}));

    auto running = MissionStarted(10);
    busy.assignment = running.get();
    element->Setup(&busy);
    EXPECT_EQ(element->_awayHeaderLabel->text(), "AssigneeOnMission");
    EXPECT_EQ(element->_awayButton->colors(), &normalColors);
    EXPECT_TRUE(element->_awayWatchContainer->activeSelf());
    // The mission began 10 of its 30 minutes ago, so the countdown ends 20 minutes from now, at
    // 14:20 local time.
    EXPECT_EQ(element->_awayCountdown->end(), clock->utc.ToLocalTime() + TimeSpan::FromMinutes(20));

    // Without an assignment the away part must give way to the level-up part, and the go-to action
    // of the running mission must be gone as well.
    busy.assignment = nullptr;
    element->Setup(&busy);
    EXPECT_FALSE(element->_awayStateContainer->activeSelf());
    EXPECT_TRUE(element->_levelUpContainer->activeSelf());
    EXPECT_FALSE(element->hasGoToAssignmentAction());
}

TEST_F(LevelUpElementAssigneeTest, AResearchEndingWhileShownSwitchesToTheClaimLook) {
    busy.assignment = &ResearchEnding(1);
    element->Setup(&busy);
    EXPECT_EQ(element->_awayHeaderLabel->text(), "AssigneeResearching");
    // Two minutes put the clock past the one-minute research. Setup is not repeated, so the
    // element has to switch by itself while frames run.
    clock->utc = clock->utc + TimeSpan::FromMinutes(2);
    Frames(90);
    EXPECT_EQ(element->_awayHeaderLabel->text(), "AssigneeResearchCompleted");
    EXPECT_EQ(element->_awayButtonLabel->text(), "AssigneeCheckOut");
}

} // namespace
} // namespace Vellgate::UI::Presentation::Testing
