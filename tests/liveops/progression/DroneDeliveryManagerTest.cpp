// The drone delivery's hammer budget: the crate count of its grid, the
// at-once limit, and the run time each further hammer needs.

#include "liveops/progression/DroneDeliveryManager.h"

#include "engine/base/Errors.h"
#include "liveops/progression/DroneDeliveryData.h"

#include <gtest/gtest.h>

namespace {

using Vellgate::LiveOps::Progression::DroneDeliveryData;
using Vellgate::LiveOps::Progression::DroneDeliveryManager;

TEST(DroneDeliveryManagerTest, RequiredRunTimeGrowsByTheIncreaseAndThePerHammerIncrease) {
    auto data = std::make_shared<DroneDeliveryData>();
    // The crate count is the grid's area, 4 * 3 = 12.
    data->gridWidth = 4;
    data->gridHeight = 3;
    data->minimumRequiredRunTimeForHammerSpawn = 60.0f;
    data->requiredRunTimeIncrease = 30.0f;
    data->requiredRunTimeIncreasePerHammer = 10.0f;
    data->maxHammerSpawnsAtOneTime = 2;
    const DroneDeliveryManager manager(data);
    EXPECT_EQ(manager.crateCount(), 12);
    EXPECT_EQ(manager.maxHammerSpawnsAtOneTime(), 2);
    struct Row {
        int hammers;
        float seconds;
    };
    // Hammer n adds 30 plus 10 times n to the time before it: 60 + 40 = 100, then + 50 = 150, then
    // + 60 = 210. The per-hammer part thus accumulates. With no hammers the plain minimum of 60
    // applies, and a negative count gives 0, not that minimum.
    for (const Row row : {Row{-1, 0.0f}, Row{0, 60.0f}, Row{1, 100.0f}, Row{2, 150.0f}, Row{3, 210.0f}})
        EXPECT_FLOAT_EQ(manager.GetRequiredRunTimeForHammerSpawn(row.hammers), row.seconds) << row.hammers;
    EXPECT_THROW(DroneDeliveryManager(nullptr), Engine::ArgumentNullError);
}

} // namespace
