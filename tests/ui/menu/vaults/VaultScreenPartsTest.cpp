// The vault screen's rules that need no scene: how one laser response
// spreads the packets hacked since the last display over flying numbers,
// the displayed packet count's rounding, the order and counts of the
// selection panel's vault kinds, and the robot chooser's order.
#include "ui/menu/vaults/VaultAssigneeSelectionPopup.h"
#include "ui/menu/vaults/VaultHackBursts.h"
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"

#include <gtest/gtest.h>

namespace Vellgate::UI::Menu::Vaults {
namespace {

using Kind = VaultHackBursts::Kind;
using Hideout::Upgrades::VaultType;

// One call to Plan and its expected result: the whole number on display, the exact packets left,
// the packets one burst takes, and the times at which the flying numbers are due.
struct BurstRow {
    const char* what;
    int shown;
    double left;
    int power;
    Kind kind;
    std::vector<float> due;
};

// The number of bursts is the whole part of the drop divided by the power. From 120 to 95.3 is
// 24.7, so two bursts of 10 share 0.6 seconds from time 5.0 and start 0.3 apart. Ten is the most
// that fly; eleven give a jump without times. Fewer packets left than one burst gives the final
// flash, yet exactly one burst left still flies.
TEST(VaultHackBursts, AResponseSpreadsWholeBurstsOverItsDuration) {
    const BurstRow rows[] = {
        {"two bursts of 10 from 120 down to 95.3", 120, 95.3, 10, Kind::Texts, {5.0f, 5.3f}},
        {"exactly one burst left in all still flies", 30, 10.0, 10, Kind::Texts, {5.0f, 5.3f}},
        {"less than one burst left: the final flash", 120, 9.5, 10, Kind::Final, {}},
        {"ten bursts fly",
         110,
         10.0,
         10,
         Kind::Texts,
         {5.0f, 5.06f, 5.12f, 5.18f, 5.24f, 5.3f, 5.36f, 5.42f, 5.48f, 5.54f}},
        {"eleven bursts jump", 120, 10.0, 10, Kind::Jump, {}},
        {"less than one burst since the last display", 100, 95.3, 10, Kind::None, {}},
        {"no power hacks nothing", 100, 50.0, 0, Kind::None, {}},
    };
    // Shared by the rows on purpose: Plan must replace old times, as the final-flash row follows
    // one that left two entries and expects none.
    std::vector<float> due;
    due.reserve(VaultHackBursts::MaxBursts);
    for (const BurstRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(VaultHackBursts::Plan(row.shown, row.left, row.power, 0.6f, 5.0f, due), row.kind);
        // The loop below indexes the expected times by this size, so a mismatch has to end the
        // test.
        ASSERT_EQ(due.size(), row.due.size());
        for (std::size_t i = 0; i < due.size(); ++i)
            EXPECT_NEAR(due[i], row.due[i], 1e-4f);
    }
}

TEST(VaultHackBursts, TheDisplayedCountIsTheNearestIntegerWithHalvesToEven) {
    const std::pair<double, int> rows[] = {{2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3}, {0.0, 0}, {95.3, 95}};
    for (const auto& [left, shown] : rows)
        EXPECT_EQ(VaultHackBursts::DisplayedPackets(left), shown) << left;
}

using Stock = VaultSelectionButtonPanel::Stock;
using Shown = VaultSelectionButtonPanel::Shown;

// A pair's position in the list is its kind, counted from 0, so the pairs must follow the order of
// the enum. A count above 0 marks the kind as ever owned whatever the flag says, which is why {2,
// false} is still an owned kind.
std::vector<Stock> Stocks(std::initializer_list<std::pair<int, bool>> perKind) {
    std::vector<Stock> stock;
    int i = 0;
    for (const auto& [count, everOwned] : perKind)
        stock.push_back({static_cast<VaultType>(i++), count, everOwned || count > 0});
    return stock;
}

TEST(VaultSelectionButtonPanel, OwnedKindsComeFirstFromTheHighestThenTheShowableOthers) {
    // Tier1 … Tier6: two Tier2 and one Tier5 owned; Tier1, Tier4 and Tier6 owned once.
    const std::vector<Stock> stock = Stocks({{0, true}, {2, false}, {0, false}, {0, true}, {1, false}, {0, true}});
    const VaultType tier2 = VaultType::Tier2;
    const VaultType tier3 = VaultType::Tier3;
    struct Row {
        const char* what;
        VaultType lowest;
        VaultType highest;
        const VaultType* selected;
        bool active;
        std::vector<Shown> shown;
    };
    // The range filters only kinds with none in stock: Tier5 and Tier2 are listed even when the
    // range is Tier3 alone. For the range Tier2 to Tier6, Tier6 and Tier4 follow them, while Tier1
    // is outside it and Tier3 was never owned. Selecting Tier2 with no active vault lowers its
    // count from 2 to 1.
    const Row rows[] = {
        {"owned first, then the ever-owned kinds inside the range",
         VaultType::Tier2,
         VaultType::Tier6,
         nullptr,
         false,
         {{VaultType::Tier5, 1}, {VaultType::Tier2, 2}, {VaultType::Tier6, 0}, {VaultType::Tier4, 0}}},
        {"the range's ends are inside it",
         VaultType::Tier1,
         VaultType::Tier4,
         nullptr,
         false,
         {{VaultType::Tier5, 1}, {VaultType::Tier2, 2}, {VaultType::Tier4, 0}, {VaultType::Tier1, 0}}},
        {"the selected kind reads one less while none is active",
         VaultType::Tier5,
         VaultType::Tier5,
         &tier2,
         false,
         {{VaultType::Tier5, 1}, {VaultType::Tier2, 1}}},
        {"the active vault's kind reads its stock",
         VaultType::Tier5,
         VaultType::Tier5,
         &tier2,
         true,
         {{VaultType::Tier5, 1}, {VaultType::Tier2, 2}}},
        {"a never-owned kind stays hidden, selected or not",
         VaultType::Tier3,
         VaultType::Tier3,
         &tier3,
         false,
         {{VaultType::Tier5, 1}, {VaultType::Tier2, 2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(VaultSelectionButtonPanel::Order(stock, row.lowest, row.highest, row.selected, row.active),
                  row.shown);
    }
}

// Taking one off for the selection would give -1 here. The kind stays listed with 0, as it was
// owned once and lies inside the range.
TEST(VaultSelectionButtonPanel, ASelectedKindOutOfStockNeverReadsBelowZero) {
    const std::vector<Stock> stock = Stocks({{0, true}, {0, false}, {0, false}, {0, false}, {0, false}, {0, false}});
    const VaultType tier1 = VaultType::Tier1;
    EXPECT_EQ(VaultSelectionButtonPanel::Order(stock, VaultType::Tier1, VaultType::Tier6, &tier1, false),
              (std::vector<Shown>{{VaultType::Tier1, 0}}));
}

// Robots differ only in hacking power; the rest of what they report is the same, so no other
// property can explain an order in the comparer test.
class Robot final : public Hideout::IVaultOpeningAssignee {
public:
    explicit Robot(int power) : _power(power) {}
    const std::string& assigneeId() const override { return _id; }
    bool isUnlocked() const override { return true; }
    bool isAssignable() const override { return true; }
    int stars() const override { return 1; }
    int maxStars() const override { return 5; }
    int hackingPowerProvided() const override { return _power; }

private:
    // A member because assigneeId returns a reference, which must stay valid after the call.
    std::string _id = "robot";
    int _power;
};

// Weaker robots come first, yet an empty entry comes last: it is not treated as a robot of power
// 0, which would put it in front. Unequal pairs are tried both ways round, since a sort needs
// opposite answers for swapped arguments.
TEST(VaultAssigneeSelectionPopup, TheComparerOrdersByHackingPowerAndPutsAnyRobotBeforeAnEmptyEntry) {
    const Robot ten(10), twenty(20), otherTen(10);
    struct Row {
        const char* what;
        const Hideout::IVaultOpeningAssignee* x;
        const Hideout::IVaultOpeningAssignee* y;
        int expected;
    };
    const Row rows[] = {
        {"power 10 before 20", &ten, &twenty, -1},
        {"power 20 after 10", &twenty, &ten, 1},
        {"equal power", &ten, &otherTen, 0},
        {"a robot before an empty entry", &twenty, nullptr, -1},
        {"an empty entry after a robot", nullptr, &ten, 1},
        {"two empty entries", nullptr, nullptr, 0},
    };
    const VaultAssigneeSelectionPopup::Comparer comparer;
    for (const Row& row : rows)
        EXPECT_EQ(comparer.Compare(row.x, row.y), row.expected) << row.what;
}

} // namespace
} // namespace Vellgate::UI::Menu::Vaults
