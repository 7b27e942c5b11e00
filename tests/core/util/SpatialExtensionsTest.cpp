/*
 * Checks helpers that work on scene objects, transforms, vectors and bounds, by the values they
 * return and the changes they leave behind. The fixture holds a runtime, and its Make builds named
 * objects under an optional parent, so a test can lay out a small tree and then read layers,
 * components, paths or depths back from it. The plain math cases need no scene and stand outside
 * the fixture. The random draws use the shared generator, which is seeded first so that a run can
 * be repeated.
 */
#include "core/util/BoundsExtensions.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TransformExtensions.h"
#include "core/util/VectorExtensions.h"
#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vellgate::Core::Util;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

struct Marker : Engine::Component {};

class SpatialExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Console::setEcho(false); }
    // With no parent the object becomes a root. The objects belong to this fixture's runtime and
    // no test deletes them.
    SceneObject* Make(const char* name, SceneObject* parent = nullptr, int layer = 0) {
        auto* o = runtime.scenes().CreateObject(name, parent ? parent->transform() : nullptr);
        o->setLayer(layer);
        return o;
    }
    Engine::Runtime runtime;
};

TEST_F(SpatialExtensionsTest, RecursiveLayerOperations) {
    // root(0) -> a(5) -> a1(5); root -> b(3) -> b1(5)
    auto* root = Make("root", nullptr, 0);
    auto* a = Make("a", root, 5);
    auto* a1 = Make("a1", a, 5);
    auto* b = Make("b", root, 3);
    auto* b1 = Make("b1", b, 5);
    const std::vector<SceneObject*> all{root, a, a1, b, b1};
    auto layers = [&] {
        std::vector<int> l;
        for (auto* o : all)
            l.push_back(o->layer());
        return l;
    };
    // The layers start as {0, 5, 5, 3, 5}. An object that doesn't match is left as it is, but the
    // walk still goes on to its children.
    SceneObjectExtensions::SwapLayerRecursively(root, 5, 8);
    EXPECT_EQ(layers(), (std::vector<int>{0, 8, 8, 3, 8})) << "b1 moves though its parent is on 3";
    // The third argument names a layer to leave alone: b stays on 3, while b1 below it goes from 8
    // to 2.
    SceneObjectExtensions::SetLayerRecursively(root, 2, 3);
    EXPECT_EQ(layers(), (std::vector<int>{2, 2, 2, 3, 2})) << "skipped b, visited its child";
    SceneObjectExtensions::SetLayerRecursively(root, 9);
    EXPECT_EQ(layers(), (std::vector<int>{9, 9, 9, 9, 9}));
    EXPECT_THROW(SceneObjectExtensions::SetLayerRecursively(nullptr, 1), Engine::ArgumentNullError);
}

TEST_F(SpatialExtensionsTest, GetOrAddAndParentsAndPath) {
    auto* root = Make("Root");
    auto* panel = Make("Panel", root);
    auto* button = Make("Button", panel);
    auto* added = SceneObjectExtensions::GetOrAdd<Marker>(root);
    EXPECT_EQ(SceneObjectExtensions::GetOrAdd<Marker>(root), added);
    EXPECT_EQ(ComponentExtensions::GetOrAdd<Marker>(root->transform()), added);
    // Neither Button nor Panel has a Marker yet, so the search climbs two levels to the one on
    // Root.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Marker>(button), added);
    auto* own = button->AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Marker>(button), own) << "itself first";
    EXPECT_EQ(ComponentExtensions::GetFullHierarchyPath(own), "Root/Panel/Button");
    EXPECT_EQ(TransformExtensions::GetHierarchyDepth(root->transform()), 0);
    // Depth counts the steps up to the given ancestor: Button to Panel to Root is 2. The reversed
    // call throws, because Root doesn't lie under Button.
    EXPECT_EQ(TransformExtensions::GetHierarchyDepth(button->transform(), root->transform()), 2);
    EXPECT_THROW(TransformExtensions::GetHierarchyDepth(root->transform(), button->transform()), Engine::ArgumentError);
}

