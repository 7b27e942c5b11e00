// Placement math, hierarchy search order and template instantiation.
#include "engine/base/Errors.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Checks transform math, search order and the copying of templates on objects made through a real
// scene manager. Vectors are compared per component within 1e-4, since rotation and scale leave
// rounding errors. The tests need no frames: placement, searches and instantiation, including the
// waking of a copy, give their results at once.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Console::setEcho(false); }
    Runtime runtime;
    SceneManager& scenes = runtime.scenes();
};

// The child's local (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
// moved by the parent's (10, 0, 0), which gives (12, 0, 0).
TEST_F(SceneTest, WorldPlacementThroughAParentChain) {
    auto* parent = scenes.CreateObject("parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setRotation(Euler(0, 90, 0)); // forward turns into right
    parent->transform()->setLocalScale({2, 2, 2});
    auto* child = scenes.CreateObject("child", parent->transform());
    child->transform()->setLocalPosition({0, 0, 1});

    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    Vector3 p{3, -4, 5};
    // Going to world space and back must return the same point, whatever the chain of parents does
    // in between.
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->TransformPoint(p)), p);

    // Keeping the world placement across a re-parent.
    child->transform()->SetParent(nullptr, true);
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->localScale(), {2, 2, 2});
    // With false the local values stay and the world placement changes: the former root position
    // (12, 0, 0) becomes the local one.
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->transform()->localPosition(), {12, 0, 0});
}

// The tree holds two objects named x: one below a, and one directly below root but after a. Depth
// first reaches the deeper one before the shallower one.
TEST_F(SceneTest, SearchesGoDepthFirstInChildOrder) {
    auto* root = scenes.CreateObject("root");
    auto* a = scenes.CreateObject("a", root->transform());
    auto* deep = scenes.CreateObject("x", a->transform());
    auto* b = scenes.CreateObject("x", root->transform());
    deep->setTag("Pickup");
    b->setTag("Pickup");
    EXPECT_EQ(root->transform()->FindInHierarchy("x"), deep->transform());
    EXPECT_EQ(SceneObject::FindWithTag("Pickup"), deep);
    deep->SetActive(false);
    EXPECT_EQ(SceneObject::FindWithTag("Pickup"), b);                      // active objects only
    EXPECT_EQ(root->transform()->FindInHierarchy("x"), deep->transform()); // inactive included
    EXPECT_EQ(root->transform()->Find("a/x"), deep->transform());
    EXPECT_EQ(SceneObject::Find("root/a"), a);
    // Changes the child order, which the depth-first searches follow.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_THROW(root->setLayer(32), ArgumentOutOfRangeError);
}

class Spinner : public Behaviour {
public:
    float speed = 1.0f;
    Transform* target = nullptr; // points into its own tree
    int awakes = 0;
    // After the member copy, target still points into the template's tree; the map swaps it for
    // the matching object in the new tree.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }

protected:
    void Awake() override { ++awakes; }
};

// The deleted copy constructor makes cloning impossible. The default constructor has to be
// declared because declaring any constructor removes the implicit one.
class NoCopy : public Component {
public:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
};

TEST_F(SceneTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    auto* tpl = scenes.CreateTemplate("Coin");
    auto* mesh = scenes.CreateObject("Mesh", tpl->transform());
    auto* spin = tpl->AddComponent<Spinner>();
    spin->speed = 4.0f;
    spin->target = mesh->transform();
    EXPECT_EQ(spin->awakes, 0); // templates never wake
    EXPECT_EQ(SceneObject::Find("Coin"), nullptr);

    auto* parent = scenes.CreateObject("Level");
    // Moved away so that world and local placement differ: the copy ends at (1, 2, 3) in world
    // space, not at z = 103.
    parent->transform()->setPosition({0, 0, 100});
    auto* copy = scenes.Instantiate(*tpl, parent->transform(), {1, 2, 3}, Quaternion(1, 0, 0, 0));
    EXPECT_EQ(copy->name(), "Coin(Clone)");
    ExpectNear(copy->transform()->position(), {1, 2, 3});
    auto* cs = copy->GetComponent<Spinner>();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->speed, 4.0f);
    // The template's count was 0 when copied, so the 1 comes from the copy's own waking, without a
    // frame.
    EXPECT_EQ(cs->awakes, 1);
    EXPECT_EQ(cs->target, copy->transform()->Find("Mesh"));
    // Remapping works on the copy and leaves the template's reference alone.
    EXPECT_EQ(spin->target, mesh->transform());

    // Passing a component clones its whole object and returns the component on the copy.
    auto* byComponent = scenes.Instantiate(*spin);
    EXPECT_EQ(byComponent->sceneObject()->name(), "Coin(Clone)");

    auto* bad = scenes.CreateTemplate("Bad");
    bad->AddComponent<NoCopy>();
    // Taken after the template is made, so any difference later would come from the failed copy.
    int roots = scenes.activeScene().rootCount();
    EXPECT_THROW(scenes.Instantiate(*bad), NotSupportedError);
    EXPECT_EQ(scenes.activeScene().rootCount(), roots); // nothing half-made left behind
}

} // namespace
