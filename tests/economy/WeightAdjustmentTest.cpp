// The weight adjustment service: a table of adjustments in domain order,
// case-blind matching, clamping, the ad-space section winning, values that
// are not finite ignored, and a refill that rebuilds from scratch.

#include "EconomyFixture.h"
#include "economy/WeightAdjustmentService.h"

#include <cmath>
#include <limits>

using namespace EconomyTest;
using Vellgate::Online::WeightAdjustment;
using Vellgate::Online::WeightAdjustmentTable;
using Vellgate::Online::WeightAdjustmentType;

namespace {

// Builds a nested table from flat rows, so that a test can state its data in one literal. Rows
// that name the same domain land in the same inner map.
WeightAdjustmentTable
Table(std::initializer_list<std::tuple<std::string, std::string, WeightAdjustmentType, float>> rows) {
    WeightAdjustmentTable table;
    for (const auto& [domain, name, type, value] : rows) {
        auto& names = table[domain];
        // A pair of domain and name given twice keeps the later row, where a plain insert would
        // keep the earlier one.
        names.insert_or_assign(name, WeightAdjustment{type, value});
    }
    return table;
}

using WeightAdjustmentTest = EconomyFixture;

TEST_F(WeightAdjustmentTest, AdjustmentTable) {
    Eco::WeightAdjustmentService service;
    // Multiply and Add sit in separate domains under the same item name, so the result depends on
    // the order in which the domains are asked for. The Keep row carries 99 to show that its value
    // plays no part.
    const WeightAdjustmentTable table = Table({{"A", "train", WeightAdjustmentType::Multiply, 2.0f},
                                               {"B", "train", WeightAdjustmentType::Add, -5.0f},
                                               {"Chunks", "Bus", WeightAdjustmentType::Replace, 7.0f},
                                               {"Chunks", "Keeper", WeightAdjustmentType::Keep, 99.0f}});
    service.AddWeightAdjustments(&table);
    struct Row {
        const char* name;
        std::vector<std::string> domains;
        std::string item;
        float weight, expected;
    };
    // The first row gives 2 * 2 = 4, then 4 - 5 = -1, which is clamped to 0. The second gives 6 -
    // 5 = 1, then 1 * 2 = 2; taken in the order A, B the same weight would end at 7. The clamp
    // also holds where the adjustment is Keep or where no entry matches, so a negative weight does
    // not come back out.
    const std::vector<Row> rows = {
        {"A then B in order", {"A", "B"}, "train", 2.0f, 0.0f},
        {"B then A in order", {"B", "A"}, "train", 6.0f, 2.0f},
        {"case is ignored at both levels", {"CHUNKS"}, "bus", 1.0f, 7.0f},
        {"keep clamps a negative weight", {"chunks"}, "KEEPER", -3.0f, 0.0f},
        {"no entry keeps the weight", {"Chunks"}, "Tram", 4.5f, 4.5f},
        {"no entry still clamps", {"Nowhere"}, "Tram", -1.0f, 0.0f},
        {"no domains", {}, "train", 3.0f, 3.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Exact comparison works here because the weights and results are whole numbers or halves,
        // which a float holds without rounding.
        EXPECT_EQ(service.AdjustWeight(row.domains, row.item, row.weight), row.expected);
    }
}

// Both sections carry an entry for the same item in different case. The one added last must win,
// and a second fill must not remember anything of the first.
TEST_F(WeightAdjustmentTest, RefillRebuildsFromScratchAndTheSecondSectionWins) {
    Eco::WeightAdjustmentService service;
    WeightAdjustmentTable first = Table({{"Chunks", "Bus", WeightAdjustmentType::Replace, 3.0f},
                                         {"Chunks", "Tram", WeightAdjustmentType::Replace, 4.0f}});
    WeightAdjustmentTable adSpaces = Table({{"chunks", "BUS", WeightAdjustmentType::Replace, 9.0f}});
    Engine::Event<> downloaded;
    // The callback runs once at registration, as the checks before the first Publish rely on it,
    // and again on each Publish. It captures both tables by reference, so it reads whatever they
    // hold at that moment, and they must outlive the last Publish.
    service.RefillOn(downloaded.view(), [&](Eco::WeightAdjustmentService& s) {
        // Without this, the Tram entry of the first fill would survive the second one and the last
        // check would still see 4.
        s.Clear();
        s.AddWeightAdjustments(&first);
        // Added second on purpose: swapping the two calls would let the 3 of the first table win
        // over the 9.
        s.AddWeightAdjustments(&adSpaces);
    });
    const std::vector<std::string> chunks = {"Chunks"};
    // "chunks"/"BUS" matches "Chunks"/"Bus", so 9 replaces 3, while Tram, which only the first
    // table names, keeps its 4.
    EXPECT_EQ(service.AdjustWeight(chunks, "Bus", 1.0f), 9.0f);
    EXPECT_EQ(service.AdjustWeight(chunks, "Tram", 1.0f), 4.0f);

    // Changing the tables alone does nothing to the service; the new content counts from the
    // Publish below. Tram is now gone from the first table and the second is empty.
    first = Table({{"Chunks", "Bus", WeightAdjustmentType::Replace, 3.0f}});
    adSpaces.clear();
    downloaded.Publish();
    EXPECT_EQ(service.AdjustWeight(chunks, "Bus", 1.0f), 3.0f);
    // No entry is left for Tram, so the weight passed in comes back unchanged.
    EXPECT_EQ(service.AdjustWeight(chunks, "Tram", 1.0f), 1.0f);
}

// An infinite factor or a NaN replacement would spoil the weight it touches. Such entries are
// skipped, and the item behaves as if it had none.
TEST_F(WeightAdjustmentTest, ValuesThatAreNotFiniteAreIgnored) {
    Eco::WeightAdjustmentService service;
    const float inf = std::numeric_limits<float>::infinity();
    const WeightAdjustmentTable table = Table({{"Chunks", "Bus", WeightAdjustmentType::Multiply, inf},
                                               {"Chunks", "Tram", WeightAdjustmentType::Replace, std::nanf("")}});
    service.AddWeightAdjustments(&table);
    const std::vector<std::string> chunks = {"Chunks"};
    EXPECT_EQ(service.AdjustWeight(chunks, "Bus", 2.0f), 2.0f);
    EXPECT_EQ(service.AdjustWeight(chunks, "Tram", 2.0f), 2.0f);
    // Two ignored entries leave two warnings in total, and the two lookups above add no further
    // ones.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(
        journal.front(),
        "warning [WeightAdjustmentService] Ignored the weight adjustment of Chunks[Bus]: its value is not finite");
}

} // namespace

