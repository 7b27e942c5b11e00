#include "ui/menu/RoomUpgradePopup.h"

#include "../../../hideout/JournalStandIns.h"
#include "../../../hideout/RoomStandIns.h"
#include "../../core/UIFixture.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/IRoomStatModule.h"
#include "hideout/IRoomUpgradeDataProvider.h"
#include "hideout/PlainRoomData.h"
#include "hideout/RoomEffectsStateKey.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/menu/hideout/RoomUpgradeParts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vellgate::UI::Menu::Testing {
namespace {

using HideoutMenu::RoomUpgradeLevelCellSingle;
using HideoutMenu::RoomUpgradeMaxLevelStatModule;
using HideoutMenu::RoomUpgradeStatModule;

// A data type of this test's own, passed to its base as template argument so that the room and the
// kit's price table can be instantiated for it.
struct StatRoomData final : Vellgate::Hideout::PlainRoomData<StatRoomData> {
    static constexpr const char* TypeName = "StatRoomData";
};

// A stat line whose value at level L is its prefix and L, with an
// optional fixed maximum-level value.
class Line final : public Vellgate::Hideout::IRoomStatModule {
public:
    Line(std::string prefix, std::optional<std::string> atMax = std::nullopt)
        : _prefix(std::move(prefix)), _atMax(std::move(atMax)) {}
    const std::string& sprite() const override { return _sprite; }
    const std::string& title() const override { return _title; }
    const std::string& maxLevelTitle() const override { return _maxTitle; }
    // Empty unless the constructor got a value. At the maximum level the popup shows this value if
    // there is one and otherwise GetFormattedValue: a "+" line reads "+40" while the large line
    // reads "All".
    const std::optional<std::string>& maxLevelValue() const override { return _atMax; }
    std::string GetFormattedValue(int level) const override { return _prefix + std::to_string(level); }

private:
    std::string _prefix;
    std::optional<std::string> _atMax;
    std::string _sprite = "icon";
    // The line break is deliberate: the maximum-level view has to turn the two characters into one
    // blank, "Line Title".
    std::string _title = "Line\r\nTitle";
    std::string _maxTitle;
};

// Being an IRoomUpgradeDataProvider as well as a room is what lets the popup show upgrades for it;
// a room that lacks upgrade information only gets an error in the log.
class StatRoom final : public Vellgate::Hideout::HideoutRoomOf<StatRoomData>,
                       public Vellgate::Hideout::IRoomUpgradeDataProvider {
public:
    StatRoom(std::shared_ptr<Vellgate::Hideout::RoomService> service, const StatRoomData* data)
        : HideoutRoomOf(std::move(service), data, "StatRoom") {
        // Runs in the constructor body, when bases and members are complete, so virtual calls made
        // from here reach the overrides below and find lines and large already filled.
        Load();
    }
    std::string className() const override { return "StatRoom"; }
    const Vellgate::Hideout::RoomEffectsStateKey* GetCurrentState() const override { return LockedOrDefaultState(); }
    // The pointers lead into lines, so they hold only until that vector is changed. A test that
    // swaps the lines has to refresh the popup afterwards.
    std::vector<const Vellgate::Hideout::IRoomStatModule*> statModules() const override {
        std::vector<const Vellgate::Hideout::IRoomStatModule*> shown;
        for (const Line& line : lines)
            shown.push_back(&line);
        return shown;
    }
    const Vellgate::Hideout::IRoomStatModule* largeStatModule() const override { return &large; }
    // With dropNext set every level reports no upgrade, even one below the maximum. That is a
    // state the price table cannot produce, and the popup must answer it with an error.
    const Upgrade* GetUpgrade(int level) const override {
        return dropNext ? nullptr : HideoutRoomOf::GetUpgrade(level);
    }

    bool dropNext = false;

    // Two lines by default, which is the one count that shows the divider. Together with the large
    // line they fill three of the four maximum-level slots.
    std::vector<Line> lines{Line("+"), Line("x")};
    Line large{"Big", std::string("All")};
};

// Makes Hid callable from the tests, which end a showing by hand instead of running the popup
// through a UI system.
class TestPopup final : public RoomUpgradePopup {
public:
    using RoomUpgradePopup::Hid;
};

// A room of 41 levels at 100 coins each, a popup of ten cells, three stat
// slots and four maximum-level slots made here.
class RoomUpgradePopupTest : public Core::Testing::UIFixture {
protected:
    RoomUpgradePopupTest() {
        // The types are given lambdas rather than the objects, and these capture this, so they are
        // valid only as long as the fixture lives. The destructor has to withdraw them.
        Vellgate::Hideout::CurrencyUpgradeRequirement::InitializeType([this] { return wallet; });
        Vellgate::Hideout::HideoutRoom::InitializeType([this] { return snapshots; }, [this] { return analytics; });
        // Indexes 0 to 40 make 40 the maximum level. Entry 0 is emptied, so only levels 1 to 40
        // carry a price.
        std::vector<std::vector<Economy::CurrencyItem>> prices(41, {{nullptr, 100}});
        prices[0] = {};
        room = std::make_shared<StatRoom>(kit.service, &kit.Data<StatRoomData>(prices));
        kit.UnlockHideout();
        kit.unlocks->Unlock(*room);
        // The texts the expectations are built from: "Level {0}" filled with 30 gives the header
        // "Level 30", and with 40 the description at the maximum level.
        strings->texts = {{"LevelFormat", "Level {0}"}, {"StatLevel", "Level"}, {"Next", "Next"}};

        Engine::RectTransform& root = Element("RoomUpgradePopup");
        popup = root.sceneObject()->AddComponent<TestPopup>();
        for (int i = 0; i < 10; ++i) {
            Engine::RectTransform& c = Element("Cell" + std::to_string(i), false, &root);
            auto* cell = c.sceneObject()->AddComponent<RoomUpgradeLevelCellSingle>();
            cell->label = c.sceneObject()->AddComponent<Engine::Label>();
            cell->glowEffect = Element("Glow", false, &c).sceneObject();
            cell->_activeState = Element("On", false, &c).sceneObject();
            // The popup's list takes a broader type than the single cell, so a wrong component can
            // get in; the popup checks the type itself when it refreshes.
            popup->_roomLevelCells.push_back(cell);
        }
        Engine::RectTransform& row = Element("Stats", false, &root);
        popup->_statModuleLayout = row.sceneObject()->AddComponent<Core::HorizontalLayout>();
        for (int i = 0; i < 3; ++i)
            popup->_statModules.push_back(Stat("Stat" + std::to_string(i), &row));
        popup->_largeStatModule = Stat("Large", &root);
        popup->_statModuleDivider = Element("Divider", false, &root).sceneObject();
        popup->_nextLargeStatHeader = Element("Header", false, &root).sceneObject()->AddComponent<Engine::Label>();
        popup->_upgradeDescription = Element("Description", false, &root).sceneObject()->AddComponent<Engine::Label>();
        popup->_mainContainer = Element("Main", false, &root).sceneObject();
        popup->_maxLevelContainer = Element("Max", false, &root).sceneObject();
        // At the maximum level the stat lines and the large line share these slots, so four slots
        // hold at most three lines plus the large one.
        for (int i = 0; i < 4; ++i) {
            Engine::RectTransform& m = Element("MaxStat" + std::to_string(i), false, &root);
            auto* slot = m.sceneObject()->AddComponent<RoomUpgradeMaxLevelStatModule>();
            slot->_title = Element("Title", false, &m).sceneObject()->AddComponent<Engine::Label>();
            slot->_value = Element("Value", false, &m).sceneObject()->AddComponent<Engine::Label>();
            popup->_maxLevelStatModules.push_back(slot);
        }
        // Only the address of this key matters: the hiding test compares pointers to see that this
        // very key was fired.
        popup->_upgradeStateKey = &upgraded;
        popup->setPayload({room.get()});
        // The subscription is kept in the last declared member, so it is destroyed first, before
        // the vector its callback writes to.
        fired = room->effectsStateMachine().stateTriggeredOnce().Subscribe(
            [this](const Vellgate::Hideout::RoomEffectsStateKey* key) { once.push_back(key); });
    }
    // Both types would otherwise keep lambdas pointing into a destroyed fixture, and the next test
    // to use them would read freed memory.
    ~RoomUpgradePopupTest() override {
        Vellgate::Hideout::CurrencyUpgradeRequirement::ResetTypeForTests();
        Vellgate::Hideout::HideoutRoom::ResetTypeForTests();
    }

