/*
 * Gives each test a reset clock, a runtime and a physics world, and builds named scene objects
 * that carry one collider each. The helpers never mention the world, so a test needs only SetUp to
 * have run before it places anything. Only one world may exist at a time, so a test that wants a
 * fresh one calls TearDown before SetUp. Pointers from the helpers belong to that round and must
 * not be used after it.
 */
#pragma once
// A runtime with a physics world stepped by hand, and helpers to place
// colliders.
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PhysicsTest {

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        world = std::make_unique<Engine::PhysicsWorld>();
    }
    // Empties both pointers, so that a following SetUp does not construct its world while the old
    // one still lives.
    void TearDown() override {
        runtime.reset();
        world.reset();
    }

    // Static, like the helpers below, so that lambdas without a capture can call it from case
    // tables.
    static Engine::SceneObject* Place(const std::string& name, Engine::Vector3 position) {
        auto* o = Engine::SceneObject::Create(name);
        o->transform()->setPosition(position);
        return o;
    }
    // size is the full edge length, so size 2 reaches 1 to each side of the centre.
    static Engine::BoxCollider* Box(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                                    bool trigger = false) {
        auto* c = Place(name, position)->AddComponent<Engine::BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return c;
    }
    static Engine::SphereCollider* Sphere(const std::string& name, Engine::Vector3 position, float radius,
                                          bool trigger = false) {
        auto* c = Place(name, position)->AddComponent<Engine::SphereCollider>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    // height includes both round ends; direction picks the long axis: 0 is x, 1 is y, 2 is z.
    static Engine::CapsuleCollider* Capsule(const std::string& name, Engine::Vector3 position, float radius,
                                            float height, int direction, bool trigger = false) {
        auto* c = Place(name, position)->AddComponent<Engine::CapsuleCollider>();
        c->setRadius(radius);
        c->setHeight(height);
        c->setDirection(direction);
        c->setIsTrigger(trigger);
        return c;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld> world;
};

} // namespace PhysicsTest
