// The vault model's door and lights: IsOpen from 80 % of the "open" state
// only; star effects flash both centre glows and leave them black, each
// renderer coloured through its own block, so renderers sharing a material
// do not colour one another.
#include "hideout/VaultAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace {

using Engine::AnimatorController;
using Engine::Color;
using Vellgate::Hideout::VaultAnimationController;

// Builds a two-state door. "idle" moves to "open" once the "open" trigger is set, and "open" has
// no transition out, so its time runs on and IsOpen can be read at every stage. The "open" clip
// lasts one second at speed 1, so normalised time equals the seconds spent in the state. No
// transition here reads "tap".
std::shared_ptr<AnimatorController> DoorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "VaultDoor";
    c->parameters.push_back({"open", AnimatorController::ParameterType::Trigger});
    c->parameters.push_back({"tap", AnimatorController::ParameterType::Bool});
    c->clips.push_back(std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{"idle", 1.0f, true, {}}));
    c->clips.push_back(std::make_shared<AnimatorController::Clip>(AnimatorController::Clip{"open", 1.0f, false, {}}));
    AnimatorController::Transition toOpen;
    toOpen.destination = "open";
    toOpen.conditions.push_back({AnimatorController::Condition::Mode::If, "open", 0.0f});
    c->states = {{"idle", "idle", 1.0f, {toOpen}}, {"open", "open", 1.0f, {}}};
    return c;
}

// Reads the colour from the renderer's own block, not from its material. Two renderers on one
// material can therefore be told apart, and a colour written to the shared material would not show
// up here.
Color BlockColor(const Engine::MeshRenderer& renderer) {
    Engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetColor(Engine::Shader::PropertyToID("_Color"));
}

class VaultAnimationControllerTest : public ::testing::Test {
protected:
    // Calls with the same material pointer give renderers that share it and differ only in their
    // object and their property block, which is the case the colour test needs.
    Engine::MeshRenderer* Renderer(const char* name, std::shared_ptr<Engine::Material> material) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(vault->transform(), false);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(std::move(material));
        return renderer;
    }

    // The order of these members matters: the tween manager takes the runtime's loop, so the
    // runtime is built before it and destroyed after it.
    Engine::Runtime runtime;
    Engine::TweenManager tweens{&runtime.loop()};
    Engine::SceneObject* vault = Engine::SceneObject::Create("Vault");
};

TEST_F(VaultAnimationControllerTest, IsOpenFromEightyPercentOfTheOpenStateOnly) {
    auto* animator = vault->AddComponent<Engine::Animator>();
    animator->setRuntimeAnimatorController(DoorController());
    auto* controller = vault->AddComponent<VaultAnimationController>();
    controller->_animator = animator;
    // Plays the idle state first, where IsOpen has to be false because of the state itself,
    // whatever its normalised time.
    animator->Advance(0.1f);
    EXPECT_FALSE(controller->IsOpen()) << "another state";

    controller->TriggerOpen();
    // Frame by frame until the state has played 80 %: closed on every frame before it, open from it on.
    bool sawClosedInOpenState = false;
    // 240 frames are four seconds, ample for a one-second clip, and the break ends the loop once
    // the clip has played through. Each frame adds 1/60, so the state runs for about 48 frames
    // before it reaches 0.8.
    for (int frame = 0; frame < 240; ++frame) {
        animator->Advance(1.0f / 60.0f);
        const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (!state.IsName("open")) continue;
        EXPECT_EQ(controller->IsOpen(), state.normalizedTime >= VaultAnimationController::OpenAt)
            << "at " << state.normalizedTime;
        if (state.normalizedTime < VaultAnimationController::OpenAt) sawClosedInOpenState = true;
        if (state.normalizedTime >= 1.0f) break;
    }
    // Guards the loop above: without it the test could pass although no frame fell inside the
    // state below the threshold.
    EXPECT_TRUE(sawClosedInOpenState);
    EXPECT_TRUE(controller->IsOpen());
}

TEST_F(VaultAnimationControllerTest, TwoStarEffectsLeaveBothGlowsActiveAndBlackEachRendererByItsOwnBlock) {
    auto shared = std::make_shared<Engine::Material>();
    auto* controller = vault->AddComponent<VaultAnimationController>();
    controller->_vaultColor = Color(0.2f, 0.6f, 1.0f, 1.0f);
    controller->_centerGlow = Renderer("CenterGlow", shared);
    controller->_centerGlowBoost = Renderer("CenterGlowBoost", shared);
    controller->_backgroundRays = Renderer("BackgroundRays", shared);
    // Called by hand after the renderer fields are set, because it has to hide the glow and the
    // rays and give the rays their colour.
    controller->OnEnable();
    EXPECT_FALSE(controller->_centerGlow->sceneObject()->activeSelf());
    EXPECT_FALSE(controller->_backgroundRays->sceneObject()->activeSelf());
    EXPECT_EQ(BlockColor(*controller->_backgroundRays), controller->_vaultColor);

    controller->PlayStarEffect();
    runtime.RunFrames(3);
    // The second effect starts three frames after the first, so the count and the final black are
    // checked for two plays in quick succession.
    controller->PlayStarEffect();
    EXPECT_TRUE(controller->_centerGlow->sceneObject()->activeSelf());
    EXPECT_TRUE(controller->_centerGlowBoost->sceneObject()->activeSelf());
    runtime.RunFrames(3);
    // Mid-flash the boost goes towards white and the glow towards the vault's colour, apart.
    EXPECT_NE(BlockColor(*controller->_centerGlow), BlockColor(*controller->_centerGlowBoost));
    // Sixty more frames let both effects run out. The glows then rest at opaque black on active
    // objects; they are not hidden again as after OnEnable.
    runtime.RunFrames(60);
    EXPECT_EQ(controller->starEffectsPlayed(), 2);
    EXPECT_TRUE(controller->_centerGlow->sceneObject()->activeSelf());
    EXPECT_TRUE(controller->_centerGlowBoost->sceneObject()->activeSelf());
    EXPECT_EQ(BlockColor(*controller->_centerGlow), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(BlockColor(*controller->_centerGlowBoost), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(BlockColor(*controller->_backgroundRays), controller->_vaultColor) << "the shared material is untouched";
}

} // namespace
