// The team card: empty and matched looks, the ability icon behind the robot
// onboarding, taps of a started mission, the card's key, where a tap leads.

#include "ui/menu/missions/MissionTeamCard.h"

#include "MissionTeamFixture.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/missions/IMissionTeamPopups.h"

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

// Drives one team card over the real mission and assignment services, with popups that only write
// down what they were asked to show. A test adds crew members, calls Build, binds the card with
// Init and then checks its look or taps it. Members must be added before Build, which gives them
// the assignment service they need to know whether they are taken. A tap ends up as a line of text
// in the recorder, and the chooser's payload is kept so that a test can answer it.
class RecordingPopups final : public IMissionTeamPopups {
public:
    // Writes the current team and, if there is one, the preselected assignee. With a in the tapped
    // slot the line is "chooser a selected a"; with a in the other slot and the tapped one empty
    // it is "chooser a". The text is put together first, because the payload is moved away at the
    // end.
    void ShowAssigneeChooser(AssigneeSelectionPayload<Hideout::IMissionAssignee> payload) override {
        std::string text = "chooser";
        for (auto* a : payload.currentAssignees)
            text += " " + a->assigneeId();
        text += payload.initiallySelected ? " selected " + payload.initiallySelected->assigneeId() : "";
        shown.push_back(text);
        last = std::move(payload);
    }
    void ShowCrewBusy(CrewBusyPayload payload) override {
        // The header setup is written as its enum number, so reordering that enum changes the
        // expected text.
        shown.push_back("busy " + payload.titleIDKey + " " + payload.descriptionIDKey + " " +
                        std::to_string(static_cast<int>(payload.headerSetup)));
    }
    std::vector<std::string> shown;
    AssigneeSelectionPayload<Hideout::IMissionAssignee> last;
};

class MissionTeamCardTest : public MissionTeamFixture {
protected:
    MissionTeamCardTest() {
        Engine::SceneObject* o = Object("Card");
        card = o->AddComponent<MissionTeamCard>();
        card->_cardImage = o->AddComponent<Engine::Image>();
        card->_defaultColor = &grey;
        grey._value = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        tabDefault._value = Engine::Color(0.2f, 0.2f, 0.2f, 1.0f);
        card->_plusImage = Object("Plus", o->transform());
        card->_tokenImage = Object("Token", o->transform())->AddComponent<Engine::Image>();
        card->_filledContainer = Object("Filled", o->transform());
        card->_valueLabel = LabelUnder("Value", card->_filledContainer->transform());
        card->_abilityImage = Object("Ability", card->_filledContainer->transform())->AddComponent<Engine::Image>();
        card->_overlay = Object("Overlay", o->transform());
        card->_powerBorder = Object("Border", o->transform())->AddComponent<Engine::Image>();
        card->_dropShadow = Object("Shadow", o->transform());
        card->_bottomTab = Object("Tab", o->transform())->AddComponent<Engine::Image>();
        card->_bottomTabDefaultColor = &tabDefault;
        card->_bonusLabel = LabelUnder("Bonus", o->transform());
        // Two separate materials, because the tests tell the fonts apart by address.
        card->_bonusFontDefault = std::make_shared<Engine::Material>();
        card->_bonusFontStroked = std::make_shared<Engine::Material>();
        card->_powerIcon = "Icons/Power";
        yellowSlot.bonusAffinityColor = &yellow;
        blueSlot.bonusAffinityColor = &blue;
        // The assignment service does not exist before Build, so only the popups are set here and
        // Init sets both. The services are static; the fixture's destructor clears them for the
        // next test.
        MissionTeamCard::SetServices(nullptr, &popups);
    }

    // Puts the assignee into the mission's first slot and binds the card to it. The pending entry
    // is written before CalculateAssignment so that the result counts the assignee. A null
    // assignee leaves an earlier pending entry in place; it does not clear the slot.
    void Init(const Hideout::Missions::MissionSlotData& slot, Hideout::IMissionAssignee* assignee,
              bool abilityUnlocked = true) {
        Hideout::Missions::MissionAssignment& mission = kit.Slot(0);
        if (assignee) mission.pendingAssignees()[0] = assignee;
        MissionTeamCard::SetServices(kit.assignments.get(), &popups);
        card->Init(0, &slot, &mission, assignee, kit.service->CalculateAssignment(mission), abilityUnlocked);
    }
    static bool Active(Engine::SceneObject* o) { return o->activeSelf(); }
    static bool Active(Engine::Component* c) { return c->sceneObject()->activeSelf(); }

    MissionTeamCard* card = nullptr;
    Core::ColorAsset grey, tabDefault;
    Hideout::Missions::MissionSlotData yellowSlot, blueSlot;
    RecordingPopups popups;
};

TEST_F(MissionTeamCardTest, AnEmptyYellowSlotShowsTheYellowCardTokenAndPlus) {
    Build();
    Init(yellowSlot, nullptr);
    EXPECT_EQ(card->_cardImage->color(), yellow.affinityColor);
    EXPECT_EQ(card->_tokenImage->sprite(), "Icons/Yellow");
    EXPECT_TRUE(Active(card->_tokenImage));
    EXPECT_TRUE(Active(card->_plusImage));
    EXPECT_FALSE(Active(card->_filledContainer));
    EXPECT_FALSE(Active(card->_powerBorder));
    EXPECT_TRUE(Active(card->_dropShadow));
    EXPECT_EQ(card->_bottomTab->color(), tabDefault.value());

    // A slot without a colour on the same card: the yellow look of the first Init has to be
    // undone, not just left unset.
    Hideout::Missions::MissionSlotData plain;
    Init(plain, nullptr);
    EXPECT_EQ(card->_cardImage->color(), grey.value());
    EXPECT_FALSE(Active(card->_tokenImage));
}