#include "online/SettingsData.h"
#include "persistence/serialization/SerializerExtensions.h"

namespace {

// Runs the route from JSON text to adjusted weight, with both sections in one document.
TEST_F(WeightAdjustmentTest, TheSettingsSectionsReadFromTheDownloadedText) {
    auto& registry = Engine::TypeRegistry::Default();
    // The enum is registered with its own reflection callback, which the text names such as
    // "Multiply" depend on; the structs below are registered without one.
    registry.Register<Vellgate::Online::WeightAdjustmentType>(
        [](auto& t) { Vellgate::Online::ReflectWeightAdjustmentType(t); });
    registry.Register<Vellgate::Online::WeightAdjustment>();
    registry.Register<Vellgate::Online::WeightAdjustmentSettings>();
    registry.Register<Vellgate::Online::SettingsData>();
    Vellgate::Persistence::Serialization::Serializer serializer;
    // The two sections differ in shape: the first wraps its table in an "adjustments" field, the
    // second is the table itself.
    const auto data =
        Vellgate::Persistence::Serialization::JsonSerializerExtensions::FromJson<Vellgate::Online::SettingsData>(
            serializer,
            R"({"weightAdjustmentSettings": {"adjustments": {"Chunks": {"Bus": {"type": "Multiply", "value": 2}}}},
                       "adSpaceWeightAdjustments": {"ads": {"Banner": {"type": "Replace", "value": 0.5}}}})");
    // Both sections are optional and are dereferenced below, so a missing one has to end the test
    // here.
    ASSERT_TRUE(data.weightAdjustmentSettings);
    ASSERT_TRUE(data.adSpaceWeightAdjustments);
    Eco::WeightAdjustmentService service;
    service.AddWeightAdjustments(&data.weightAdjustmentSettings->adjustments);
    service.AddWeightAdjustments(&*data.adSpaceWeightAdjustments);
    // Bus is multiplied, 3 * 2 = 6, and the "ads" domain has no entry for it, so the second step
    // leaves 6 alone.
    EXPECT_EQ(service.AdjustWeight(std::vector<std::string>{"chunks", "ADS"}, "bus", 3.0f), 6.0f);
    EXPECT_EQ(service.AdjustWeight(std::vector<std::string>{"ads"}, "banner", 3.0f), 0.5f);
}

} // namespace

