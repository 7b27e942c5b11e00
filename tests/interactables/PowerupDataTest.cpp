/*
 * Checks the powerup tables from the fixed references to the shipped asset. The order of the
 * reference rows matters beyond the lookups: the influence matrices use the same order for their
 * rows and columns, and their lookups go by the same lowercased names. A matrix needs Initialize
 * before it is asked anything, and that call also rejects wrong dimensions. The last test loads
 * the real content and applies these expectations to it.
 */
#include "PowerupFixture.h"
#include "SourceTree.h"
#include "app/root/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "interactables/DroneRidePickupLine.h"
#include "interactables/PowerupReferences.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate::Interactables;
using Vellgate::Tests::Matrix;

TEST(PowerupReferences, TenRowsInMatrixOrderFoundOnlyByTheirLowercasedNames) {
    struct Row {
        PowerupType type;
        const char* powerup;
        const char* pickup;
        std::int32_t worlds;
    };
    // The position in this list is the matrix index: doublejumppowerup is 2, scoreboostpowerup 5
    // and shieldpowerup 6. Moving a row would change the meaning of the designers' matrix cells.
    const std::vector<Row> expected = {
        {PowerupType::CoinMagnet, "coinmagnetpowerup", "coinmagnetpickup", -1},
        {PowerupType::CoinMultiplier, "coinmultiplierpowerup", "coinmultiplierpickup", -1},
        {PowerupType::DoubleJump, "doublejumppowerup", "doublejumppickup", -1},
        {PowerupType::DroneRide, "droneridepowerup", "droneridepickup", 1},
        {PowerupType::PowerGloves, "powerglovespowerup", "powerglovespickup", -1},
        {PowerupType::ScoreBoost, "scoreboostpowerup", "scoreboostpickup", -1},
        {PowerupType::Shield, "shieldpowerup", "shieldpickup", -1},
        {PowerupType::SlowFall, "slowfallpowerup", "slowfallpickup", -1},
        {PowerupType::SpeedSuit, "speedsuitpowerup", "speedsuitpickup", -1},
        {PowerupType::MicroMission, "micromissionpowerup", "micromissionpickup", -1},
    };
    const auto& rows = PowerupReferences::data();
    ASSERT_EQ(rows.size(), expected.size());
    PowerupReferences references;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].powerup);
        EXPECT_EQ(rows[i].powerupType, expected[i].type);
        EXPECT_EQ(rows[i].powerupName, expected[i].powerup);
        EXPECT_EQ(rows[i].powerupPickupName, expected[i].pickup);
        EXPECT_EQ(rows[i].allowedWorlds, expected[i].worlds);
        EXPECT_TRUE(rows[i].powerupSpawnMethod);
        // Compares addresses: a lookup returns a pointer into the shared table rather than a copy,
        // so callers can rely on the identity of a row.
        EXPECT_EQ(references.GetPowerupReferenceFromPowerupType(expected[i].type), &rows[i]);
        EXPECT_EQ(references.GetPowerupReferenceFromPickupName(expected[i].pickup), &rows[i]);
    }
    struct Lookup {
        std::string name;
        const PowerupReferenceCollection* row;
    };
    // Names are matched exactly. The mixed-case form finds nothing, and neither does an empty
    // name, which gives null instead of an error.
    for (const Lookup& l :
         std::vector<Lookup>{{"coinmagnetpowerup", &rows[0]}, {"CoinMagnetPowerup", nullptr}, {"", nullptr}}) {
        EXPECT_EQ(references.GetPowerupReferenceFromPowerupName(l.name), l.row) << l.name;
        EXPECT_EQ(references.DoesPowerupExist(l.name), l.row != nullptr) << l.name;
    }
    EXPECT_FALSE(references.DoesPickupExist("CoinMagnetPickup"));
    // None and All are values of the enum without a row of their own, so a caller has to expect
    // null for them.
    for (PowerupType none : {PowerupType::None, PowerupType::All}) {
        EXPECT_EQ(references.GetPowerupReferenceFromPowerupType(none), nullptr);
        EXPECT_FALSE(references.DoesPowerupTypeExist(none));
    }
    // The powerups' own names are the rows' names.
    Vellgate::Tests::PowerupFixture f;
    // The counter picks the expected row: the first powerup is compared with row 0 and the second
    // with row 9, the two ends of the table.
    for (std::size_t i = 0; const Powerup* p : {static_cast<const Powerup*>(f.set.coinMagnet.get()),
                                                static_cast<const Powerup*>(f.set.microMission.get())})
        EXPECT_EQ(p->lowerCaseName(), rows[i++ == 0 ? 0 : 9].powerupName);
}

