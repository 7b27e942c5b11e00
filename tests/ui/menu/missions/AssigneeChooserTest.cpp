// The mission assignee chooser: who is listed, in which order, which cell
// is selected first, what select, remove and back hand back, the colour
// bonus in the value, the new mark and the selection scale.

#include "MissionTeamFixture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "persistence/save/Inventory.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/missions/AssigneeSelectionCellNewStateController.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"

#include <optional>

namespace Vellgate::UI::Menu::Missions::Testing {
namespace {

// Opens up the two steps of a showing, so that the tests can run them directly and in their own
// order.
class Chooser final : public MissionAssigneeSelectionPopup {
public:
    using MissionAssigneeSelectionPopup::Hiding;
    using MissionAssigneeSelectionPopup::Showing;
};

class AssigneeChooserTest : public MissionTeamFixture {
protected:
    // Builds one cell with its parts as the template, then the popup with an empty grid and its
    // two buttons. Tests add their members afterwards and call Build before the first Show.
    AssigneeChooserTest() {
        Engine::SceneObject* cellObject = Object("CellTemplate");
        cellTemplate = cellObject->AddComponent<AssigneeSelectionCell>();
        cellTemplate->_button = Object("Button", cellObject->transform())->AddComponent<Engine::Button>();
        cellTemplate->_overlay = Object("Overlay", cellObject->transform());
        cellTemplate->_selectionImage = Object("Selection", cellObject->transform());
        cellTemplate->_dropShadow = Object("Shadow", cellObject->transform());
        cellTemplate->_newMark = Object("New", cellObject->transform());
        cellTemplate->_valueLabel = LabelUnder("Value", cellObject->transform());
        cellObject->AddComponent<AssigneeSelectionCellNewStateController>()->_cell = cellTemplate;
        // Switched off once its parts are in place, so the template does not stand in the scene as
        // a cell of its own.
        cellObject->SetActive(false);

        Engine::SceneObject* popupObject = Object("Chooser");
        chooser = popupObject->AddComponent<Chooser>();
        chooser->_playOpenAudio = false;
        chooser->_cellTemplate = cellTemplate;
        chooser->_cellGrid = Object("Grid", popupObject->transform())->transform();
        chooser->_selectButton = Object("Select", popupObject->transform())->AddComponent<Engine::Button>();
        chooser->_removeButton = Object("Remove", popupObject->transform())->AddComponent<Engine::Button>();
        chooser->_powerIcon = "Icons/Power";
    }

    // Hands the popup a new payload and runs Showing. It can be called again within a test, which
    // then opens the same popup a second time.
    void Show(const Hideout::ColorAffinity* slotColor, Hideout::IMissionAssignee* initial = nullptr,
              std::vector<Hideout::IMissionAssignee*> team = {}) {
        AssigneeSelectionPayload<Hideout::IMissionAssignee> payload;
        // The chooser is always opened for slot 0. Tests that need a busy member therefore assign
        // it to slot 1.
        payload.assignment = &kit.Slot(0);
        payload.slotColorAffinity = slotColor;
        // Keeps two outcomes apart: "none" means the callback ran with a null assignee, while an
        // empty optional means it never ran.
        payload.onSelected = [this](Hideout::IMissionAssignee* a) { picked = a ? a->assigneeId() : "none"; };
        payload.initiallySelected = initial;
        payload.currentAssignees = std::move(team);
        chooser->setPayload(std::move(payload));
        // Services and Load are for the first showing only, and the services come before Load. A
        // test that builds the kit again has to hand over the new services itself.
        if (!loaded) {
            chooser->SetServices(kit.assignments.get(), &kit.saveGame->inventory());
            chooser->Load();
            loaded = true;
        }
        chooser->Showing();
    }
    // Each listed cell as "id value" with "*" selected and "x" unavailable.
    std::vector<std::string> Listed() const {
        // Goes by listedCount and not by the size of cells(), so entries behind the listed ones
        // stay out of the result.
        std::vector<std::string> rows;
        for (int i = 0; i < chooser->listedCount(); ++i) {
            AssigneeSelectionCell* cell = chooser->cells()[static_cast<std::size_t>(i)];
            rows.push_back(cell->assignee()->assigneeId() + " " + cell->_valueLabel->text() +
                           (cell->selected().value() ? " *" : "") + (cell->isAvailable().value() ? "" : " x"));
        }
        return rows;
    }
    // Passes over cells without an assignee and gives null for an unknown id. The callers
    // dereference the result at once, so the id must belong to a listed member.
    AssigneeSelectionCell* CellOf(const std::string& id) const {
        for (AssigneeSelectionCell* cell : chooser->cells())
            if (cell->assignee() && cell->assignee()->assigneeId() == id) return cell;
        return nullptr;
    }
    bool Shown(Engine::Button* button) const { return button->sceneObject()->activeSelf(); }