TEST_F(MissionTeamCardTest, AMatchingAssigneeGlowsInTheColoursMissionGlowWithTheStrokedFont) {
    // The mission's first slot asks for red.
    Hideout::ColorAffinity& red = kit.redColor;
    // This is the kit's red, the one the mission's slot uses. The local name hides the fixture's
    // own red.
    red.affinityColor = Engine::Color(1.0f, 0.1f, 0.1f, 1.0f);
    red.missionGlowColor = Engine::Color(1.0f, 0.5f, 0.5f, 1.0f);
    // Both members have power 8, so the later 12 against 8 comes from the colour match alone.
    Member& r = Add("r", 8, &red);
    Member& b = Add("b", 8, &kit.blueColor);
    Build();
    const Hideout::Missions::MissionSlotData& slot = *kit.Slot(0).mission().slots()[0];

    Init(slot, &r);
    EXPECT_TRUE(card->colorMatch());
    EXPECT_TRUE(Active(card->_powerBorder));
    EXPECT_EQ(card->_powerBorder->color(), red.missionGlowColor);
    EXPECT_FALSE(Active(card->_dropShadow));
    EXPECT_EQ(card->_bottomTab->color(), red.affinityColor);
    EXPECT_EQ(&card->_bonusLabel->material(), card->_bonusFontStroked.get());
    EXPECT_FALSE(Active(card->_plusImage));
    // 8 plus its colour bonus of 4.
    EXPECT_EQ(card->_valueLabel->text(), "12");

    // Replaces r as the pending assignee on the same card, so every sign of the match must be
    // taken back.
    Init(slot, &b);
    EXPECT_FALSE(card->colorMatch());
    EXPECT_FALSE(Active(card->_powerBorder));
    EXPECT_TRUE(Active(card->_dropShadow));
    EXPECT_EQ(card->_bottomTab->color(), tabDefault.value());
    EXPECT_EQ(&card->_bonusLabel->material(), card->_bonusFontDefault.get());
    EXPECT_EQ(card->_valueLabel->text(), "8");
}

TEST_F(MissionTeamCardTest, TheAbilityIconWaitsForTheRobotOnboarding) {
    Member& a = Add("a", 5, nullptr);
    a.GiveFasterMissions(0.2f);
    Build();

    // The ability is the same in both calls and only the flag differs, so the hidden icon cannot
    // come from a missing ability.
    Init(blueSlot, &a, false);
    EXPECT_FALSE(Active(card->_abilityImage));
    Init(blueSlot, &a, true);
    EXPECT_TRUE(Active(card->_abilityImage));
    EXPECT_EQ(card->_abilityImage->sprite(), "Icons/Faster");
}

TEST_F(MissionTeamCardTest, ATapCompletesTheCardsKeyThenOpensTheChooserWithThePendingTeam) {
    Onboarding::OnboardingSaveKey key;
    key.setName("OnboardingMissionTeamCard");
    card->_onboardingSaveKey = &key;
    // The members live in a deque, so this reference stays valid when the next one is added.
    Member& a = Add("a", 5, nullptr);
    Add("b", 5, nullptr);
    Build();

    Init(yellowSlot, &a);
    card->OnButtonPressed();
    EXPECT_TRUE(key.completed());
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"chooser a selected a"}));
    EXPECT_EQ(popups.last.slotColorAffinity, &yellow);

    // The chooser's pick becomes the slot's pending assignee; none clears it.
    popups.last.onSelected(&members[1]);
    EXPECT_EQ(kit.Slot(0).pendingAssignees().at(0), &members[1]);
    // Choosing nobody must erase the entry. A null left under key 0 would still count as
    // contained.
    popups.last.onSelected(nullptr);
    EXPECT_FALSE(kit.Slot(0).pendingAssignees().contains(0));
}

TEST_F(MissionTeamCardTest, TapsOnAStartedMissionAreIgnored) {
    Member& a = Add("a", 5, nullptr);
    Member& b = Add("b", 5, nullptr);
    // c is still free, so the chooser would have somebody to offer. That nothing is shown is due
    // to the started mission.
    Add("c", 5, nullptr);
    Build();
    Hideout::Missions::MissionAssignment& mission = kit.Slot(0);
    mission.pendingAssignees()[0] = &a;
    mission.pendingAssignees()[1] = &b;
    ASSERT_TRUE(kit.service->TryStartMission(mission));

    Init(yellowSlot, &a);
    EXPECT_TRUE(Active(card->_overlay));
    card->OnButtonPressed();
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(MissionTeamCardTest, AnEmptySlotSkipsCharactersTheRuleRefusesToAFittingRobotElseCrewBusy) {
    Member& a = Add("a", 5, nullptr);
    Add("b", 5, nullptr);
    Robot& robot = AddRobot("robot", 3, nullptr);
    Build();
    // Registered after Build, which creates the service. The rule counts only the exact class
    // Member: a and b together would leave none free, whatever the robot does.
    kit.assignments->RegisterAssigneeTypeCriteria<Member>(std::make_shared<KeepOneFree>(members));
    kit.Slot(0).pendingAssignees()[1] = &a;

    // b would leave no character free: skipped; the robot can join.
    Init(yellowSlot, nullptr);
    card->OnButtonPressed();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"chooser a"}));

    // With the robot away too, nobody can join.
    kit.assignments->Assign<Hideout::IMissionAssignee>(robot, kit.Slot(1), 0);
    popups.shown.clear();
    card->OnButtonPressed();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"busy MissionCrewBusyHeader MissionCrewBusyDescription 2"}));
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
