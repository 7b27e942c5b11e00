// A position constraint follows the weighted mean of its sources in the
// late update; weight 0 pulls nothing, nor does an inactive constraint.

#include "engine/animation/PositionConstraint.h"

#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PositionConstraintTest, FollowsTheWeightedMeanOfItsSources) {
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    Engine::SceneManager& scenes = runtime.scenes();
    Engine::SceneObject* a = scenes.CreateObject("A");
    Engine::SceneObject* b = scenes.CreateObject("B");
    a->transform()->setPosition({0.0f, 0.0f, 0.0f});
    b->transform()->setPosition({4.0f, 0.0f, 0.0f});
    auto* shadow = scenes.CreateObject("Shadow")->AddComponent<Engine::PositionConstraint>();
    shadow->AddSource({a->transform(), 0.0f});
    // The constraint moves its object only while a frame runs, so each step runs one before it
    // reads the position.
    runtime.RunFrame();
    EXPECT_EQ(shadow->transform()->position().x, 0.0f) << "weight 0 pulls nothing";

    // A stays in the list with weight 0, so the mean is (0 * 0 + 3 * 4) / (0 + 3) = 4. Without the
    // division by the total weight it would be 12.
    shadow->AddSource({b->transform(), 3.0f});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(shadow->transform()->position().x, 4.0f);

    // B moves to 8 after the switch, so a constraint that still ran would take the shadow there.
    // The 4 is what the last active frame left.
    shadow->constraintActive = false;
    b->transform()->setPosition({8.0f, 0.0f, 0.0f});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(shadow->transform()->position().x, 4.0f) << "an inactive constraint stays";
}

} // namespace