TEST_F(SpatialExtensionsTest, CoordinateSetters) {
    auto* t = Make("t")->transform();
    t->setLocalPosition(Vector3(1, 2, 3));
    TransformExtensions::SetLocalPosY(t, 5);
    EXPECT_EQ(t->localPosition(), Vector3(1, 5, 3));
    TransformExtensions::OffsetLocalPosY(t, 5);
    EXPECT_EQ(t->localPosition(), Vector3(1, 10, 3));
    TransformExtensions::Reset(t);
    EXPECT_EQ(t->localPosition(), Vector3(0.0f));
    EXPECT_EQ(t->localScale(), Vector3(1.0f));
}

TEST(InspectorRotationTest, AnglesTable) {
    struct Case {
        Vector3 euler;
        bool upright;
        Vector3 expected;
    };
    // When upright, an x of 330 loses 360 and gives -30. When not upright, 10 and 300 become 180 -
    // x, so 170 and -120, while 100 is already past the vertical and stays. For y and z, 180 stays
    // but 181 turns into -179.
    const Case cases[] = {
        {{330, 0, 0}, true, {-30, 0, 0}},  {{10, 0, 0}, false, {170, 0, 0}}, {{300, 0, 0}, false, {-120, 0, 0}},
        {{100, 0, 0}, false, {100, 0, 0}}, {{270, 0, 0}, true, {-90, 0, 0}}, {{0, 180, 181}, true, {0, 180, -179}},
        {{0, 200, 0}, true, {0, -160, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 r = TransformExtensions::InspectorAngles(c.euler, c.upright);
        EXPECT_NEAR(r.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-4f);
    }
}

TEST_F(SpatialExtensionsTest, InspectorRotationOfATiltedObject) {
    auto* t = Make("tilted")->transform();
    t->setEulerAngles(Vector3(-30, 0, 0));
    EXPECT_NEAR(TransformExtensions::GetInspectorRotation(t).x, -30.0f, 1e-3f);
}

TEST(VectorAndBoundsTest, Table) {
    EXPECT_EQ(VectorExtensions::Add(Vector3(1, 2, 3), Vector2(1, 1)), Vector3(2, 3, 3));
    // The first operand decides z: a Vector3 keeps its own, while a Vector2 yields 0 and the 3 is
    // dropped.
    EXPECT_EQ(VectorExtensions::Add(Vector2(1, 1), Vector3(1, 2, 3)), Vector3(2, 3, 0));
    EXPECT_FALSE(VectorExtensions::Approximately(Vector2(0, 0), Vector2(0.5f, 0), 0.5f)) << "equal to tolerance";
    EXPECT_TRUE(VectorExtensions::Approximately(Vector3(0, 0, 0), Vector3(0.25f, 0, 0), 0.5f));
    // The factor is held to 1. Without that, 2 + 2 * 2 would give 6.
    EXPECT_FLOAT_EQ(VectorExtensions::LerpBetween(Vector2(2, 4), 2.0f), 4.0f);

    Engine::Bounds box;
    box.extents.x = 1.7f;
    // The half extent loses its fraction before it is doubled: 1.7 gives 1 and then 2, not 3.
    EXPECT_EQ(BoundsExtensions::GetWidth(box), 2);
    box.extents.x = 2.2f;
    EXPECT_EQ(BoundsExtensions::GetWidth(box), 4);
    BoundsExtensions::SetHeight(box, 3.0f);
    EXPECT_FLOAT_EQ(box.extents.y, 1.5f);
}

TEST(VectorAndBoundsTest, RandomBetweenStaysInsideBothEndsIncluded) {
    Engine::Random::ResetShared(1234);
    for (int i = 0; i < 2000; ++i) {
        const float v = VectorExtensions::RandomBetween(Vector2(-1.0f, 3.0f));
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 3.0f);
    }
    EXPECT_FLOAT_EQ(VectorExtensions::RandomBetween(Vector2(2.0f, 2.0f)), 2.0f);
}

} // namespace
