/*
 * Exercises small scene components by building real objects in a live engine runtime, calling
 * their methods directly and reading the transforms or log messages that result. The fixture owns
 * the runtime and creates objects in it, optionally parented, so each test starts with a scene of
 * its own. Expected positions and scales are worked out by hand from the arguments given to
 * AddComponent. A last test without the fixture checks an exception type by throwing it.
 */
#include "core/util/AxisPlacement.h"
#include "core/util/Comment.h"
#include "core/util/PositiveScaleConstraint.h"
#include "core/util/Rubberband.h"
#include "core/util/SaveGameException.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Core::Util;
using Engine::Vector3;

class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Console::setEcho(false); }
    Engine::SceneObject* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return runtime.scenes().CreateObject(name, parent ? parent->transform() : nullptr);
    }

    Engine::Runtime runtime;
};

TEST_F(ComponentsTest, AxisPlacementAlignsChildrenAndResetsThem) {
    auto* root = Make("row");
    std::vector<Engine::Transform*> children;
    for (int i = 0; i < 3; ++i) {
        children.push_back(Make("c" + std::to_string(i), root)->transform());
        children.back()->setLocalPosition(Vector3(5.0f, 6.0f, 7.0f));
    }
    // Child i belongs at i * 2.5 on Y, so the three land at 0, 2.5 and 5. Their X and Z must keep
    // the 5 and 7 set above, which shows that Align writes one axis only.
    auto* placement = root->AddComponent<AxisPlacement>(AxisPlacement::Axis::Y, AxisPlacement::Pivot::Front, 2.5f);
    placement->Align();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(children[i]->localPosition(), Vector3(5.0f, 2.5f * i, 7.0f)) << i;
    }
    // Unlike Align, Reset clears all three axes, including the X and Z that Align left alone.
    placement->Reset();
    for (auto* child : children) {
        EXPECT_EQ(child->localPosition(), Vector3(0.0f));
    }
}

TEST_F(ComponentsTest, PositiveScaleConstraintUndoesMirroring) {
    auto* parent = Make("parent");
    parent->transform()->setLocalScale(Vector3(-1.0f, 1.0f, -2.0f));
    auto* child = Make("child", parent);
    child->transform()->setLocalScale(Vector3(3.0f, -1.0f, 1.0f));
    auto* constraint = child->AddComponent<PositiveScaleConstraint>();
    constraint->FixScale();
    // Parent times child is negative on every axis (-1 * 3, 1 * -1, -2 * 1), so each local sign
    // flips while its size stays. The world scale becomes (3, 1, 2).
    EXPECT_EQ(child->transform()->localScale(), Vector3(-3.0f, 1.0f, -1.0f));
    const Vector3 world = child->transform()->lossyScale();
    EXPECT_GT(world.x, 0.0f);
    EXPECT_GT(world.y, 0.0f);
    EXPECT_GT(world.z, 0.0f);
    constraint->FixScale(); // nothing mirrored any more: unchanged
    EXPECT_EQ(child->transform()->localScale(), Vector3(-3.0f, 1.0f, -1.0f));
}

TEST_F(ComponentsTest, RubberbandFollowsAtItsSpeedButNeverLagsTooFar) {
    auto* target = Make("target");
    auto* follower = Make("follower");
    // The goal is the target's position plus the offset (0, 1, 0). The follower moves at 2 units
    // per second and may trail by at most 5.
    auto* band = follower->AddComponent<Rubberband>(target->transform(), 2.0f, Vector3(0.0f, 1.0f, 0.0f), 5.0f);

    target->transform()->setPosition(Vector3(0.0f, -1.0f, 3.0f)); // goal (0, 0, 3)
    band->Follow(0.5f);
    EXPECT_FLOAT_EQ(follower->transform()->position().z, 1.0f); // speed * time
    // Ten seconds would allow a step of 20 with only 2 left to go, so the step has to be cut to
    // the remaining distance.
    band->Follow(10.0f);
    EXPECT_EQ(follower->transform()->position(), Vector3(0.0f, 0.0f, 3.0f)); // not past the goal

    target->transform()->setPosition(Vector3(0.0f, -1.0f, 103.0f)); // goal 100 away
    // A step of 1 would still leave a gap of 99. The distance limit overrides the speed and pulls
    // the follower to 5 from the goal.
    band->Follow(0.5f);
    EXPECT_NEAR(glm::distance(follower->transform()->position(), Vector3(0.0f, 0.0f, 103.0f)), 5.0f, 1e-4f);

    // The band still refers to the destroyed target here, and Follow must then leave the follower
    // where it stands.
    Engine::Object::Destroy(target);
    const Vector3 before = follower->transform()->position();
    band->Follow(1.0f);
    EXPECT_EQ(follower->transform()->position(), before);
}

TEST_F(ComponentsTest, CommentLogsOnlyErrorNotesAndDisablesItself) {
    // Declared before the subscription, so it is destroyed after it; the handler holds a reference
    // to this vector.
    std::vector<std::string> errors;
    auto subscription = Engine::Console::messageReceivedThreaded().Subscribe(
        [&errors](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) {
                errors.push_back(message);
            }
        });
    auto* noted = Make("Gate");
    // Adding the component is enough to log the note and disable it; no other call is made before
    // the checks.
    auto* error = noted->AddComponent<Comment>("fix the collider", Comment::LogType::Error);
    auto* warning = noted->AddComponent<Comment>("later", Comment::LogType::Warning);
    EXPECT_EQ(errors, (std::vector<std::string>{"[Comment:Gate] fix the collider"}));
    EXPECT_FALSE(error->enabled());
    EXPECT_FALSE(warning->enabled());
}

TEST(SaveGameExceptionTest, IsAnIOErrorWithItsCause) {
    const auto inner = std::make_exception_ptr(Engine::EndOfStreamError());
    try {
        throw SaveGameException("save failed", inner);
    } catch (const Engine::IOError& error) {
        EXPECT_EQ(error.message(), "save failed");
        // Equal exception pointers refer to the same exception object, so the cause is passed on
        // and not rebuilt.
        EXPECT_EQ(error.inner(), inner);
    }
}

} // namespace
