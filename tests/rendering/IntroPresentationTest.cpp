// The intro chunk's look: the menu's and the run's bend, the cinematic's
// effects and the drones' motion.
#include "RenderingTestSupport.h"

#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "rendering/BendEffect.h"
#include "rendering/IntroPresentation.h"
#include "rendering/SceneObjectVFX.h"
#include "rendering/TransformAnimator.h"

using namespace Vellgate::Rendering;

namespace {

class IntroPresentationTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        intro._bend = {40.0f, 0.0f};
        run._bend = {10.0f, 0.0f};
        auto* host = Engine::SceneObject::Create("Intro");
        look = host->AddComponent<IntroPresentation>();
        look->_introSequenceBendOverride = &intro;
        look->_defaultBendEffect = &run;
        auto effect = [&](const char* name) {
            return Engine::SceneObject::Create(name, host->transform())->AddComponent<SceneObjectVFX>();
        };
        look->_hackBombExplosionVFX = effect("Explosion");
        look->_securityCameraSmokeAndSparks = effect("Sparks");
        look->_truckTireSmoke = effect("TyreSmoke");
        look->_droneEffects = {effect("Drone1"), effect("Drone2")};
        auto animator = [&](const char* name) {
            return Engine::SceneObject::Create(name, host->transform())->AddComponent<TransformAnimator>();
        };
        look->_droneTransformAnimators = {animator("Hover1"), animator("Hover2")};
        look->_droneJitterTransformAnimator = animator("Jitter");
        runtime->RunFrame();
    }
    float BendX() const { return Engine::Shader::GetGlobalVector(BendEffect::bendMultiplier()).x; }
    std::vector<bool> Playing() const {
        return {look->_hackBombExplosionVFX->isPlaying(), look->_securityCameraSmokeAndSparks->isPlaying(),
                look->_truckTireSmoke->isPlaying(), look->_droneEffects[0]->isPlaying(),
                look->_droneEffects[1]->isPlaying()};
    }
    std::vector<bool> Moving() const {
        return {look->_droneTransformAnimators[0]->enabled(), look->_droneTransformAnimators[1]->enabled(),
                look->_droneJitterTransformAnimator->enabled()};
    }

    BendEffect intro{"IntroBend"};
    BendEffect run{"DefaultBend"};
    IntroPresentation* look = nullptr;
};

} // namespace

TEST_F(IntroPresentationTest, TheMenuBendsAtOnceAndTheRunsBendBlendsInOrAppliesAtOnce) {
    look->ApplyIntroBend();
    EXPECT_NEAR(BendX(), 0.040f, 1e-6f);
    look->ApplyDefaultBend(0.25f); // four frames of 1/16 s; the first step at once
    EXPECT_NEAR(BendX(), 0.0325f, 1e-6f);
    runtime->RunFrames(4);
    EXPECT_NEAR(BendX(), 0.010f, 1e-6f);
    look->ApplyIntroBend();
    look->ApplyDefaultBend(0.0f); // a skip
    EXPECT_NEAR(BendX(), 0.010f, 1e-6f);
}

TEST_F(IntroPresentationTest, TheBreakoutPlaysItsEffectsAndTheDronesJitterUntilTheMenuIsBack) {
    look->ResetEffects();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(Moving(), (std::vector<bool>{true, true, false}));
    look->PlayBreakoutEffects();
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(Moving(), (std::vector<bool>{false, false, true}));
    look->PlayTireSmoke();
    EXPECT_TRUE(look->_truckTireSmoke->isPlaying());
    look->ResetEffects();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(Moving(), (std::vector<bool>{true, true, false}));
}

TEST_F(IntroPresentationTest, UnsetPartsAreSkipped) {
    IntroPresentation* bare = Engine::SceneObject::Create("Bare")->AddComponent<IntroPresentation>();
    bare->ApplyIntroBend();
    bare->ApplyDefaultBend(0.25f);
    bare->ResetEffects();
    bare->PlayBreakoutEffects();
    bare->PlayTireSmoke();
    EXPECT_NEAR(BendX(), 0.0f, 1e-6f);
}
