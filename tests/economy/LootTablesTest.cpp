// Loot tables: empty results and allowedToPayout, the budget arithmetic in
// single precision with halves to even, amounts below 1 skipped, the log
// texts of a duplicate conversion and of a random kind, the loot listings
// and entry ids, a seeded 3:1 split, fixed tables, and a table that nests
// itself.

#include "EconomyFixture.h"
#include "economy/BudgetedLootTable.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/IRandomLootParameter.h"
#include "economy/LootParameters.h"
#include "economy/ValueConversions.h"
#include "economy/records/BudgetedLootTableEntryId.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"

#include <fstream>

using namespace EconomyTest;

namespace {

// Reward kind whose permission a test can flip: allowedToPayout reads the flag on each call, so
// setting it after an entry has been built still takes effect. Payout hands the loot back
// unchanged, leaving the amounts worked out by the table as they were.
class TestKind : public Eco::LootParameters, public Eco::IConditionalLoot {
public:
    explicit TestKind(std::string name) { setName(std::move(name)); }
    std::optional<Eco::Loot> Payout(const Eco::Loot& loot, std::string_view) override { return loot; }
    bool allowedToPayout() const override { return allowed; }
    bool allowed = true;
};

// Does not implement IConditionalLoot, so it covers the path of a kind that has no say in whether
// it may be paid.
class PlainKind final : public Eco::LootParameters {
public:
    explicit PlainKind(std::string name) { setName(std::move(name)); }
    std::optional<Eco::Loot> Payout(const Eco::Loot& loot, std::string_view) override { return loot; }
};

// Counts as random by its type alone: both accessors return null, so there is no inner table to
// follow when an entry meets it.
class RandomKind final : public Eco::LootParameters, public Eco::IRandomLootParameter {
public:
    RandomKind() { setName("RandomReward"); }
    std::optional<Eco::Loot> Payout(const Eco::Loot& loot, std::string_view) override { return loot; }
    Eco::BudgetedLootTable* lootTable() const override { return nullptr; }
    Eco::LootParameters* previouslyRolledLoot() const override { return nullptr; }
};

class LootTablesTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Reseeds the shared generator before each test, so that draws do not depend on which
        // tests ran earlier in the process.
        Engine::Random::ResetShared(1234);
        // The provider captures the fixture and reads its conversions when called, so a test can
        // edit the list between two rolls without registering again.
        Eco::BudgetedLootTableEntry::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IValueConversion>(conversions); });
    }
    void TearDown() override {
        // The registered provider holds a pointer to this fixture. It has to be dropped here, or
        // it would outlive the object it points to.
        Eco::BudgetedLootTableEntry::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    static Eco::BudgetedLootTableEntry Entry(Eco::LootParameters* kind, float factor = 1.0f, float weight = 1.0f) {
        return Eco::BudgetedLootTableEntry(kind, factor, weight, 0.0f, nullptr);
    }
    // Counterpart of Entry: the kind is null and the table is set. The entry ids tested below tell
    // these two shapes apart.
    static Eco::BudgetedLootTableEntry Nest(Eco::BudgetedLootTable* table, float weight = 1.0f) {
        return Eco::BudgetedLootTableEntry(nullptr, 1.0f, weight, 0.0f, table);
    }
    std::shared_ptr<Eco::ValueConversions> conversions = std::make_shared<Eco::ValueConversions>();
    PlainKind coinsLoot{"CoinLoot"};
};

TEST_F(LootTablesTest, EmptyResultsAndAllowedToPayout) {
    TestKind refusing("Refusing");
    refusing.allowed = false;
    Eco::BudgetedLootTable zero, refused;
    zero._entries = {Entry(&coinsLoot, 1.0f, 0.0f)};
    refused._entries = {Entry(&refusing)};
    // Both tables give nothing, for different reasons. A weight of 0 leaves no entry to draw but
    // does not count as a refusal, so allowedToPayout stays true; in the other table the only kind
    // refuses, so it turns false.
    EXPECT_TRUE(zero.Roll(100, 3).empty());
    EXPECT_TRUE(zero.allowedToPayout());
    EXPECT_TRUE(refused.Roll(100, 3).empty());
    EXPECT_FALSE(refused.allowedToPayout());
}