    // Builds a stat slot with its three labels. The row's slots and the large one share it and
    // differ only in their parent.
    RoomUpgradeStatModule* Stat(const std::string& name, Engine::Transform* parent) {
        Engine::RectTransform& s = Element(name, false, parent);
        auto* stat = s.sceneObject()->AddComponent<RoomUpgradeStatModule>();
        stat->_title = Element("Title", false, &s).sceneObject()->AddComponent<Engine::Label>();
        stat->_currentValue = Element("Current", false, &s).sceneObject()->AddComponent<Engine::Label>();
        stat->_nextValue = Element("Next", false, &s).sceneObject()->AddComponent<Engine::Label>();
        return stat;
    }
    // The cast is unchecked and there is no range check, so i must be 0 to 9, the cells made by
    // the fixture. The stray component of the error test sits at index 10 and is not read through
    // here.
    RoomUpgradeLevelCellSingle& Cell(int i) const {
        return *static_cast<RoomUpgradeLevelCellSingle*>(popup->_roomLevelCells[static_cast<std::size_t>(i)]);
    }
    Tests::Journal Spends() const {
        Tests::Journal spends;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(spends),
                     [](const std::string& line) { return !line.starts_with("can spend"); });
        return spends;
    }

    Tests::Journal journal;
    std::shared_ptr<Tests::JournalWallet> wallet = std::make_shared<Tests::JournalWallet>(journal);
    std::shared_ptr<Tests::JournalSnapshots> snapshots = std::make_shared<Tests::JournalSnapshots>(journal);
    std::shared_ptr<Tests::JournalRoomUpgradeAnalytics> analytics =
        std::make_shared<Tests::JournalRoomUpgradeAnalytics>(journal);
    Tests::RoomKit kit;
    std::shared_ptr<StatRoom> room;
    TestPopup* popup = nullptr;
    Vellgate::Hideout::RoomEffectsStateKey upgraded;
    std::vector<const Vellgate::Hideout::RoomEffectsStateKey*> once;
    Engine::Subscription fired;
};

