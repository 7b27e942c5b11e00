// What each effect kind counts as running and what its play and stop do.
#include "VFXFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/TrailRenderer.h"
#include "rendering/CompositeVFX.h"
#include "rendering/GibVFX.h"
#include "rendering/HardBlinkingVFX.h"
#include "rendering/ParticleSystemVFX.h"
#include "rendering/SceneObjectVFX.h"
#include "rendering/ToggleSceneObjectVFX.h"
#include "rendering/TrailVFX.h"

namespace Vellgate::Rendering::Testing {
namespace {

// Plays and stops the effect kinds on real scene objects and checks the engine part behind each:
// particle system, trail, renderers or the object's active flag. Objects, the passing of time and
// the game's time scale come from the VFXTest base. Particle effects are built by one helper that
// configures them while their object is inactive. Endings are watched through stopped(), so the
// tests cover both an explicit Stop and an effect that ends by itself.
class EffectKindsTest : public VFXTest {
protected:
    // The object stays inactive until the system's duration and lifetime and the effect's time
    // mode are set, so activation already sees the final values. T lets a test put another
    // particle effect, such as GibVFX, on the same setup.
    template <class T = ParticleSystemVFX>
    T* Particles(const char* name, Engine::SceneObject* parent = nullptr, float lifetime = 0.5f) {
        Engine::SceneObject* object = Object(name, parent);
        object->SetActive(false);
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->duration = 0.5f;
        system->startLifetime = lifetime;
        auto* effect = object->AddComponent<T>();
        effect->_timeMode = TimeMode::ScaledSeconds;
        object->SetActive(true);
        return effect;
    }
};

TEST_F(EffectKindsTest, AParticleEffectThatDiesOutStopsAndEndsItsComposite) {
    Engine::SceneObject* root = Object("Explosion");
    // The root is held inactive until both children and the composite are in place.
    root->SetActive(false);
    ParticleSystemVFX* quick = Particles("Quick", root, 0.25f);
    ParticleSystemVFX* slow = Particles("Slow", root, 1.0f);
    auto* composite = root->AddComponent<CompositeVFX>();
    root->SetActive(true);
    int quickStopped = 0, compositeStopped = 0;
    auto a = quick->stopped().Subscribe([&] { ++quickStopped; });
    auto b = composite->stopped().Subscribe([&] { ++compositeStopped; });

    composite->Play(0.0f);
    EXPECT_TRUE(quick->particleSystem()->isPlaying());
    // Emission lasts 0.5 s, so the quick system's last particle is gone by 0.5 + 0.25 = 0.75 s,
    // while the slow one's can live until 0.5 + 1.0 = 1.5 s. The first second therefore ends only
    // the quick one, and the next second ends the slow one and with it the composite.
    Seconds(1.0);
    EXPECT_EQ(quickStopped, 1) << "its system reported the end";
    EXPECT_FALSE(quick->isPlaying());
    EXPECT_EQ(compositeStopped, 0) << "the slow one still has particles out";
    Seconds(1.0);
    EXPECT_FALSE(slow->isPlaying());
    EXPECT_EQ(compositeStopped, 1);
}

TEST_F(EffectKindsTest, StopBehaviourAndClearingOnPlay) {
    ParticleSystemVFX* effect = Particles("Sparks");
    // At 8 particles a second, 0.25 s is enough for about two, and their 0.5 s lifetime keeps them
    // alive past the Stop below.
    effect->particleSystem()->rateOverTime = 8.0f;
    effect->Play(0.0f);
    Seconds(0.25);
    EXPECT_GT(effect->particleSystem()->particleCount(), 0);
    effect->Stop();
    EXPECT_TRUE(effect->particleSystem()->IsAlive()) << "stop emitting keeps the particles";
    // Particles of the first play are still out at this point, so a count of 0 right after shows
    // that Play clears them.
    effect->Play(0.0f);
    EXPECT_EQ(effect->particleSystem()->particleCount(), 0) << "a play starts clean";
    effect->_stopBehavior = Engine::ParticleSystemStopBehavior::StopEmittingAndClear;
    Seconds(0.25);
    effect->Stop();
    EXPECT_FALSE(effect->particleSystem()->IsAlive());
}

TEST_F(EffectKindsTest, GibsSpreadAroundTheDirectionsX) {
    GibVFX* gibs = Particles<GibVFX>("Gibs");
    gibs->_xSpread = 2.0f;
    // With x 1 and a spread of 2 the two ends are 2 and 0, centred on 1. The 5s in y and z must
    // not show up in the x velocity.
    gibs->SetMoveDirection(Engine::Vector3(1.0f, 5.0f, 5.0f), 0.5f);
    EXPECT_EQ(gibs->particleSystem()->velocityOverLifetimeX(), Engine::Vector2(2.0f, 0.0f));
    auto* renderer = Object("Crate")->AddComponent<Engine::MeshRenderer>();
    gibs->SetMeshRenderer(renderer);
    EXPECT_EQ(gibs->particleSystem()->shapeMeshRenderer(), renderer);
}

TEST_F(EffectKindsTest, ObjectsTrailsAndToggles) {
    Engine::SceneObject* popObject = Object("Pop");
    auto* pop = popObject->AddComponent<SceneObjectVFX>();
    EXPECT_FALSE(popObject->activeSelf()) << "hidden until played";
    pop->Play(0.0f);
    EXPECT_TRUE(pop->isPlaying());
    int stopped = 0;
    auto s = pop->stopped().Subscribe([&] { ++stopped; });
    // Nobody calls Stop here; the effect has to notice that its own object was switched off.
    popObject->SetActive(false);
    EXPECT_EQ(stopped, 1) << "hidden from outside, it stops";

    Engine::SceneObject* toggleObject = Object("Toggle");
    auto* toggle = toggleObject->AddComponent<ToggleSceneObjectVFX>();
    toggle->Play(0.0f);
    EXPECT_TRUE(toggleObject->activeSelf());
    toggle->Stop();
    EXPECT_FALSE(toggleObject->activeSelf());

    Engine::SceneObject* trailObject = Object("Trail");
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    auto* trailEffect = trailObject->AddComponent<TrailVFX>();
    EXPECT_FALSE(trail->emitting());
    trailEffect->Play(0.0f);
    EXPECT_TRUE(trail->emitting());
    trailEffect->Stop();
    EXPECT_FALSE(trail->emitting());
}

TEST_F(EffectKindsTest, BlinkingFlipsRenderersEveryHalfPeriodAndRestoresThem) {
    Engine::SceneObject* model = Object("Model");
    auto* shown = model->AddComponent<Engine::MeshRenderer>();
    auto* hidden = Object("Part", model)->AddComponent<Engine::MeshRenderer>();
    hidden->setEnabled(false);
    auto* blink = Object("Blink")->AddComponent<HardBlinkingVFX>();
    // The model is listed twice on purpose of the check: a flip for each entry would cancel itself
    // out and leave the renderers unchanged.
    blink->_sceneObjects = {model, model};
    // One blink a second makes a half period of 0.5 s: hidden from 0, shown from 0.5, hidden again
    // from 1.0.
    blink->_frequency = 1.0f;
    blink->_timeMode = TimeMode::ScaledSeconds;
    blink->Play(0.0f);
    EXPECT_FALSE(shown->enabled()) << "first hidden for half a period";
    Seconds(0.5);
    EXPECT_TRUE(shown->enabled());
    // Blinking sets one common state. Inverting this renderer's own flag would turn it on at Play
    // and off again by now.
    EXPECT_TRUE(hidden->enabled());
    Seconds(0.5);
    EXPECT_FALSE(shown->enabled());
    // Stopped in the hidden half, so the renderers must be restored and not just left as they are.
    blink->Stop();
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled()) << "back to the flag it had";
    EXPECT_FALSE(blink->isPlaying());
}

TEST_F(EffectKindsTest, ParticlesFollowTheGameTimeScale) {
    ParticleSystemVFX* effect = Particles("Dust");
    effect->sceneObject()->AddComponent<ScaleWithGameTime>();
    // The scale reaches the particle system during a frame, so one has to run before the check.
    gameScale = 0.25;
    Frames(1);
    EXPECT_FLOAT_EQ(effect->particleSystem()->simulationSpeed, 0.25f);
}

} // namespace
} // namespace Vellgate::Rendering::Testing