TEST_F(LootTablesTest, BudgetArithmeticTable) {
    struct Row {
        const char* name;
        int budget;
        float factorFactor; // 0: the plain Roll
        float entryFactor;
        float budgetValue; // 0: no conversion
        int expected;
    };
    // Two roundings are at work. The factor passed to Roll rounds halves to even: 5 * 0.5 = 2.5
    // gives 2, and 7 * 0.5 = 3.5 gives 4. The entry's step goes up: 10 * 0.25 = 2.5 gives 3, and
    // 100 / 30 = 3.33 gives 4. That is why precision matters for a tenth of 1000: 0.1f is slightly
    // above 0.1, so a double product would be just over 100 and round up to 101, while the float
    // product is exactly 100.
    const std::vector<Row> rows = {
        {"half of 5 is 2", 5, 0.5f, 1.0f, 0.0f, 2},
        {"half of 7 is 4", 7, 0.5f, 1.0f, 0.0f, 4},
        {"whole budget", 100, 0.0f, 1.0f, 0.0f, 100},
        {"budget value 30", 100, 0.0f, 1.0f, 30.0f, 4},
        {"a tenth of 1000 in single precision", 1000, 0.0f, 0.1f, 0.0f, 100},
        {"a quarter of 10 rounds up", 10, 0.0f, 0.25f, 0.0f, 3},
        {"a quarter of 2 rounds up to a reward", 2, 0.0f, 0.25f, 0.0f, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The list is shared by all rows. Without the clear, the value 30 of the fourth row would
        // also divide the budgets of the rows after it.
        conversions->_conversions.clear();
        if (row.budgetValue > 0.0f) conversions->_conversions.push_back({&coinsLoot, row.budgetValue});
        Eco::BudgetedLootTable table;
        table._entries = {Entry(&coinsLoot, row.entryFactor)};
        const auto loot =
            row.factorFactor > 0.0f ? table.Roll(row.budget, nullptr, row.factorFactor, 1) : table.Roll(row.budget, 1);
        // Stops the test before loot[0] is read from an empty result.
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0].amount(), row.expected);
    }
}

TEST_F(LootTablesTest, LoggedCasesBudgetZeroDuplicateConversionAndRandomKind) {
    Eco::BudgetedLootTable table;
    table._entries = {Entry(&coinsLoot)};
    // A budget of 0 yields the amount 0, which is below 1, so the reward is left out and the first
    // journal line is written.
    EXPECT_TRUE(table.Roll(0, 1).empty());
    // The first of two entries for one kind is used: 100 / 10 = 10, where the second would have
    // given 5. The duplicate is logged but does not stop the roll.
    conversions->_conversions = {{&coinsLoot, 10.0f}, {&coinsLoot, 20.0f}};
    const auto converted = table.Roll(100, 1);
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0].amount(), 10);
    RandomKind random;
    // Empties the list so that the last roll cannot log the duplicate again.
    conversions->_conversions.clear();
    table._entries = {Entry(&random)};
    // An unsupported random kind is reported, yet its reward is still handed out.
    EXPECT_EQ(table.Roll(3, 1).size(), 1u);
    // Compares the whole journal, so an additional, missing or reordered message fails the test.
    EXPECT_EQ(
        journal,
        (Journal{
            "error [BudgetedLootTableEntry] Skipped a reward of CoinLoot: budget 0 gives the amount 0",
            "error [ValueConversions] More than one entry of CoinLoot found en conversion table",
            "error [BudgetedLootTableEntry] Using IRandomLootParameter in BudgetedLootTableEntry is not supported"}));
}

TEST_F(LootTablesTest, ListingsAndEntryIds) {
    TestKind a("A"), b("B"), c("C");
    c.allowed = false;
    Eco::BudgetedLootTable nested, outer, other;
    nested.setName("Nested");
    nested._entries = {Entry(&b), Entry(&c)};
    // A has weight 0 and C refuses. The full listing ignores both facts and keeps duplicates, so C
    // appears once through the nested table and once directly; the available listing is left with
    // B alone.
    outer._entries = {Entry(&a, 1.0f, 0.0f), Nest(&nested), Entry(&c)};
    std::vector<std::string> all, available;
    for (auto* kind : outer.allLoot())
        all.push_back(kind->name());
    EXPECT_EQ(all, (std::vector<std::string>{"A", "B", "C", "C"}));
    outer.VisitAvailableLoot([&](Eco::LootParameters& kind) {
        available.push_back(kind.name());
        return true;
    });
    EXPECT_EQ(available, (std::vector<std::string>{"B"}));
    int visited = 0;
    // Adds a second available B, so that stopping early can be told from running out of entries.
    // The visitor returns false on its first call (1 < 1), which ends the walk and becomes the
    // result.
    outer._entries.push_back(Entry(&b));
    EXPECT_FALSE(outer.VisitAvailableLoot([&](Eco::LootParameters&) { return ++visited < 1; }));
    EXPECT_EQ(visited, 1);

    const auto byKind = Eco::BudgetedLootTableEntryId::From(outer._entries[0]);
    // A has weight 1 here and weight 0 in outer, and the id still matches: weight is not part of
    // an entry's identity.
    other._entries = {Entry(&a), Nest(&nested)};
    EXPECT_TRUE(byKind.Matches(other._entries[0]));
    EXPECT_FALSE(byKind.Matches(other._entries[1]));
    // An entry that nests a table is identified by the table's name, and its kind name stays
    // empty.
    const auto byTable = Eco::BudgetedLootTableEntryId::From(outer._entries[1]);
    EXPECT_EQ(byTable.lootTableName, "Nested");
    EXPECT_TRUE(byTable.lootParametersName.empty());
    EXPECT_TRUE(byTable.Matches(other._entries[1]));
}