    AssigneeSelectionCell* cellTemplate = nullptr;
    Chooser* chooser = nullptr;
    bool loaded = false;
    std::optional<std::string> picked;
};

TEST_F(AssigneeChooserTest, ListsTheFreeUnlockedCrewStrongestForTheSlotFirstKeepingEqualsInOrder) {
    Add("r16", 16, &red);
    Add("b14", 14, &blue);
    Add("y10", 10, &yellow);
    // The locked member and the busy one have the highest powers, 30 and 40, so either would come
    // first if it slipped into the list.
    Add("locked", 30, &yellow).unlocked = false;
    Member& busy = Add("busy", 40, &red);
    Add("y10b", 10, &yellow);
    Build();
    kit.assignments->Assign<Hideout::IMissionAssignee>(busy, kit.Slot(1), 0);

    Show(&yellow);
    // A yellow 10 counts 15 on a yellow slot: after the 16, before the blue 14.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"r16 16 *", "y10 15", "y10b 15", "b14 14"}));
    // With no initial choice the first listed cell is selected. It is not the slot's own assignee,
    // so the popup offers select and not remove.
    EXPECT_TRUE(Shown(chooser->_selectButton));
    EXPECT_FALSE(Shown(chooser->_removeButton));

    // Without a slot colour: raw power, equals in the service's order.
    Show(nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"r16 16 *", "b14 14", "y10 10", "y10b 10"}));
}

TEST_F(AssigneeChooserTest, TheSlotsOwnAssigneeIsSelectedWithRemoveAndTheTeamsOthersAreUnavailable) {
    Member& a = Add("a", 5, &red);
    Member& b = Add("b", 9, &blue);
    Add("c", 7, &red);
    Build();

    // The slot is held by a, and b belongs to the same team. Both stay listed, but only a can be
    // acted on, while b is shown as taken.
    Show(&red, &a, {&a, &b});
    // The bonus is half the power, rounded to even at a tie: c has 7 + 3.5, so 7 + 4 = 11, and a
    // has 5 + 2.5, so 5 + 2 = 7. The blue b gets no bonus on a red slot and keeps 9.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c 11", "b 9 x", "a 7 *"}));
    EXPECT_FALSE(Shown(chooser->_selectButton));
    EXPECT_TRUE(Shown(chooser->_removeButton));
    EXPECT_FALSE(CellOf("b")->_button->interactable());
    EXPECT_TRUE(CellOf("b")->_overlay->activeSelf());

    // Tapping another shows select; remove hands back none.
    CellOf("c")->OnPressed();
    EXPECT_TRUE(Shown(chooser->_selectButton));
    EXPECT_FALSE(Shown(chooser->_removeButton));
    // The handler is called directly although its button is hidden by now. It hands back null
    // whatever is selected, so c does not come out.
    chooser->OnRemoveClicked();
    EXPECT_EQ(picked, "none");
}

TEST_F(AssigneeChooserTest, SelectHandsBackTheTappedOneAndBackHandsBackNothing) {
    Add("a", 5, nullptr);
    Add("b", 9, nullptr);
    Build();

    Show(nullptr);
    // The stronger b is selected on opening, so only a tap can make the result "a".
    CellOf("a")->OnPressed();
    chooser->BackButtonClicked();
    // Going back must not run the callback at all; a call with null would mean that the slot is to
    // be emptied.
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(chooser->selectedAssignee(), nullptr);

    // Back has cleared the selection, so the second half opens the popup anew and taps again.
    Show(nullptr);
    CellOf("a")->OnPressed();
    chooser->OnSelectClicked();
    EXPECT_EQ(picked, "a");
}

TEST_F(AssigneeChooserTest, NobodyToListHidesBothButtons) {
    Member& only = Add("only", 5, nullptr);
    Build();
    // The only member now works in another slot, which leaves the list empty: there is nothing to
    // select and nothing to remove.
    kit.assignments->Assign<Hideout::IMissionAssignee>(only, kit.Slot(1), 0);

    Show(nullptr);
    EXPECT_EQ(chooser->listedCount(), 0);
    EXPECT_FALSE(Shown(chooser->_selectButton));
    EXPECT_FALSE(Shown(chooser->_removeButton));
}

TEST_F(AssigneeChooserTest, SelectingACellClearsItsNewMarkForGoodAndScalesItUp) {
    Add("a", 9, nullptr);
    Add("b", 5, nullptr);
    Build();
    // The mark goes on the weaker member because the first one is selected on opening, and
    // selecting is what clears a mark.
    kit.saveGame->inventory().SetIsNew("b", true);

    Show(nullptr);
    EXPECT_TRUE(CellOf("b")->newActive());
    EXPECT_FALSE(CellOf("a")->newActive());

    CellOf("b")->OnPressed();
    // Lets the scaling run its full length, so that the sizes compared below are final: b has
    // grown, and a, selected before, is back at 1.
    Advance(AssigneeSelectionCell::SelectDuration);
    EXPECT_FALSE(CellOf("b")->newActive());
    // The flag is cleared in the inventory and not just on the cell, which is why the next showing
    // does not bring the mark back.
    EXPECT_FALSE(kit.saveGame->inventory().IsNew("b"));
    EXPECT_FLOAT_EQ(CellOf("b")->transform()->localScale().x, AssigneeSelectionCell::SelectedScale);
    EXPECT_FLOAT_EQ(CellOf("a")->transform()->localScale().x, 1.0f);

    Show(nullptr);
    EXPECT_FALSE(CellOf("b")->newActive());
}

