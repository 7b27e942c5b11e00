// What the composition root hands the effects, object groups and blob
// shadows: the run's game clock (standing still in the menu), the bound
// weight-adjustment service, and the current run's runner (none yet).
#include "StartupHarness.h"
#include "economy/WeightAdjustmentService.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/vfx/TrailRenderer.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "online/WeightAdjustment.h"
#include "rendering/TrailVFX.h"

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

} // namespace
} // namespace Vellgate::Tests