TEST_F(LootTablesTest, SeededWeightsSplitThreeToOne) {
    TestKind a("A"), b("B");
    Eco::BudgetedLootTable table;
    table._entries = {Entry(&a, 1.0f, 3.0f), Entry(&b, 1.0f, 1.0f)};
    // A budget of 10 gives every draw an amount of at least 1, so none is skipped and the result
    // holds exactly 4000 rewards.
    const auto loot = table.Roll(10, 4000);
    ASSERT_EQ(loot.size(), 4000u);
    const auto first =
        std::count_if(loot.begin(), loot.end(), [&](const Eco::Loot& l) { return l.parameters() == &a; });
    // The expected share is 3 / (3 + 1) = 0.75. The tolerance of 0.03 equals 120 draws, a little
    // over four standard deviations for 4000 draws.
    EXPECT_NEAR(static_cast<double>(first) / 4000.0, 0.75, 0.03);
}

TEST_F(LootTablesTest, FixedTablesPickTheirAmounts) {
    TestKind a("A"), b("B");
    b.allowed = false;
    // B refuses, so all three rolls fall to A with its fixed amount of 7. One willing kind is
    // enough for the table to be allowed, and allLoot still lists both.
    auto table = Eco::FixedAmountLootTable::Create({{&a, 1.0f, 7}, {&b, 5.0f, 9}});
    const auto loot = table->Roll(3);
    ASSERT_EQ(loot.size(), 3u);
    for (const auto& l : loot)
        EXPECT_EQ(l.ToString(), "7xA");
    EXPECT_TRUE(table->allowedToPayout());
    EXPECT_EQ(table->allLoot().size(), 2u);
}

TEST_F(LootTablesTest, ATableThatNestsItselfGivesNothingAndNamesItself) {
    Eco::BudgetedLootTable first, second;
    first.setName("First");
    second.setName("Second");
    first._entries = {Nest(&second)};
    second._entries = {Nest(&first)};
    // Rolling and listing both have to end on a loop of two tables, and both come back empty.
    EXPECT_TRUE(first.Roll(100, 1).empty());
    EXPECT_TRUE(first.allLoot().empty());
    ASSERT_FALSE(journal.empty());
    // Checks only the first message, so the test does not fix how often the loop is reported.
    EXPECT_EQ(journal.front(),
              "error [BudgetedLootTable] Loot table First nests itself; its nesting entry gives nothing");
}

TEST_F(LootTablesTest, ATableAssetThatNestsItselfIsRefusedAtLoad) {
    // Outer -> Middle -> Inner -> Middle: the loop leaves Outer out, so it is
    // Middle (checked before Outer) whose entry 0 leads back to itself; a
    // table nesting itself directly is refused the same way; a plain
    // nesting loads.
    const auto write = [&](const std::string& name, const std::string& nested) {
        std::filesystem::create_directories(_root / "Tables");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the database reads it.
        std::ofstream(_root / "Tables" / (name + ".json"))
            << R"({"type": "BudgetedLootTable", "fields": {"_entries": [{"_lootTable": {"$asset": "Tables/)" << nested
            << R"("}, "_weight": 1}]}})";
    };
    write("Outer", "Middle");
    write("Middle", "Inner");
    write("Inner", "Middle");
    write("Self", "Self");
    write("Plain", "Leaf");
    std::ofstream(_root / "Tables" / "Leaf.json") << R"({"type": "BudgetedLootTable", "fields": {"_entries": []}})";
    Engine::AssetDatabase database(_root, &Engine::TypeRegistry::Default());
    const auto fileOf = [&](const std::string& name) { return database.FileFor("Tables/" + name).generic_string(); };
    // Pairs the table that is loaded with the one the error names. All loads share one database,
    // so Middle must be refused again after it already failed while loading Outer.
    const std::pair<const char*, const char*> refused[] = {{"Outer", "Middle"}, {"Middle", "Middle"}, {"Self", "Self"}};
    for (const auto& [loaded, named] : refused) {
        try {
            database.Load<Eco::BudgetedLootTable>(std::string("Tables/") + loaded);
            ADD_FAILURE() << loaded << " loaded although it nests a loop";
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_EQ(error.message(), fileOf(named) + ": loot table nests itself through its entry 0") << loaded;
        }
    }
    const auto plain = database.Load<Eco::BudgetedLootTable>("Tables/Plain");
    // Compares addresses: the nested entry and a separate load of Leaf must lead to the same
    // object.
    EXPECT_EQ(plain->entries().front().lootTable(), database.Load<Eco::BudgetedLootTable>("Tables/Leaf").get());
}

} // namespace