TEST_F(AssigneeChooserTest, ThePickAMemberKeyCompletesOnlyWhenTheChooserHidesWithASelection) {
    Onboarding::OnboardingSaveKey key;
    key.setName("MissionAssigneePopupOnboardingSelectAMember");
    chooser->_onboardingSaveKey = &key;
    // With no members there is no selection, so this hiding has to leave the key open.
    Build(); // nobody to pick

    Show(nullptr);
    chooser->BackButtonClicked();
    chooser->Hiding();
    EXPECT_FALSE(key.completed());

    Add("a", 5, nullptr);
    Build();
    // Show passes the services on its first call only, and Build has run again since, so they are
    // handed over here.
    chooser->SetServices(kit.assignments.get(), &kit.saveGame->inventory());
    Show(nullptr);
    chooser->OnSelectClicked();
    // The key is checked after Hiding, the step that completes it when a selection was made.
    chooser->Hiding();
    EXPECT_TRUE(key.completed());
}

// The look depends on two things at once: the start key is still open, and the selected member has
// the onboarding colour. The test takes away first the one, then the other.
TEST_F(AssigneeChooserTest, WhileTheStartOnboardingRunsAMemberOfItsColourGivesTheSelectButtonItsLook) {
    Onboarding::OnboardingSaveKey startKey;
    startKey.setName("OnboardingMissionDetailsStart");
    Core::ButtonColors normal, correct;
    chooser->_startMissionOnboardingSaveKey = &startKey;
    chooser->_onboardingColorAffinity = &yellow;
    chooser->_selectButtonDefaultColor = &normal;
    chooser->_selectButtonColorCorrectAffinity = &correct;
    chooser->_selectButtonEffect = Object("SelectLook")->AddComponent<Core::ButtonEffect>();
    Add("y", 9, &yellow);
    Add("b", 5, &blue);
    Build();

    Show(nullptr);
    // No tap is needed yet: y has the higher power, is selected on opening and matches the colour.
    EXPECT_EQ(chooser->_selectButtonEffect->colors(), &correct);
    CellOf("b")->OnPressed();
    EXPECT_EQ(chooser->_selectButtonEffect->colors(), &normal);
    startKey.setCompleted(true);
    // Selects the matching member again, so the closed key is the only reason left for the normal
    // look.
    CellOf("y")->OnPressed();
    EXPECT_EQ(chooser->_selectButtonEffect->colors(), &normal) << "no more once the start onboarding is done";
}

TEST(MissionAssigneeComparerTest, OrdersByPowerWithTheColourBonusOnAMatch) {
    Hideout::ColorAffinity yellow, blue;
    Member y10("y10", 10, &yellow), b14("b14", 14, &blue), r16("r16", 16, nullptr), y9("y9", 9, &yellow);
    MissionAssigneeSelectionPopup::Comparer comparer;
    // The bonus hangs on this field, so the comparer has to be given the slot's colour before it
    // is used.
    comparer.slotColorAffinity = &yellow;
    struct Row {
        const Hideout::IMissionAssignee* x;
        const Hideout::IMissionAssignee* y;
        int expected;
    };
    // A result of 1 means that x counts more. On yellow y10 is worth 15, above 14 but below 16. y9
    // is worth 13 and stays below 14; rounding 4.5 up to 5 would make that pair a tie. A null
    // compares as greater than a member, and two nulls are equal.
    for (const Row& row : {Row{&y10, &b14, 1}, Row{&y10, &r16, -1}, Row{&y9, &b14, -1}, Row{&y10, nullptr, -1},
                           Row{nullptr, &y10, 1}, Row{nullptr, nullptr, 0}, Row{&y10, &y10, 0}})
        EXPECT_EQ(comparer.Compare(row.x, row.y), row.expected)
            << (row.x ? row.x->assigneeId() : "none") << " vs " << (row.y ? row.y->assigneeId() : "none");
    // 9 × 0.5 = 4.5 rounds to the even 4.
    EXPECT_FLOAT_EQ(comparer.Value(y9), 13.0f);
    comparer.slotColorAffinity = nullptr;
    // The first pair again without a slot colour: 10 against 14 with no bonus, so the order turns
    // round.
    EXPECT_EQ(comparer.Compare(&y10, &b14), -1);
}

} // namespace
} // namespace Vellgate::UI::Menu::Missions::Testing
