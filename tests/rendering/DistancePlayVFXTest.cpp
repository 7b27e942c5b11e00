// An effect obstacle that plays once when the runner comes near, at once
// when its start is already behind the runner.

#include "rendering/DistancePlayVFX.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/ToggleSceneObjectVFX.h"
#include "rendering/VFX.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vellgate::Rendering::DistancePlayVFX;
using Vellgate::Rendering::VFX;

// Moves a runner along z and checks when DistancePlayVFX starts its effect. The obstacle stands at
// z 100 with a start distance of 20, so the line to cross is z 80. The type finds the runner
// through the function given to InitializeType, which reads the fixture's current runner when
// called. The tests call DoInit, DoUpdate and DoChunkDespawned by hand instead of running frames.
class DistancePlayVFXTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Engine::Runtime>();
        runner = Engine::SceneObject::Create("Runner")->transform();
        // The runner core's type stays opaque here; any pointer names the runner.
        DistancePlayVFX::InitializeType([this](Vellgate::Run::Character::ICharacter*) { return runner; });
        Engine::SceneObject* o = Engine::SceneObject::Create("Sparks");
        o->transform()->setPosition({0.0f, 0.0f, 100.0f});
        effect = Engine::SceneObject::Create("Effect")->AddComponent<Vellgate::Rendering::ToggleSceneObjectVFX>();
        obstacle = o->AddComponent<DistancePlayVFX>();
        obstacle->_characterDistanceStart = 20.0f;
        obstacle->_vfxs = {effect};
    }
    // The runner lookup captures this fixture, so it is taken back before the fixture is gone.
    void TearDown() override {
        DistancePlayVFX::ResetTypeForTests();
        runtime.reset();
    }
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Transform* runner = nullptr;
    VFX* effect = nullptr;
    DistancePlayVFX* obstacle = nullptr;
};

TEST_F(DistancePlayVFXTest, ItPlaysOnceWhenTheRunnerComesWithinItsStartDistance) {
    obstacle->DoInit(nullptr);
    EXPECT_FALSE(effect->isPlaying());
    runner->setPosition({0.0f, 0.0f, 79.0f});
    obstacle->DoUpdate(0.02f, true);
    EXPECT_FALSE(effect->isPlaying());
    // 100 - 20 = 80, and the boundary itself counts, while 79 was still too far.
    runner->setPosition({0.0f, 0.0f, 80.0f});
    obstacle->DoUpdate(0.02f, true);
    EXPECT_TRUE(effect->isPlaying());
    // The runner is still in range here, yet the play count must stay at 1.
    obstacle->DoUpdate(0.02f, true);
    EXPECT_EQ(effect->playCount(), 1);
    obstacle->DoChunkDespawned();
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(DistancePlayVFXTest, AStartAlreadyPassedPlaysAtOnceAndAsksForNoUpdates) {
    // 90 is already beyond 80, so DoInit itself plays the effect and the later update adds no
    // second play.
    runner->setPosition({0.0f, 0.0f, 90.0f});
    obstacle->DoInit(nullptr);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(obstacle->hasRun());
    obstacle->DoUpdate(0.02f, true);
    EXPECT_EQ(effect->playCount(), 1);
}

} // namespace
