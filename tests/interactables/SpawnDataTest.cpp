#include "economy/records/IWeightAdjustmentService.h"
#include "interactables/PowerupSpawnerData.h"
#include "interactables/PowerupSpawnerWeightData.h"
#include "interactables/WeightedItemSelector.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;

TEST(PowerupSpawnerData, StartsEmptyAndMovesWithTheOrigin) {
    PowerupSpawnerData data;
    // lowest() is the most negative float; min() would be a tiny positive number.
    EXPECT_EQ(data.anyPowerupPreviouslySpawnedAtDistance, std::numeric_limits<float>::lowest());
    EXPECT_EQ(data.previouslySpawnedInWorld, PowerupSpawnerWeightData::World::Main);
    float distance = -1.0f;
    EXPECT_FALSE(data.TryGetDistance(PowerupType::Shield, distance));

    data.IncrementSpawnedPreviouslyDistance(PowerupType::Shield, 30.0f);
    data.SetSpawnedPreviouslyDistance(PowerupType::CoinMagnet, 100.0f);
    data.anyPowerupPreviouslySpawnedAtDistance = 100.0f;
    // The reset adds its offset to each stored distance: 0 + 30 - 250 = -220 for the shield, 100 -
    // 250 = -150 for the magnet and for the overall distance.
    data.WorldReset(-250.0f);
    ASSERT_TRUE(data.TryGetDistance(PowerupType::Shield, distance));
    EXPECT_FLOAT_EQ(distance, -220.0f) << "an increment of a missing type starts from 0";
    ASSERT_TRUE(data.TryGetDistance(PowerupType::CoinMagnet, distance));
    EXPECT_FLOAT_EQ(distance, -150.0f);
    EXPECT_FLOAT_EQ(data.anyPowerupPreviouslySpawnedAtDistance, -150.0f);

    data.ClearSpawnedPreviously();
    EXPECT_FALSE(data.TryGetDistance(PowerupType::CoinMagnet, distance));
    EXPECT_FLOAT_EQ(data.anyPowerupPreviouslySpawnedAtDistance, -150.0f) << "clearing keeps the overall distance";
}

struct Item : Vellgate::Core::Util::IWeightedItem {
    Item(std::string n, float w) : _name(std::move(n)), _weight(w) {}
    const std::string& name() const override { return _name; }
    float weight() const override { return _weight; }
    std::string _name;
    float _weight;
};

// Zeroes every item but the one it favours, and remembers what it was asked.
class Favouring : public Vellgate::Economy::IWeightAdjustmentService {
public:
    explicit Favouring(std::string favourite) : _favourite(std::move(favourite)) {}
    // Notes the first domain and the name as "domain/name", so a test can check both and the order
    // of the questions.
    float AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) override {
        asked.push_back(std::string(domains.empty() ? "" : domains.front()) + "/" + std::string(name));
        return name == _favourite ? weight : 0.0f;
    }
    std::vector<std::string> asked;

private:
    std::string _favourite;
};

TEST(WeightedItemSelector, DrawsByAdjustedWeightSkippingMissingItems) {
    // Unadjusted, "other" would win five draws in six against "one", so twenty draws of "one" in a
    // row show that the service's weights are used.
    Item zero("zero", 0.0f), one("one", 1.0f), other("other", 5.0f);
    EXPECT_EQ(WeightedItemSelector<Item>({}, nullptr, {}).GetRandomItem(), nullptr);

    // Without a service the items' own weights count, and the null entry is passed over.
    WeightedItemSelector<Item> unadjusted({&zero, nullptr, &one}, nullptr, {});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(unadjusted.GetRandomItem(), &one) << "weight 0 is never drawn";

    Favouring service("one");
    WeightedItemSelector<Item> adjusted({&other, &one}, &service, {"powerups"});
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(adjusted.GetRandomItem(), &one);
    // Only a lower bound, as the selector may ask again on later draws; it also guards the two
    // lookups below.
    ASSERT_GE(service.asked.size(), 2u);
    EXPECT_EQ(service.asked[0], "powerups/other");
    EXPECT_EQ(service.asked[1], "powerups/one");
}

} // namespace
