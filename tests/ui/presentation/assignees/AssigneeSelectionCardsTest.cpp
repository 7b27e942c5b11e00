// The selection cards and their panel: runner memory, presses, the sort
// orders, the star row.

#include "AssigneeElementsFixture.h"
#include "crew/IAssigneeStats.h"
#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "hideout/assignments/IAssignment.h"
#include "ui/core/IUISound.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanelSorting.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

namespace Vellgate::UI::Presentation::Testing {
namespace {

// Builds card panels from assignees whose state the tests set freely, then checks selection,
// sorting and status icons through the cards the panel creates. A panel gets its cards from
// GenerateAssignees, so that call comes before selecting, pressing or refreshing. Selections reach
// the tests through the panel's signal, which the fixture records as a list of ids, while sounds
// are counted separately. The displayed order is read from the scene's child order. The star row
// has its own small fixture at the end.
class Mission final : public Hideout::Assignments::IAssignment {
public:
    const std::string& assignmentId() const override { return _id; }
    // void stands for no particular kind of assignee; the tests here only need an assignment that
    // is not null.
    const std::type_info& assigneeKind() const override { return typeid(void); }

private:
    std::string _id = "mission";
};

// An assignee whose values the test sets.
class Assignee final : public Crew::IAssigneeStats {
public:
    explicit Assignee(std::string id) : _id(std::move(id)) {}
    const std::string& id() const override { return _id; }
    bool isUnlocked() const override { return unlocked; }
    int level() const override { return levelValue; }
    // Follows from the two level fields, so a test that sets the level to the maximum also removes
    // the next level.
    bool hasNextLevel() const override { return levelValue < maxLevelValue; }
    int maxLevel() const override { return maxLevelValue; }
    int stars() const override { return starsValue; }
    int maxStars() const override { return maxStarsValue; }
    bool canLevelUp() const override { return canLevelUpValue; }
    Hideout::Assignments::IAssignment* currentAssignment() const override { return assignment; }
    const std::string& displayName() const override { return _id; }
    const Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }

    // The defaults describe an unlocked, idle level 1 assignee that cannot level up. Each test
    // changes only the values it is about, and may do so after the cards exist.
    bool unlocked = true;
    int levelValue = 1, maxLevelValue = 50, starsValue = 0, maxStarsValue = 5;
    bool canLevelUpValue = false;
    // Not owned. A null pointer means idle, and a pointer to the fixture's mission means busy.
    Hideout::Assignments::IAssignment* assignment = nullptr;

private:
    std::string _id;
};

// Counts plays in an int that lives outside the sound, because the panel takes ownership of the
// sound itself and the test keeps only the counter.
class CountingSound final : public Core::IUISound {
public:
    explicit CountingSound(int& plays) : _plays(&plays) {}
    void Play() override { ++*_plays; }

private:
    int* _plays;
};

// Holds the card template and the records that the tests compare: the number of sounds played and
// the ids selected, in order.
class AssigneeSelectionCardsTest : public AssigneeElementsFixture {
protected:
    AssigneeSelectionCardsTest() {
        // The template is a root object of its own, not a child of the panel. The panel's child
        // count is therefore the number of generated cards.
        Engine::SceneObject* templateObject = Object("CardTemplate");
        cardTemplate = templateObject->AddComponent<AssigneeSelectionCard>();
        cardTemplate->_selectedFrame = Object("Selected", templateObject->transform());
        cardTemplate->_dropShadow = Object("Shadow", templateObject->transform());
        cardTemplate->_awayIcon = Object("Away", templateObject->transform());
        cardTemplate->_lockedIcon = Object("Locked", templateObject->transform());
        cardTemplate->_levelUpIcon = Object("LevelUp", templateObject->transform());
        templateObject->SetActive(false);
    }