TEST_F(RoomUpgradePopupTest, AtLevelSeventeenTheRowShowsElevenToTwentyWithSevenActiveAndTheNextGlowingWhenAffordable) {
    room->setCurrentLevel(17);
    // The same popup is refreshed twice, so the glow has to appear when the balance changes. 100
    // is exactly the price, so having just enough counts as affordable.
    for (int balance : {0, 100}) {
        SCOPED_TRACE(balance);
        wallet->balance = balance;
        popup->RefreshContents();
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(Cell(i).label->text(), std::to_string(11 + i));
            // Cell i stands for level 11 + i, so at level 17 the indexes 0 to 6 are reached. Index
            // 7 is level 18, the next to buy and the only one that may glow.
            EXPECT_EQ(Cell(i).isActive(), i < 7) << i;
            EXPECT_EQ(Cell(i).glowing(), balance >= 100 && i == 7) << i;
        }
    }
    // The cells hang directly under the popup's root, together with the stat row and the
    // containers, so the glowing cell has to come after those too.
    Engine::Transform* row = Cell(7).transform()->parent();
    EXPECT_EQ(row->GetChild(row->childCount() - 1), Cell(7).transform()) << "the glowing cell goes last";
    // The large stat looks ahead to level 30, past the row's end at 20, and its header and its
    // value have to name the same level.
    EXPECT_EQ(popup->_nextLargeStatHeader->text(), "Level 30");
    EXPECT_EQ(popup->_largeStatModule->_nextValue->text(), "Big30");
    EXPECT_EQ(popup->_upgradeDescription->text(), "Level");
    EXPECT_EQ(popup->_statModules[0]->_currentValue->text(), "+17");
    EXPECT_EQ(popup->_statModules[0]->_nextValue->text(), "+18");
    EXPECT_TRUE(popup->_mainContainer->activeSelf());
    EXPECT_FALSE(popup->_maxLevelContainer->activeSelf());
}

