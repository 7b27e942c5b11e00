// What the composition root hands the effects, object groups and blob
// shadows: the run's game clock (standing still in the menu), the bound
// weight-adjustment service, and the current run's runner (none yet); the
// moving obstacles' effects side, the UI camera of glitching texts, and
// the runner's ghost trail the run's speed and world shifts.
#include "StartupHarness.h"
#include "app/states/Autopilot.h"
#include "economy/WeightAdjustmentService.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/vfx/TrailRenderer.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "online/WeightAdjustment.h"
#include "rendering/CharacterTrail.h"
#include "rendering/CharacterTrailObject.h"
#include "rendering/GlitchTextHelper.h"
#include "rendering/MovingObstacleEffects.h"
#include "rendering/TrailVFX.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevel.h"
#include "run/level/LevelData.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(EffectsStartupTest, TheRootWiresTheGameClockTheWeightAdjustmentsAndTheRunner) {
    StartupHarness harness("effects");
    harness.Start();
    ASSERT_GT(harness.StepUntilMenu(600), 0);

    // Game seconds stand still in the menu; scaled seconds do not.
    auto delayed = [&](Rendering::TimeMode mode) {
        Engine::SceneObject* object = harness.runtime->scenes().CreateObject("Trail");
        object->AddComponent<Engine::TrailRenderer>();
        auto* effect = object->AddComponent<Rendering::TrailVFX>();
        effect->_delay = 0.5f;
        effect->_timeMode = mode;
        effect->Play(0.0f);
        return object->GetComponent<Engine::TrailRenderer>();
    };
    Engine::TrailRenderer* onGameTime = delayed(Rendering::TimeMode::GameSeconds);
    Engine::TrailRenderer* onScaledTime = delayed(Rendering::TimeMode::ScaledSeconds);
    harness.Step(60);
    EXPECT_FALSE(onGameTime->emitting()) << "no run: the game clock does not move";
    EXPECT_TRUE(onScaledTime->emitting());

    // A downloaded adjustment reaches the chunk's groups at their next draw.
    Engine::SceneObject* props = harness.runtime->scenes().CreateObject("Props");
    Engine::SceneObject* crates = harness.runtime->scenes().CreateObject("Crates");
    Engine::SceneObject* lamp = harness.runtime->scenes().CreateObject("Lamp");
    auto* groups = props->AddComponent<Interactables::WeightedEnableRandomObjectGroup>();
    groups->_domains = {"levelProps"};
    groups->_minGroupsToEnable = 1;
    groups->_groupsToPickFrom.resize(2);
    groups->_groupsToPickFrom[0]._name = "Crates";
    groups->_groupsToPickFrom[0]._groupElements = {crates};
    groups->_groupsToPickFrom[1]._name = "Lamp";
    groups->_groupsToPickFrom[1]._groupElements = {lamp};
    Online::WeightAdjustmentTable table;
    table["levelProps"]["Crates"] = Online::WeightAdjustment{Online::WeightAdjustmentType::Multiply, 0.0f};
    auto service =
        std::dynamic_pointer_cast<Economy::WeightAdjustmentService>(Service::Get<Economy::IWeightAdjustmentService>());
    ASSERT_NE(service, nullptr);
    service->AddWeightAdjustments(&table);
    for (int i = 0; i < 30; ++i) {
        groups->Randomize(true);
        ASSERT_FALSE(crates->activeSelf());
        ASSERT_TRUE(lamp->activeSelf());
    }

    // Without a run there is no runner to fade a shadow in for.
    Engine::SceneObject* shadow = harness.runtime->scenes().CreateObject("BlobShadow", props->transform());
    shadow->SetActive(false);
    auto* projector = shadow->AddComponent<Engine::Projector>();
    projector->setMaterial(std::make_shared<Engine::Material>("Projector", "Blob"));
    shadow->AddComponent<Interactables::BlobShadowEnabler>()->_projector = projector;
    shadow->SetActive(true);
    harness.Step(2);
    EXPECT_FALSE(projector->enabled());
}

TEST(EffectsStartupTest, TheRunnersTrailFollowsTheRunsWorldShiftAndSpeed) {
    StartupHarness harness("trail");
    harness.Start();
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(harness.FinishPrimaryTutorial());
    // A near floating origin, so the first shift comes after a few chunks.
    auto levelData = Engine::Resources::Load<Run::Level::LevelData>("Run/LevelData");
    ASSERT_NE(levelData, nullptr);
    levelData->_worldResetDistance = 40.0f;
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    EXPECT_NE(dynamic_cast<Rendering::MovingObstacleEffects*>(Interactables::MovingObstacleServices::effects()),
              nullptr);
    ASSERT_NE(Service::Get<UI::Core::IUISystem>()->cameraUI(), nullptr) << "the glitching texts' camera";
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
    pilot->seed = 3;
    pilot->runSeconds = 60.0;
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(harness.runtime->loop(), &keys);
    pilot->steeringInput = &keys;
    auto controller = Service::Get<Run::IGameController>();
    Run::Level::ILevel* level = nullptr;
    for (int frame = 0; frame < 600 && !level; ++frame) {
        harness.Step();
        const Run::IRun* run = controller->currentRun();
        if (run && run->level() && run->level()->character()) level = run->level();
    }
    ASSERT_NE(level, nullptr);

    // The trail on the runner, as on its model.
    Engine::SceneObject* ghost = harness.runtime->scenes().CreateTemplate("Ghost");
    ghost->AddComponent<Rendering::CharacterTrailObject>();
    Engine::SceneObject* model = harness.runtime->scenes().CreateObject("TrailModel", level->character()->transform());
    model->SetActive(false);
    auto* trail = model->AddComponent<Rendering::CharacterTrail>();
    trail->_trailTemplate = ghost;
    model->SetActive(true);
    float shift = 0.0f;
    Engine::Subscription shifted = level->onWorldReset().Subscribe([&](Engine::Vector3 by) { shift = by.z; });
    for (int frame = 0; frame < 60 * 30 && shift == 0.0f; ++frame)
        harness.Step();
    ASSERT_LT(shift, -80.0f) << "the world shifted back";
    // Unshifted, the last ghost's place would lie the width of the shift
    // away, and the frame's ghosts would be strung out across the gap.
    EXPECT_LT(glm::length(trail->lastSpawnPosition() - model->transform()->position()), 5.0f);

    const float normalized = Service::Get<Run::Level::IGameSpeedProvider>()->normalizedSpeed();
    ASSERT_GT(normalized, 0.0f);
    ASSERT_FALSE(trail->ghosts().empty());
    EXPECT_NEAR(trail->ghosts().front()->lifetime(), trail->_lifetime / normalized, 1e-4f) << "faster at speed";
}

} // namespace
} // namespace Vellgate::Tests
