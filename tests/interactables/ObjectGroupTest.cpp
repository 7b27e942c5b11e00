// Weighted groups of chunk objects: how many groups show, how the adjusted
// weights steer the draw, the quality lists, and the count errors.
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Group = WeightedEnableRandomObjectGroup::WeightedGroup;

// Adjusts by a table of factors per "domain/name"; 1 for the rest.
class Factors : public Vellgate::Economy::IWeightAdjustmentService {
public:
    // The factor of each listed domain is multiplied in, so two matching domains compound.
    // Negative and NaN results both fail the > 0 test and come out as 0.
    float AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) override {
        for (const std::string& domain : domains) {
            const auto found = factors.find(domain + "/" + std::string(name));
            if (found != factors.end()) weight *= found->second;
        }
        return weight > 0.0f ? weight : 0.0f;
    }
    std::map<std::string, float> factors;
};

class ObjectGroupTest : public ::testing::Test {
protected:
    // The type is given a callable, not the service itself, and the shared seed makes the draws
    // repeatable. The bounds are left at their defaults, which the tests rely on as 0 and 1.
    void SetUp() override {
        Engine::Random::ResetShared(1234);
        WeightedEnableRandomObjectGroup::InitializeType([this] { return service; });
        root = SceneObject::Create("Props");
        groups = root->AddComponent<WeightedEnableRandomObjectGroup>();
        groups->_domains = {"props"};
    }
    // The callable captures this fixture, so it has to be dropped before the fixture is destroyed.
    void TearDown() override { WeightedEnableRandomObjectGroup::ResetTypeForTests(); }

    SceneObject* Element(const char* name) { return SceneObject::Create(name, root->transform()); }
    // The returned reference points into the vector and may dangle after the next AddGroup, so
    // finish changing a group before adding another.
    Group& AddGroup(const char* name, float weight, std::vector<SceneObject*> elements) {
        Group group;
        group._name = name;
        group._weight = weight;
        group._groupElements = std::move(elements);
        groups->_groupsToPickFrom.push_back(group);
        return groups->_groupsToPickFrom.back();
    }
    // How often, in rounds, each of the objects was shown.
    std::vector<int> Shown(const std::vector<SceneObject*>& objects, int rounds, bool highQuality = true) {
        // counts[i] belongs to objects[i]; objects are not reset between rounds, so each Randomize
        // must also hide what the last one showed.
        std::vector<int> counts(objects.size(), 0);
        for (int i = 0; i < rounds; ++i) {
            groups->Randomize(highQuality);
            for (std::size_t o = 0; o < objects.size(); ++o)
                counts[o] += objects[o]->activeSelf() ? 1 : 0;
        }
        return counts;
    }

    std::shared_ptr<Factors> service = std::make_shared<Factors>();
    Engine::Runtime runtime;
    SceneObject* root = nullptr;
    WeightedEnableRandomObjectGroup* groups = nullptr;
};

TEST_F(ObjectGroupTest, TheCountIsDrawnBetweenTheBounds) {
    SceneObject *a = Element("A"), *b = Element("B");
    AddGroup("A", 1.0f, {a});
    AddGroup("B", 1.0f, {b});
    const int rounds = 4000;
    int none = 0, both = 0;
    for (int i = 0; i < rounds; ++i) {
        groups->Randomize(true);
        none += !a->activeSelf() && !b->activeSelf() ? 1 : 0;
        both += a->activeSelf() && b->activeSelf() ? 1 : 0;
    }
    // Over 4000 rounds the standard deviation of this share is about 0.008, so 0.03 leaves nearly
    // four of them.
    EXPECT_NEAR(none / static_cast<double>(rounds), 0.5, 0.03) << "min 0, max 1: no group half of the time";
    EXPECT_EQ(both, 0);

    // Both bounds equal the number of groups, so nothing is left to draw and even the group of
    // weight 0 shows.
    groups->_minGroupsToEnable = 2;
    groups->_maxGroupsToEnable = 2;
    groups->_groupsToPickFrom[0]._weight = 0.0f;
    EXPECT_EQ(Shown({a, b}, 50), (std::vector<int>{50, 50}))
        << "asking for every group shows all, whatever the weights";
}