    // Creates a panel that uses the shared template and reports into plays and selectedIds.
    // Without a sorting argument the panel's sorting stays null, which suits the tests that do not
    // look at order.
    AssigneeSelectionCardsPanel* Panel(AssigneeSelectionCardsPanelSorting* sorting = nullptr) {
        auto* panel = Object("Panel")->AddComponent<AssigneeSelectionCardsPanel>();
        panel->_cardTemplate = cardTemplate;
        panel->_sorting = sorting;
        panel->SetSelectAudioInstanceForTests(std::make_unique<CountingSound>(plays));
        // The subscription is stored in the fixture so that the handler stays connected after this
        // method returns.
        selections.push_back(panel->assigneeSelected().Subscribe(
            [this](Crew::IAssigneeStats& selected) { selectedIds.push_back(selected.id()); }));
        return panel;
    }
    // Lists the ids in the order of the panel's children, which is the order on screen, and not by
    // sortedAssignees. The card map is keyed by id and says nothing about position, so each child
    // is looked up in it by its transform.
    static std::vector<std::string> Order(const AssigneeSelectionCardsPanel& panel) {
        std::vector<std::string> ids;
        Engine::Transform* parent = panel.transform();
        for (int i = 0; i < parent->childCount(); ++i)
            for (const auto& [id, card] : panel.selectionCards())
                if (card->transform() == parent->GetChild(i)) ids.push_back(id);
        return ids;
    }
    // Needs an assignee that has a card in this panel: GetCardForAssignee gives null for a
    // stranger, and the result is dereferenced here.
    static bool Selected(AssigneeSelectionCardsPanel& panel, Crew::IAssigneeStats& assignee) {
        return panel.GetCardForAssignee(assignee)->selected().value();
    }