TEST_F(RoomUpgradePopupTest, TheStatRowSpacesByTheLongestValueAndTheDividerShowsForExactlyTwoLines) {
    struct Row {
        std::vector<std::string> prefixes;
        float spacing;
        bool divider;
    } rows[] = {{{"+", "x"}, 14.0f, true},
                {{"abcd"}, 14.0f, false} /* "abcd1", five */,
                {{"abcde"}, 8.0f, false} /* six */,
                {{"+", "x", "y"}, 14.0f, false}};
    // At level 1 the current and the next level are both one digit, so the length of a value is
    // its prefix plus one.
    room->setCurrentLevel(1);
    for (const Row& row : rows) {
        room->lines.clear();
        for (const std::string& prefix : row.prefixes)
            room->lines.emplace_back(prefix);
        popup->RefreshContents();
        EXPECT_FLOAT_EQ(popup->_statModuleLayout->spacing(), row.spacing) << row.prefixes.front();
        EXPECT_EQ(popup->_statModuleDivider->activeSelf(), row.divider) << row.prefixes.size();
        // The rows show two, one, one and then three lines on the same popup, so slots hidden by
        // an earlier row have to come back in the last one.
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_EQ(popup->_statModules[j]->sceneObject()->activeSelf(), j < row.prefixes.size());
    }
}

TEST_F(RoomUpgradePopupTest, AtTheMaximumLevelTheMaximumViewShowsFixedValuesOrTheLevelsValue) {
    room->setCurrentLevel(40);
    popup->RefreshContents();
    EXPECT_FALSE(popup->_mainContainer->activeSelf());
    EXPECT_TRUE(popup->_maxLevelContainer->activeSelf());
    EXPECT_EQ(popup->_upgradeDescription->text(), "Level 40");
    EXPECT_EQ(popup->_maxLevelStatModules[0]->_value->text(), "+40");
    EXPECT_EQ(popup->_maxLevelStatModules[0]->_title->text(), "Line Title") << "line breaks shown as blanks";
    // The large line follows the ordinary ones: slots 0 and 1 take the two lines, slot 2 the large
    // one, and slot 3 is left over and hidden.
    EXPECT_EQ(popup->_maxLevelStatModules[2]->_value->text(), "All") << "the large line's fixed value";
    EXPECT_FALSE(popup->_maxLevelStatModules[3]->sceneObject()->activeSelf());
    room->lines.assign(4, Line("+"));
    EXPECT_THROW(popup->RefreshContents(), Engine::ArgumentOutOfRangeError) << "five lines, four slots";
}

