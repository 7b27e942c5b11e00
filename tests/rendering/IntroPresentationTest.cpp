// The intro chunk's look: the menu's and the run's bend, the cinematic's
// effects and the drones' motion.
#include "rendering/IntroPresentation.h"

#include "RenderingTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IntroProps.h"
#include "rendering/BendEffect.h"
#include "rendering/SceneObjectVFX.h"
#include "rendering/TransformAnimator.h"

using namespace Vellgate::Rendering;

namespace {

// Drives IntroPresentation with the props of two chunks and reads back what it changed. The bend
// is read from the global shader vector, the effects from isPlaying and the drones' motion from
// the enabled flags of their animators. Props are handed over on each call, so the second chunk
// shows that a call touches only the chunk it was given. The base fixture's SetUp has to run
// first, since the scene objects and the frame run here rely on it.
class IntroPresentationTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        intro._bend = {40.0f, 0.0f};
        run._bend = {10.0f, 0.0f};
        auto* host = Engine::SceneObject::Create("Intro");
        look = host->AddComponent<IntroPresentation>();
        // The component holds plain pointers to the fixture's own bends, which therefore have to
        // stay alive while it is in use.
        look->_introSequenceBendOverride = &intro;
        look->_defaultBendEffect = &run;
        props = MakeProps("Chunk");
        other = MakeProps("OtherChunk");
        runtime->RunFrame();
    }
    // One chunk's props, as its template holds them.
    static Vellgate::Level::IntroProps* MakeProps(const char* name) {
        auto* chunk = Engine::SceneObject::Create(name);
        auto* held = chunk->AddComponent<Vellgate::Level::IntroProps>();
        // Each part gets its own child object under the chunk, so effects that switch their object
        // on and off do not affect one another.
        auto effect = [&](const char* part) {
            return Engine::SceneObject::Create(part, chunk->transform())->AddComponent<SceneObjectVFX>();
        };
        held->_hackBombExplosionVFX = effect("Explosion");
        held->_securityCameraSmokeAndSparks = effect("Sparks");
        held->_truckTireSmoke = effect("TyreSmoke");
        held->_droneEffects = {effect("Drone1"), effect("Drone2")};
        auto animator = [&](const char* part) {
            return Engine::SceneObject::Create(part, chunk->transform())->AddComponent<TransformAnimator>();
        };
        held->_droneTransformAnimators = {animator("Hover1"), animator("Hover2")};
        held->_droneJitterTransformAnimator = animator("Jitter");
        return held;
    }
    // The shader value is a thousandth of the configured bend: 40 reads back as 0.040 and 10 as
    // 0.010.
    float BendX() const { return Engine::Shader::GetGlobalVector(BendEffect::bendMultiplier()).x; }
    // The props hold their parts as plain behaviours. The cast result is used unchecked, so the
    // part passed in must be set and must be a VFX.
    static bool IsPlaying(Engine::Behaviour* part) { return dynamic_cast<VFX*>(part)->isPlaying(); }
    // The order is explosion, camera sparks, tyre smoke, first drone, second drone; the expected
    // lists below follow it.
    static std::vector<bool> Playing(const Vellgate::Level::IntroProps* p) {
        return {IsPlaying(p->_hackBombExplosionVFX), IsPlaying(p->_securityCameraSmokeAndSparks),
                IsPlaying(p->_truckTireSmoke), IsPlaying(p->_droneEffects[0]), IsPlaying(p->_droneEffects[1])};
    }
    // The order is first hover, second hover, jitter.
    static std::vector<bool> Moving(const Vellgate::Level::IntroProps* p) {
        return {p->_droneTransformAnimators[0]->enabled(), p->_droneTransformAnimators[1]->enabled(),
                p->_droneJitterTransformAnimator->enabled()};
    }
    std::vector<bool> Playing() const { return Playing(props); }
    std::vector<bool> Moving() const { return Moving(props); }

    BendEffect intro{"IntroBend"};
    BendEffect run{"DefaultBend"};
    IntroPresentation* look = nullptr;
    Vellgate::Level::IntroProps* props = nullptr;
    Vellgate::Level::IntroProps* other = nullptr;
};

} // namespace

TEST_F(IntroPresentationTest, TheMenuBendsAtOnceAndTheRunsBendBlendsInOrAppliesAtOnce) {
    look->ApplyIntroBend();
    EXPECT_NEAR(BendX(), 0.040f, 1e-6f);
    look->ApplyDefaultBend(0.25f); // four frames of 1/16 s; the first step at once
    // From 40 to 10 in four steps is 7.5 a step, so the first gives 32.5, which reads back as
    // 0.0325. Three more steps reach 10, and the fourth frame must not go past it.
    EXPECT_NEAR(BendX(), 0.0325f, 1e-6f);
    runtime->RunFrames(4);
    EXPECT_NEAR(BendX(), 0.010f, 1e-6f);
    look->ApplyIntroBend();
    // No frame runs before the check, so a duration of 0 has to set the end value within the call
    // itself.
    look->ApplyDefaultBend(0.0f); // a skip
    EXPECT_NEAR(BendX(), 0.010f, 1e-6f);
}

TEST_F(IntroPresentationTest, TheBreakoutPlaysItsEffectsAndTheDronesJitterUntilTheMenuIsBack) {
    look->ResetEffects(props);
    look->ResetEffects(other);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false, false}));
    // At rest the two hover animators run and the jitter does not; the breakout swaps them.
    EXPECT_EQ(Moving(), (std::vector<bool>{true, true, false}));
    look->PlayBreakoutEffects(props);
    // The tyre smoke is still off, as it has its own call and is not part of the breakout.
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(Moving(), (std::vector<bool>{false, false, true}));
    look->PlayTireSmoke(props);
    EXPECT_TRUE(IsPlaying(props->_truckTireSmoke));
    // Only the asking chunk's props act.
    EXPECT_EQ(Playing(other), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(Moving(other), (std::vector<bool>{true, true, false}));
    // Reset has to undo both earlier calls, the tyre smoke included, and give the drones back
    // their hover.
    look->ResetEffects(props);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(Moving(), (std::vector<bool>{true, true, false}));
}

TEST_F(IntroPresentationTest, UnsetPartsAreSkipped) {
    // This one has no bends assigned, and its calls get null props as well.
    IntroPresentation* bare = Engine::SceneObject::Create("Bare")->AddComponent<IntroPresentation>();
    bare->ApplyIntroBend();
    bare->ApplyDefaultBend(0.25f);
    bare->ResetEffects(nullptr);
    bare->PlayBreakoutEffects(nullptr);
    bare->PlayTireSmoke(nullptr);
    // A prop of another kind than an effect or an animator is passed over.
    other->_truckTireSmoke = other->_droneJitterTransformAnimator;
    // An empty entry in the list must not keep the entries after it from playing.
    other->_droneEffects[0] = nullptr;
    look->PlayBreakoutEffects(other);
    look->PlayTireSmoke(other);
    // Only this part is asked, because Playing(other) would also cast the emptied entry and the
    // animator now standing in for the tyre smoke.
    EXPECT_TRUE(IsPlaying(other->_droneEffects[1]));
    // The global bend is still 0, so the calls without bends assigned have written nothing to it.
    EXPECT_NEAR(BendX(), 0.0f, 1e-6f);
}
