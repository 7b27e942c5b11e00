// What the CPU simulation emits and where: rates, bursts, the shape mesh,
// the x velocity range, simulation speed, clearing and child systems; and
// the trail's points as it emits and stops.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/TrailRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::ParticleSystem;
using Engine::ParticleSystemStopBehavior;
using Engine::Vector3;

// Steps particle systems and a trail by hand with chosen time steps, so the counts follow from
// rate, bursts and lifetime rather than from frame timing. System gives an object with a short
// duration and lifetime, which a test may override before Play starts the emission and Advance
// moves it on. The runtime is a member, so it exists before the objects are created and no test
// runs a frame on it.
class ParticleEmissionTest : public ::testing::Test {
protected:
    // With a parent given, the new object becomes its child in the scene, which is what the
    // WithChildren calls reach.
    ParticleSystem* System(const char* name = "Burst", Engine::SceneObject* parent = nullptr) {
        auto* object = Engine::SceneObject::Create(name, parent ? parent->transform() : nullptr);
        auto* system = object->AddComponent<ParticleSystem>();
        system->duration = 1.0f;
        system->startLifetime = 0.5f;
        return system;
    }
    Engine::Runtime runtime;
};

// The delay, lifetime and steps are sums of powers of two, so they add up exactly and the checks
// can sit right on a boundary without rounding.
TEST_F(ParticleEmissionTest, RateAndBurstsEmitWhileEmittingAndParticlesDieAtTheirLifetime) {
    ParticleSystem* system = System();
    system->rateOverTime = 8.0f;
    system->bursts = {{0.0f, 5}, {0.5f, 3}};
    system->startDelay = 0.25f;
    system->startLifetime = 0.625f;
    system->Play();
    system->Advance(0.125f);
    EXPECT_EQ(system->particleCount(), 0) << "nothing during the delay";
    // The time now equals the delay, so emission stands at 0 s and the burst set for 0 s is due.
    system->Advance(0.125f);
    EXPECT_EQ(system->particleCount(), 5) << "the first burst at the start of emission";
    system->Advance(0.25f);
    EXPECT_EQ(system->particleCount(), 7) << "plus two at eight a second";
    system->Advance(0.25f);
    EXPECT_EQ(system->particleCount(), 7 + 2 + 3) << "the second burst at 0.5 s; none died yet";
    // Emission is at 0.625 s, exactly the first burst's age: a particle dies on reaching its
    // lifetime, not after it. The rate adds 8 * 0.125 = 1.
    system->Advance(0.125f);
    EXPECT_EQ(system->particleCount(), 12 - 5 + 1) << "the first burst reached its lifetime";
    // Well past both the duration of 1 s and the lifetime of the last particle, so nothing is left
    // to emit or to die.
    system->Advance(2.0f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleEmissionTest, SimulationSpeedScalesTimeAndTheCapHolds) {
    ParticleSystem* system = System();
    system->rateOverTime = 100.0f;
    system->maxParticles = 20;
    system->simulationSpeed = 0.5f;
    system->Play();
    system->Advance(0.2f);
    EXPECT_FLOAT_EQ(system->time(), 0.1f);
    // 0.2 s at half speed is 0.1 s of effect time, and 100 a second gives 10. The next step covers
    // 0.5 s and would add 50, but the cap stops the count at 20.
    EXPECT_EQ(system->particleCount(), 10);
    system->Advance(1.0f);
    EXPECT_EQ(system->particleCount(), 20);
    system->simulationSpeed = 0.0f;
    const float held = system->time();
    system->Advance(1.0f);
    EXPECT_EQ(system->time(), held) << "speed 0 holds the effect";
}

TEST_F(ParticleEmissionTest, ParticlesComeFromTheShapeMeshAndFlySidewaysInTheRange) {
    auto* meshObject = Engine::SceneObject::Create("Crate");
    meshObject->transform()->setPosition({10, 0, 0});
    auto* renderer = meshObject->AddComponent<Engine::MeshRenderer>();
    renderer->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
    ParticleSystem* system = System();
    system->bursts = {{0.0f, 6}};
    system->SetShapeMeshRenderer(renderer);
    // The bounds are given larger first; the velocities must still lie between 1 and 3.
    system->SetVelocityOverLifetimeX(3.0f, 1.0f);
    system->Play();
    system->Advance(0.01f);
    ASSERT_EQ(system->particleCount(), 6);
    const auto& vertices = renderer->mesh()->vertices();
    for (int i = 0; i < 6; ++i) {
        const Engine::Particle& p = system->particles()[static_cast<std::size_t>(i)];
        EXPECT_GE(p.velocity.x, 1.0f);
        EXPECT_LE(p.velocity.x, 3.0f);
        // The renderer is only moved, not turned or scaled, so adding its position takes a vertex
        // to the world. The particles take the vertices in order. Only y and z are compared,
        // because the sideways velocity has already shifted x.
        const Vector3 born = vertices[static_cast<std::size_t>(i)] + Vector3(10, 0, 0);
        EXPECT_NEAR(p.position.y, born.y, 1e-5f) << "born on vertex " << i;
        EXPECT_NEAR(p.position.z, born.z, 1e-5f);
    }

    // The same seed gives the same particles.
    std::vector<float> first;
    for (const Engine::Particle& p : system->particles())
        first.push_back(p.velocity.x);
    // Play on a living system starts it over, so the burst comes again and the velocities can be
    // compared one by one.
    system->Play();
    system->Advance(0.01f);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(system->particles()[i].velocity.x, first[i]);
}

TEST_F(ParticleEmissionTest, StopBehavioursClearAndChildren) {
    ParticleSystem* parent = System("Parent");
    ParticleSystem* child = System("Child", parent->sceneObject());
    for (ParticleSystem* s : {parent, child})
        s->bursts = {{0.0f, 4}};
    int ended = 0;
    parent->onStopped = [&] {
        EXPECT_TRUE(parent->IsAlive()) << "its last moment";
        // The end must be counted once even though the callback asks for another stop.
        parent->Stop(true); // ignored from inside the callback
        ++ended;
    };

    parent->PlayWithChildren();
    // Advance moves only the system it is called on, so the child is stepped separately.
    parent->Advance(0.1f);
    child->Advance(0.1f);
    EXPECT_EQ(child->particleCount(), 4);
    parent->StopWithChildren(ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(child->IsAlive()) << "its particles live on";
    EXPECT_EQ(child->particleCount(), 4);
    // Emission has already stopped, so removing the last particles ends the parent at once and the
    // callback runs without another Advance.
    parent->ClearWithChildren();
    EXPECT_FALSE(child->IsAlive()) << "cleared after the emission: nothing left";
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(parent->IsAlive());

    parent->PlayWithChildren();
    parent->Advance(0.1f);
    // Ends nothing here, so the callback stays silent; the count reaches 2 only through the stop
    // that also clears.
    parent->Clear();
    EXPECT_TRUE(parent->IsAlive()) << "still emitting: clearing keeps it going";
    parent->StopWithChildren(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsAlive());
    EXPECT_EQ(ended, 2);
}

TEST_F(ParticleEmissionTest, ATrailAddsPointsWhileEmittingAndShrinksAwayAfter) {
    auto* trail = Engine::SceneObject::Create("Trail")->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.3f;
    trail->maxPoints = 4;
    // Six places one unit apart against a cap of four leave the points at z 2 to 5. Index 0 is the
    // oldest and the last index the newest.
    for (int i = 0; i < 6; ++i) {
        trail->transform()->setPosition({0, 0, static_cast<float>(i)});
        trail->Advance(0.05f);
    }
    EXPECT_EQ(trail->positionCount(), 4) << "the oldest go first";
    EXPECT_EQ(trail->GetPosition(3), Vector3(0, 0, 5));
    trail->Advance(0.0f);
    EXPECT_EQ(trail->positionCount(), 4) << "not moved far enough: no point";

    // Switched off before the move, so z = 9 must never become a point.
    trail->setEmitting(false);
    trail->transform()->setPosition({0, 0, 9});
    trail->Advance(0.2f);
    // The oldest kept point, z = 2, was laid at the third step and is by now past the trail's 0.3
    // s. The next one is close to that limit, so the check asks only for fewer than four.
    EXPECT_LT(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(0, 0, 5)) << "nothing added while off";
    trail->Advance(1.0f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->setEmitting(true);
    trail->Advance(0.1f);
    // Emission is on again, so Clear has to empty the trail whether or not the step before laid a
    // point.
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