TEST_F(RoomUpgradePopupTest, APurchaseIsOneSpendAndTheUpgradeStateFiresOnceWhenThePopupHides) {
    room->setCurrentLevel(17);
    wallet->balance = 250;
    int told = 0;
    // The second payload field is a callback that runs once for each completed purchase, not once
    // for each showing.
    popup->setPayload({room.get(), [&told] { ++told; }});
    popup->RefreshContents();
    // Two presses in one showing: level 17 goes to 19 and the balance from 250 to 50, at 100 each.
    popup->OnUpgradePressed();
    popup->OnUpgradePressed();
    EXPECT_EQ(room->currentLevel(), 19);
    EXPECT_EQ(wallet->balance, 50);
    EXPECT_EQ(told, 2);
    // Matching on the start of the entry keeps the "can spend" queries out of the count.
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.starts_with("spend"); }), 2);
    // Cell 8 stands for level 19. The test does not refresh after the presses, so the purchase
    // itself must have done it.
    EXPECT_EQ(Cell(8).isActive(), true) << "refreshed at level 19";
    EXPECT_TRUE(once.empty()) << "not while shown";
    // Two purchases still give one firing, since the popup only remembers that an upgrade
    // happened. The second Hid finds nothing to report.
    popup->Hid();
    EXPECT_EQ(once, (std::vector<const Vellgate::Hideout::RoomEffectsStateKey*>{&upgraded}));
    popup->Hid();
    EXPECT_EQ(once.size(), 1u) << "once per showing";
}

TEST_F(RoomUpgradePopupTest, TooLittleCurrencyGoesToTheNotEnoughFlowAndChangesNothing) {
    room->setCurrentLevel(17);
    // One short of the price, the closest balance that must still be refused.
    wallet->balance = 99;
    popup->RefreshContents();
    // Drops what the setup and the refresh wrote, so that Spends below speaks of the press alone.
    journal.clear();
    // The fixture's UI system has no popups: its not-enough flow raises.
    EXPECT_THROW(popup->OnUpgradePressed(), Engine::InvalidOperationError);
    EXPECT_EQ(room->currentLevel(), 17);
    EXPECT_EQ(wallet->balance, 99);
    EXPECT_TRUE(Spends().empty());
    // Hiding relies on this flag to fire the upgrade state, so a refused purchase must not set it.
    EXPECT_FALSE(popup->upgradedWhileShown());
}

// Three of the texts go to the log and two arrive as exceptions. The steps share one room and one
// popup, so each undoes its own disturbance before the next begins.
TEST_F(RoomUpgradePopupTest, TheFiveErrorTexts) {
    popup->setPayload({});
    popup->RefreshContents();
    // Has to abort the test on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("Room reference was null"), std::string::npos);

    auto plain = kit.Make<Vellgate::Hideout::RobotRoom>();
    popup->setPayload({plain.get()});
    popup->RefreshContents();
    EXPECT_NE(logs.back().find("Room RobotRoom does not contain upgrade information; did you mean to show the WIP "
                               "instead?"),
              std::string::npos);

    popup->setPayload({room.get()});
    room->setCurrentLevel(39);
    Engine::SceneObject* stray = Element("Stray", false).sceneObject();
    popup->_roomLevelCells.push_back(stray->AddComponent<Core::HorizontalLayout>());
    // A try block instead of EXPECT_THROW, because the message is checked too; ADD_FAILURE catches
    // the case where nothing is thrown.
    try {
        popup->RefreshContents();
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_NE(
            std::string(e.what()).find("Invalid setup; cell is required to be of type RoomUpgradeLevelCellSingle"),
            std::string::npos);
    }
    // Left in place, the stray cell would still be there to raise its own error in the next
    // refresh.
    popup->_roomLevelCells.pop_back();

    room->dropNext = true;
    try {
        popup->RefreshContents();
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("Room was level 39/40, but nextUpgrade was null?"), std::string::npos);
    }
    room->dropNext = false;

    room->setCurrentLevel(40);
    // Plenty of money, so the refusal can only come from there being no further level: the
    // requirement is reported as 'null'.
    wallet->balance = 1000;
    popup->OnUpgradePressed();
    EXPECT_NE(logs.back().find("Failed upgrade for unhandled requirement 'null'"), std::string::npos)
        << "nothing past the maximum";
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