TEST_F(ObjectGroupTest, AdjustedWeightsSteerEachDraw) {
    SceneObject *a = Element("A"), *b = Element("B");
    AddGroup("A", 1.0f, {a});
    AddGroup("B", 1.0f, {b});
    groups->_minGroupsToEnable = 1;
    // A weighs 1 * 3 against 1 for B, and the count is fixed at 1, so A is expected in 3 of 4
    // rounds.
    service->factors["props/A"] = 3.0f;
    const std::vector<int> counts = Shown({a, b}, 8000);
    EXPECT_NEAR(counts[0] / 8000.0, 0.75, 0.02);
    EXPECT_EQ(counts[0] + counts[1], 8000) << "exactly one group each time";

    service->factors["props/A"] = 0.0f; // retuned after the selector was built
    EXPECT_EQ(Shown({a, b}, 200), (std::vector<int>{0, 200})) << "multiplied by 0, the group is out of the draw";
    // A is still at 0, so B must show in all 20 rounds; this factor is stored under a domain the
    // component does not list.
    service->factors["other/B"] = 0.0f;
    EXPECT_EQ(Shown({a, b}, 20)[1], 20) << "only the component's own domains apply";
}

TEST_F(ObjectGroupTest, QualityListsAndSharedObjects) {
    SceneObject *fancy = Element("Fancy"), *plain = Element("Plain"), *both = Element("Both"),
                *shared = Element("Shared");
    Group& lowDiffers = AddGroup("Lamp", 1.0f, {fancy, both, shared});
    lowDiffers._differentInLowQuality = true;
    lowDiffers._lowQualityGroupElements = {plain, both};
    // Weight 0 keeps this group out while Lamp can be drawn, so Lamp is the chosen one in both
    // cases although both groups list Shared.
    AddGroup("Unchosen", 0.0f, {shared});
    groups->_minGroupsToEnable = 1;
    struct Case {
        bool highQuality;
        bool fancy, plain, both, shared;
    };
    // The low case follows the high one on the same objects, so Fancy has to be switched off, and
    // Shared goes too because Lamp's low list leaves it out.
    const Case cases[] = {{true, true, false, true, true}, {false, false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highQuality);
        groups->Randomize(c.highQuality);
        EXPECT_EQ(fancy->activeSelf(), c.fancy);
        EXPECT_EQ(plain->activeSelf(), c.plain);
        EXPECT_EQ(both->activeSelf(), c.both) << "in both lists of a chosen group: shown in both qualities";
        EXPECT_EQ(shared->activeSelf(), c.shared) << "shown when any chosen group lists it for the quality";
    }
}

TEST_F(ObjectGroupTest, BadBoundsNameTheirArgumentAndNoGroupsShowNothing) {
    groups->Randomize(true); // no groups: nothing listed, nothing to do
    AddGroup("A", 1.0f, {Element("A")});
    struct Case {
        int min, max;
        const char* param;
    };
    // -1 fails as a minimum; with 2 and 1 the maximum lies below the minimum, and the maximum is
    // the one reported.
    for (const Case& c : {Case{-1, 1, "minCount"}, Case{2, 1, "maxCount"}}) {
        groups->_minGroupsToEnable = c.min;
        groups->_maxGroupsToEnable = c.max;
        try {
            groups->Randomize(true);
            ADD_FAILURE() << c.param;
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), c.param);
        }
    }
}

TEST(WeightedItemSelectorDraws, ManyDistinctItemsWithoutRepeatsOrZeroWeights) {
    Engine::Random::ResetShared(99);
    // Sized once and not grown afterwards, so the pointers taken below stay valid.
    std::vector<Group> items(4);
    const float weights[] = {0.1f, 0.7f, 0.2f, 0.0f};
    std::vector<Group*> pointers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]._name = std::to_string(i);
        items[i]._weight = weights[i];
        pointers.push_back(&items[i]);
    }
    WeightedItemSelector<Group> selector(pointers, nullptr, {});
    std::vector<Group*> result;
    for (int round = 0; round < 1000; ++round) {
        // All three items with a positive weight are asked for, so each draw must leave out the
        // earlier picks: once 0.7 is taken, 0.1 and 0.2 share a total of 0.3. The same vector is
        // passed each round, so its old contents must be replaced.
        selector.GetRandomItems(3, 3, result);
        ASSERT_EQ(result.size(), 3u);
        for (std::size_t i = 0; i < result.size(); ++i) {
            ASSERT_NE(result[i], &items[3]) << "weight 0 is never drawn";
            for (std::size_t j = i + 1; j < result.size(); ++j)
                ASSERT_NE(result[i], result[j]);
        }
    }
}

} // namespace