#if defined(VG_DEVELOPMENT_BUILD)

#include "economy/DebugWeightAdjustmentService.h"
#include "persistence/storage/IStorage.h"

namespace {

// Keeps override tables by item name; the layer stores nothing else.
class TableStorage final : public Sto::IStorage {
public:
    // The type information is not looked at: the object must be a WeightAdjustmentTable, or the
    // cast is undefined behaviour. The table is copied, so later changes by the caller do not
    // reach the stored item.
    void Save(std::string_view name, const Engine::TypeInfo&, const void* obj) override {
        items[std::string(name)] = *static_cast<const WeightAdjustmentTable*>(obj);
    }
    // A missing item throws and leaves the target untouched; a found one is copied over the whole
    // target.
    void Load(const Engine::TypeInfo&, std::string_view name, void* target) override {
        auto found = items.find(std::string(name));
        if (found == items.end()) throw Engine::IOError("Could not find file '" + std::string(name) + "'.");
        *static_cast<WeightAdjustmentTable*>(target) = found->second;
    }
    bool ItemExists(std::string_view name) override { return items.contains(std::string(name)); }
    // Deleting a name that is not stored does nothing.
    void Delete(std::string_view name) override { items.erase(std::string(name)); }
    // There is no earlier version to go back to, so the answer is always false.
    bool Revert(std::string_view) override { return false; }
    std::map<std::string, WeightAdjustmentTable> items;
};

// Follows overrides through their whole life: set, saved, loaded by a second instance, removed,
// and the stored item deleted.
TEST_F(WeightAdjustmentTest, DebugOverridesWinOverTheRealServiceAndPersist) {
    auto real = std::make_shared<Eco::WeightAdjustmentService>();
    const WeightAdjustmentTable downloaded = Table({{"Chunks", "Bus", WeightAdjustmentType::Replace, 7.0f},
                                                    {"Chunks", "Train", WeightAdjustmentType::Replace, 3.0f}});
    real->AddWeightAdjustments(&downloaded);
    auto storage = std::make_shared<TableStorage>();
    const std::vector<std::string> chunks = {"chunks"};
    {
        // This instance lives only in the inner block, so the one created after it can know the
        // overrides only through the storage.
        Eco::DebugWeightAdjustmentService debug(storage, real);
        debug.OverrideWeightAdjustment("CHUNKS", "bus", WeightAdjustmentType::Multiply, 4.0f);
        // An infinite value is refused here as well, so no override for Van exists afterwards.
        debug.OverrideWeightAdjustment("Chunks", "Van", WeightAdjustmentType::Add,
                                       std::numeric_limits<float>::infinity());
        EXPECT_FLOAT_EQ(debug.AdjustWeight(chunks, "Bus", 2.0f), 8.0f); // the override, not the download
        // Train has no override and falls through to the downloaded 3.
        EXPECT_FLOAT_EQ(debug.AdjustWeight(chunks, "Train", 2.0f), 3.0f);
        EXPECT_FALSE(debug.GetWeightAdjustmentOverride("chunks", "van").has_value());
        debug.Save();
    }
    ASSERT_TRUE(storage->ItemExists(Eco::DebugWeightAdjustmentService::StorageName));
    Eco::DebugWeightAdjustmentService reloaded(storage, real);
    // Only the Bus override was accepted, so one entry comes back.
    ASSERT_EQ(reloaded.GetWeightAdjustmentOverrides().size(), 1u);
    EXPECT_FLOAT_EQ(reloaded.AdjustWeight(chunks, "BUS", 2.0f), 8.0f);
    reloaded.RemoveWeightAdjustmentOverride("chunks", "BUS");
    EXPECT_TRUE(reloaded.GetWeightAdjustmentOverrides().empty());
    // With the override gone the real service answers again: the downloaded Replace gives 7.
    EXPECT_FLOAT_EQ(reloaded.AdjustWeight(chunks, "Bus", 2.0f), 7.0f);
    reloaded.Save();
    // Saving an empty set of overrides removes the stored item instead of writing an empty table.
    EXPECT_FALSE(storage->ItemExists(Eco::DebugWeightAdjustmentService::StorageName));
}

} // namespace

#endif
