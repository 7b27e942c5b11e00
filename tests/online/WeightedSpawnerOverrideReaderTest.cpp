// The spawner weight overrides as a download brings them: records keep the
// backend's letter case, and only finite weights of 0 or more are kept.

#include "online/WeightedSpawnerOverrideReader.h"

#include "core/logging/Log.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/OnlineTypes.h"
#include "online/SettingsData.h"
#include "online/SettingsDefaults.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/serialization/ValueDictionary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vellgate::Online {
namespace {

// Registers the online types on each call, so either test can run alone or first. The serializer
// lives only for the read; the returned record is used after it is gone.
SettingsData Read(std::string_view json) {
    RegisterOnlineTypes(Engine::TypeRegistry::Default());
    Persistence::Serialization::Serializer serializer;
    return Persistence::Serialization::JsonSerializerExtensions::FromJson<SettingsData>(serializer, json);
}

// Of the entries only coinmagnet with weight 4 survives. -1 is negative, "many" is no number, and
// 1e39 is finite as a double but beyond the largest float, about 3.4e38. The entry without a
// powerup and the bare 7 in the outer array are dropped as well.
TEST(WeightedSpawnerOverrideReader, KeepsOnlyFiniteWeightsOfZeroOrMoreAndLogsTheRest) {
    SettingsData data = Read(R"({"weightedSpawnerOverrideData": [
        {"spawnerTypeKey": "SuperPowerupSpawnData", "overrides": [
            {"powerup": "coinmagnet", "weight": 4},
            {"powerup": "Shield", "weight": -1},
            {"powerup": "DoubleJump", "weight": "many"},
            {"powerup": "SlowFall", "weight": 1e39},
            {"weight": 2}]},
        7]})");
    using Persistence::Serialization::Value;
    // JSON has no way to write NaN, so this entry is built by hand and pushed into the list that
    // was already read.
    Persistence::Serialization::ValueDictionary nan;
    nan.Set("powerup", Value(std::string("SpeedSuit")));
    nan.Set("weight", Value(std::nan("")));
    data.weightedSpawnerOverrideData.asList()[0].asDictionary().Find("overrides")->asList().push_back(Value(nan));

    int warnings = 0;
    // Keeps the expected warnings out of the test's output; the subscription below still gets
    // them.
    Engine::Console::setEcho(false);
    // The handle is kept in a local so that the subscription lasts while the reader runs. The
    // handler refers to warnings, which is declared earlier and so destroyed later.
    auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view) {
            if (level == Core::Logging::LogLevel::Warning) ++warnings;
        });
    auto records = WeightedSpawnerOverrideReader::Read(data);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].spawnerTypeKey, "SuperPowerupSpawnData");
    ASSERT_EQ((*records)[0].overrides.size(), 1u);
    EXPECT_EQ((*records)[0].overrides[0].powerup, "coinmagnet");
    EXPECT_EQ((*records)[0].overrides[0].weight, 4.0f);
    EXPECT_EQ(warnings, 6) << "four bad weights, a nameless entry and a record that is no object";
    // The key is stored as the backend wrote it, and the letter case is ignored only in the
    // lookup.
    EXPECT_NE(Interactables::FindOverrideRecord(*records, "superpowerupspawndata"), nullptr);
}

TEST(WeightedSpawnerOverrideReader, SettingsWithoutTheArrayGiveNone) {
    // Missing data gives a null pointer, not an empty list, so callers must test the result before
    // using it.
    EXPECT_EQ(WeightedSpawnerOverrideReader::Read(Read("{}")), nullptr);
}

} // namespace
} // namespace Vellgate::Online