    AssigneeSelectionCard* cardTemplate = nullptr;
    int plays = 0;
    std::vector<std::string> selectedIds;
    // Declared after selectedIds and therefore destroyed before it, so the handlers are gone
    // before the list they write to.
    std::vector<Engine::Subscription> selections;
    Mission mission;
};

TEST_F(AssigneeSelectionCardsTest, ASecondGenerateCreatesNoCard) {
    Assignee a("a"), b("b");
    Crew::IAssigneeStats* both[] = {&a, &b};
    AssigneeSelectionCardsPanel* panel = Panel();
    panel->GenerateAssignees(both);
    // The same assignees a second time: cards, children and the sorted list must all stay at two,
    // not grow to four.
    panel->GenerateAssignees(both);
    EXPECT_EQ(panel->selectionCards().size(), 2u);
    EXPECT_EQ(panel->transform()->childCount(), 2);
    EXPECT_EQ(panel->sortedAssignees().size(), 2u);
    EXPECT_EQ(panel->GetCardForAssignee(a)->assignee(), &a);
    // A stranger never passed to GenerateAssignees has no card, and selecting it must not raise
    // the signal either.
    Assignee stranger("x");
    EXPECT_EQ(panel->GetCardForAssignee(stranger), nullptr);
    panel->SetSelectedAssignee(stranger, true); // no card: nothing happens
    EXPECT_TRUE(selectedIds.empty());
}

// Busy after idle remembers the idle one; a third idle one deselects the
// runner's card once more and forgets it; selecting the runner keeps it.
TEST_F(AssigneeSelectionCardsTest, RunnerMemory) {
    // Three of the four are idle by assignment. The locked one differs from other only in its
    // unlocked flag, which matters for the runner below.
    Assignee idle("idle"), busy("busy"), other("other"), locked("locked");
    busy.assignment = &mission;
    locked.unlocked = false;
    Crew::IAssigneeStats* all[] = {&idle, &busy, &other, &locked};
    AssigneeSelectionCardsPanel* panel = Panel();
    panel->GenerateAssignees(all);

    panel->SetSelectedAssignee(idle, true);
    // Nothing was selected before, and an idle assignee alone does not become the runner. It is
    // remembered only once a busy one follows it.
    EXPECT_EQ(panel->selectedRunnerAssignee(), nullptr);
    panel->SetSelectedAssignee(busy, true);
    EXPECT_EQ(panel->selectedRunnerAssignee(), &idle);
    EXPECT_FALSE(Selected(*panel, idle));
    panel->SetSelectedAssignee(locked, true); // previous one busy: the runner stays
    EXPECT_EQ(panel->selectedRunnerAssignee(), &idle);
    panel->SetSelectedAssignee(idle, true); // the runner itself: remembered still
    EXPECT_EQ(panel->selectedRunnerAssignee(), &idle);
    panel->SetSelectedAssignee(busy, true);
    // The state is the same as before locked was selected: busy is selected and idle is
    // remembered. The unlocked idle assignee clears the runner here, whereas the locked one left
    // it alone.
    panel->SetSelectedAssignee(other, true);
    EXPECT_EQ(panel->selectedRunnerAssignee(), nullptr);
    EXPECT_TRUE(Selected(*panel, other));
    EXPECT_FALSE(Selected(*panel, idle));
    EXPECT_FALSE(Selected(*panel, busy));
    // Six calls give six entries, repeats and the locked assignee included. Deselecting a card
    // adds no entry.
    EXPECT_EQ(selectedIds, (std::vector<std::string>{"idle", "busy", "locked", "idle", "busy", "other"}));
    // The size follows the selection: the newly selected card has the focused scale, and the
    // former runner is back at the normal one.
    EXPECT_FLOAT_EQ(panel->GetCardForAssignee(other)->transform()->localScale().x,
                    AssigneeSelectionCardsPanel::ButtonSizeFocused);
    EXPECT_FLOAT_EQ(panel->GetCardForAssignee(idle)->transform()->localScale().x,
                    AssigneeSelectionCardsPanel::ButtonSizeNormal);
}

TEST_F(AssigneeSelectionCardsTest, PressingTheSelectedCardOnlyPlaysTheSound) {
    Assignee a("a"), b("b");
    Crew::IAssigneeStats* both[] = {&a, &b};
    AssigneeSelectionCardsPanel* panel = Panel();
    panel->GenerateAssignees(both);
    // Goes through the card's own press handler, not SetSelectedAssignee, so this also covers the
    // link from the card to the panel.
    panel->GetCardForAssignee(a)->OnPressed();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(selectedIds, (std::vector<std::string>{"a"}));
    panel->GetCardForAssignee(a)->OnPressed();
    EXPECT_EQ(plays, 2);
    // The second press raises the count to 2 but adds no id, and the card stays selected instead
    // of toggling off.
    EXPECT_EQ(selectedIds, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(Selected(*panel, a));
}

// Idle before busy, can level up, more stars, higher level, more max stars.
TEST_F(AssigneeSelectionCardsTest, RobotOrder) {
    // Each name gives the value that decides the place. upgradable has no stars and level 1, so
    // only its level-up flag puts it first. stars2 beats level5 by 2 stars to 0. The two level 3
    // assignees tie on stars and level, so a maximum of 4 against 3 decides.
    Assignee busy("busy"), upgradable("upgradable"), stars2("stars2"), level5("level5"), level3max4("level3max4"),
        level3max3("level3max3");
    busy.assignment = &mission;
    // With 4 stars busy would lead on stars alone; its last place shows that being idle is
    // compared first.
    busy.starsValue = 4;
    upgradable.canLevelUpValue = true;
    stars2.starsValue = 2;
    level5.levelValue = 5;
    level3max4.levelValue = 3;
    level3max4.maxStarsValue = 4;
    level3max3.levelValue = 3;
    level3max3.maxStarsValue = 3;
    // Given in an order far from the expected one, so a panel that kept the input order would
    // fail.
    Crew::IAssigneeStats* all[] = {&level3max3, &busy, &level3max4, &level5, &stars2, &upgradable};
    RobotSelectionCardsPanelSorting sorting;
    AssigneeSelectionCardsPanel* panel = Panel(&sorting);
    panel->GenerateAssignees(all);
    const std::vector<std::string> expected{"upgradable", "stars2", "level5", "level3max4", "level3max3", "busy"};
    EXPECT_EQ(Order(*panel), expected);
    Crew::IAssigneeStats* first = nullptr;
    // An ASSERT, since first is only meaningful when a card could be selected. The first in sorted
    // order is meant, not the first one passed in.
    ASSERT_TRUE(panel->TrySelectFirst(true, first));
    EXPECT_EQ(first, &upgradable);
}

// Each panel sorts only its own cards, also over one sorting asset.
TEST_F(AssigneeSelectionCardsTest, TwoPanelsOverOneSortingSortIndependently) {
    // b is in both panels, so it has two cards, and each panel has to move its own.
    Assignee a("a"), b("b"), c("c");
    a.levelValue = 1;
    b.levelValue = 2;
    c.levelValue = 3;
    RobotSelectionCardsPanelSorting sorting;
    AssigneeSelectionCardsPanel* first = Panel(&sorting);
    AssigneeSelectionCardsPanel* second = Panel(&sorting);
    Crew::IAssigneeStats* forFirst[] = {&a, &b};
    Crew::IAssigneeStats* forSecond[] = {&b, &c};
    first->GenerateAssignees(forFirst);
    second->GenerateAssignees(forSecond);
    // The first panel is generated again after the second has used the same sorting. Cards
    // remembered in the sorting from the second panel would show up here as a wrong order or
    // count.
    first->GenerateAssignees(forFirst);
    EXPECT_EQ(Order(*first), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Order(*second), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(first->sortedAssignees().size(), 2u);
}

TEST_F(AssigneeSelectionCardsTest, CharacterSortingRefusesOtherAssignees) {
    Assignee a("a"), b("b");
    CharacterSelectionCardsPanelSorting sorting;
    try {
        sorting.Comparison(a, b);
        // Reached only if Comparison returns normally; the exact message is checked in the
        // handler.
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Character-specific sorting was used on non-character assignees");
    }
}

// The status icons by the assignee's state.
TEST_F(AssigneeSelectionCardsTest, RefreshShowsOneStatusIcon) {
    // The first three fields are the state to set, and the last three are the icons expected for
    // it.
    struct Row {
        bool unlocked, busy, canLevelUp;
        bool locked, away, levelUp;
    };
    // The icons have a precedence. A locked assignee shows only the lock although it could level
    // up, and a busy one shows only the away icon. The level-up icon needs an unlocked, idle
    // assignee, and without canLevelUp no icon shows.
    const Row rows[] = {
        {false, false, true, true, false, false},
        {true, true, true, false, true, false},
        {true, false, true, false, false, true},
        {true, false, false, false, false, false},
    };
    Assignee a("a");
    Crew::IAssigneeStats* one[] = {&a};
    AssigneeSelectionCardsPanel* panel = Panel();
    panel->GenerateAssignees(one);
    AssigneeSelectionCard* card = panel->GetCardForAssignee(a);
    for (const Row& row : rows) {
        a.unlocked = row.unlocked;
        a.assignment = row.busy ? &mission : nullptr;
        a.canLevelUpValue = row.canLevelUp;
        // The assignee sends no notice when its fields change, so the card has to be refreshed.
        // The same card runs through the rows, so icons from the row before must be switched off
        // again.
        panel->RefreshSelectionCards();
        EXPECT_EQ(card->_lockedIcon->activeSelf(), row.locked);
        EXPECT_EQ(card->_awayIcon->activeSelf(), row.away);
        EXPECT_EQ(card->_levelUpIcon->activeSelf(), row.levelUp);
    }
}

// A row of five star icons plus the separate marker image for an available star.
class AssigneeStarDisplayTest : public AssigneeElementsFixture {
protected:
    AssigneeStarDisplayTest() {
        Engine::SceneObject* root = Object("Stars");
        stars = root->AddComponent<AssigneeStarDisplay>();
        for (int i = 0; i < 5; ++i)
            stars->_icons.push_back(Object("Star", root->transform())->AddComponent<Engine::Image>());
        stars->_spriteAchieved = "Star/Full";
        stars->_spriteUnachieved = "Star/Empty";
        stars->_availableStarImage = Object("Available", root->transform())->AddComponent<Engine::Image>();
    }
    AssigneeStarDisplay* stars = nullptr;
};

TEST_F(AssigneeStarDisplayTest, TwoOfThreeStarsOfFiveIcons) {
    stars->SetStarCount(2);
    stars->SetMaxStarCount(3);
    // The sprite depends on the star count and the visibility on the maximum. With 2 of 3, icons 0
    // and 1 are full, icon 2 is empty but shown, and icons 3 and 4 are hidden while still carrying
    // the empty sprite.
    const char* sprites[] = {"Star/Full", "Star/Full", "Star/Empty", "Star/Empty", "Star/Empty"};
    const bool shown[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stars->_icons[i]->sprite(), sprites[i]) << i;
        EXPECT_EQ(stars->_icons[i]->sceneObject()->activeSelf(), shown[i]) << i;
    }
}

TEST_F(AssigneeStarDisplayTest, AnInvalidStarIndexIsLoggedAndChangesNothing) {
    // Hides the marker and notes its parent first, so that a rejected index that still showed or
    // moved it would be noticed.
    stars->HideStarAsAvailable();
    Engine::Transform* parent = stars->_availableStarImage->transform()->parent();
    // Valid indices run from 0 to 4 for the five icons, so -1 and 5 are the nearest values outside
    // on either side.
    stars->ShowStarAsAvailable(-1);
    stars->ShowStarAsAvailable(5);
    EXPECT_EQ(journal, (Journal{"error [AssigneeStarDisplay] Invalid starIndex: -1",
                                "error [AssigneeStarDisplay] Invalid starIndex: 5"}));
    EXPECT_FALSE(stars->_availableStarImage->sceneObject()->activeSelf());
    EXPECT_EQ(stars->_availableStarImage->transform()->parent(), parent);

    stars->ShowStarAsAvailable(2);
    EXPECT_TRUE(stars->_availableStarImage->sceneObject()->activeSelf());
    // A valid index moves the marker under that icon, here the third, besides showing it.
    EXPECT_EQ(stars->_availableStarImage->transform()->parent(), stars->_icons[2]->transform());
}

} // namespace
} // namespace Vellgate::UI::Presentation::Testing