TEST(PowerupInfluenceMatrix, RowsReadAcrossAndColumnsDownUnderTheLowercasedNames) {
    // Sets the single cell at row 2, column 5, so doublejumppowerup influences scoreboostpowerup.
    // The relation has a direction, and the reverse question below is false.
    PowerupInfluenceMatrix matrix = Matrix({{2, 5}});
    matrix.Initialize("PowerupData", "powerupPausingMatrix");
    EXPECT_EQ(matrix.GetInfluencedPowerups("doublejumppowerup"), (std::set<std::string>{"scoreboostpowerup"}));
    EXPECT_EQ(matrix.GetInfluencingPowerups("scoreboostpowerup"), (std::set<std::string>{"doublejumppowerup"}));
    EXPECT_TRUE(matrix.IsInfluencedBy("scoreboostpowerup", "doublejumppowerup"));
    EXPECT_FALSE(matrix.IsInfluencedBy("doublejumppowerup", "scoreboostpowerup"));
    EXPECT_TRUE(matrix.GetInfluencedPowerups("scoreboostpowerup").empty());
    // A name that is not in the table throws here, unlike the reference lookups, which return
    // null. A known powerup without influences gives an empty set instead.
    EXPECT_THROW(matrix.GetInfluencedPowerups("DoubleJumpPowerup"), Engine::ArgumentError);

    PowerupInfluenceMatrix empty = Matrix({});
    empty.Initialize("PowerupData", "powerupPausingMatrix");
    for (const auto& row : PowerupReferences::data()) {
        EXPECT_TRUE(empty.GetInfluencedPowerups(row.powerupName).empty());
        EXPECT_TRUE(empty.GetInfluencingPowerups(row.powerupName).empty());
    }
}

TEST(PowerupInfluenceMatrix, ShortDesignerRowsFailAtLoadNamingTheAssetAndTheRow) {
    struct Case {
        int rows, columns;
        const char* message;
    };
    // A missing row is reported by the number of rows. A missing column is reported at the first
    // short row, which is row 0 because all rows of that matrix have 9 cells.
    const std::vector<Case> cases = {
        {9, 10, "Run/PowerupData: powerupPausingMatrix has 9 rows; it needs 10 rows of 10 cells"},
        {10, 9, "Run/PowerupData: powerupPausingMatrix row 0 has 9 cells; it needs 10 rows of 10 cells"},
    };
    for (const Case& c : cases) {
        PowerupInfluenceMatrix matrix = Matrix({}, c.rows, c.columns);
        try {
            // Both arguments end up in the message: the asset first, then the matrix, so a
            // designer can find the faulty table.
            matrix.Initialize("Run/PowerupData", "powerupPausingMatrix");
            ADD_FAILURE() << "no error for " << c.rows << "x" << c.columns;
        } catch (const Engine::InvalidDataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(PowerupData, TheContentAssetHoldsTenRecordsAndTwoFullMatrices) {
    // The drone ride's line templates are scene objects of every layer's
    // components: loaded as the game loads them.
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(TestSupport::ContentRoot(), &registry);
    // The types are registered before Load, which needs them to build the asset and the components
    // of its templates.
    Vellgate::App::Root::RegisterGameTypes(registry, database.components());
    auto data = database.Load<PowerupData>("Run/PowerupData");
    ASSERT_TRUE(data);
    // Initialize also makes the matrices ready for the lookup by name further down.
    EXPECT_NO_THROW(data->Initialize("Run/PowerupData"));
    EXPECT_EQ(data->shield().shortDuration, 5.0f);
    EXPECT_EQ(data->shield().baseCoinsPerSecond, 25.0f);
    EXPECT_EQ(data->powerGloves().maxGracePeriod, 20.0f);
    EXPECT_FALSE(data->microMission().canBeActivatedAsDoublePowerup);
    // Both matrices must be full, 10 rows of 10 cells, even where nothing is influenced.
    for (const PowerupInfluenceMatrix* m : {&data->powerupPausingMatrix(), &data->powerupBlockSpawningMatrix()}) {
        ASSERT_EQ(m->_powerupInfluences.size(), 10u);
        for (const auto& row : m->_powerupInfluences)
            EXPECT_EQ(row._powerupInfluences.size(), 10u);
    }
    // A cell on the diagonal, row 6 and column 6: an active shield blocks the spawning of another
    // shield.
    EXPECT_TRUE(data->powerupBlockSpawningMatrix().IsInfluencedBy("shieldpowerup", "shieldpowerup"));
    // An empty list would let the loop below pass without checking a single line.
    ASSERT_FALSE(data->droneRide().droneRidePickupLines.empty());
    for (Engine::SceneObject* line : data->droneRide().droneRidePickupLines) {
        // Stops the test before the null pointer would be used on the next line.
        ASSERT_NE(line, nullptr);
        auto* component = line->GetComponent<DroneRidePickupLine>();
        ASSERT_NE(component, nullptr);
        EXPECT_FALSE(component->_endChunks.empty());
        EXPECT_FALSE(component->_droneRideChunks.empty());
    }
    // Releases the loaded line templates while the runtime they live in still exists; the locals
    // are destroyed in reverse order, the runtime last.
    database.UnloadTemplates();
}

} // namespace
