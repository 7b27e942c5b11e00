#pragma once
// A runtime with a physics world, the runner's services and a runner
// template like the content's: the capsule controller (2 high, radius 0.5,
// feet at the object's position) on layer "Character", the obstacle trigger
// capsule on a child on layer "CharacterTriggers", a rotation anchor, and a
// flat floor whose top is at y 0 under the whole test area.
#include "../FakeServices.h"
#include "analytics/CharacterAnalytics.h"
#include "core/values/EventVariableFloat.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/PowerupHandler.h"
#include "run/character/Character.h"
#include "run/character/CharacterMovementData.h"
#include "run/input/InputHandler.h"
#include "run/level/GameData.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RunnerTest {

constexpr int CharacterLayer = 9;
constexpr int TriggerLayer = 15;
constexpr int TrackLayer = 6;

// The run's speed held at 12.5, its own bounds.
class FixedSpeed : public RunTest::SpeedSource {
public:
    FixedSpeed() { speed = min = max = 12.5f; }
};

// Game time the test moves by hand.
using RunTest::ManualGameTime;

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        world = std::make_unique<Engine::PhysicsWorld>();
        world->SetLayerCollision(CharacterLayer, TrackLayer, false);
        world->SetLayerCollision(CharacterLayer, TriggerLayer, false);

        auto jump = [](float height, float peak) {
            Vellgate::Run::Character::JumpData j;
            j.curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
            j.height = height;
            j.peakDuration = peak;
            return j;
        };
        movement.normalJump = jump(2, 0.4f);
        movement.secondJump = jump(1, 0.3f);
        movement.slowFallJump = jump(2, 0.6f);
        movement.slowFallSecondJump = jump(1, 0.5f);
        movement.jumpPadJump = jump(6, 0.8f);
        movement.laneChangeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        movement.laneChangeSpeed = 10.0f;
        movement.rollTime = 0.5f;
        movement.Recalculate();
        gameData._characterMovementData = &movement;
        Vellgate::Run::Character::Character::InitializeType({[this] { return &gameData; },
                                                             [this] { return &input; },
                                                             [this] { return &gameTime; },
                                                             [this] { return boundPowerups; },
                                                             {},
                                                             [this] { return &analytics; },
                                                             [this] { return flash; },
                                                             {}});

        floor = Engine::SceneObject::Create("Floor");
        floor->transform()->setPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->setSize({40, 1, 4000});

        runnerTemplate = MakeTemplate();
    }
    void TearDown() override {
        Vellgate::Run::Character::Character::InitializeType({});
        runtime.reset();
        world.reset();
    }

    static Vellgate::Run::Character::Character* MakeTemplate() {
        using namespace Engine;
        SceneObject* root = SceneManager::active()->CreateTemplate("RunnerTemplate");
        root->setLayer(CharacterLayer);
        auto* controller = root->AddComponent<CharacterController>();
        controller->setCenter({0, 1, 0});
        controller->setHeight(2.0f);
        controller->setRadius(0.5f);
        SceneObject* triggerObject = SceneManager::active()->CreateObject("ObstacleTrigger", root->transform());
        triggerObject->setLayer(TriggerLayer);
        auto* trigger = triggerObject->AddComponent<CapsuleCollider>();
        trigger->setIsTrigger(true);
        trigger->setCenter({0, 0.9f, 0});
        trigger->setHeight(1.8f);
        trigger->setRadius(0.4f);
        SceneObject* anchor = SceneManager::active()->CreateObject("RotationAnchor", root->transform());
        auto* character = root->AddComponent<Vellgate::Run::Character::Character>();
        character->_obstacleTriggerCollider = trigger;
        character->_characterRotationAnchor = anchor->transform();
        character->_characterControllerRollHeight = 1.0f;
        character->_collisionTriggerRollHeight = 0.8f;
        character->_runningSurfaceLayers = 1u << 0;
        return character;
    }

    // A box collider of the given size centred at centre, tagged.
    static Engine::BoxCollider* TaggedBox(const std::string& tag, Engine::Vector3 centre, Engine::Vector3 size,
                                          bool trigger = false) {
        auto* o = Engine::SceneObject::Create(tag + "Box");
        o->setTag(tag);
        o->transform()->setPosition(centre);
        auto* b = o->AddComponent<Engine::BoxCollider>();
        b->setSize(size);
        b->setIsTrigger(trigger);
        return b;
    }

    // A runner made from the template, set up and placed at position.
    Vellgate::Run::Character::Character* Spawn(Engine::Vector3 position) {
        auto* c = Engine::SceneManager::active()->Instantiate(*runnerTemplate);
        c->Init(nullptr, nullptr, nullptr, &speed);
        c->InitializePosition(position, Engine::Quaternion{1, 0, 0, 0});
        c->ChangeGameSpeed(speed.speed);
        return c;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    // The run's full-screen flash, when a test gives the runner one.
    Vellgate::UI::Core::FullscreenColorEffect* flash = nullptr;
    std::unique_ptr<Engine::PhysicsWorld> world;
    Vellgate::Run::Character::CharacterMovementData movement;
    Vellgate::Run::Level::GameData gameData;
    Vellgate::Run::Input::InputHandler input;
    ManualGameTime gameTime;
    Vellgate::Interactables::PowerupHandler powerups;
    // The handler a runner binds at Init; a test may point it at its own.
    Vellgate::Interactables::PowerupHandler* boundPowerups = &powerups;
    Vellgate::Analytics::CharacterAnalytics analytics;
    FixedSpeed speed;
    Engine::SceneObject* floor = nullptr;
    Vellgate::Run::Character::Character* runnerTemplate = nullptr;
};

} // namespace RunnerTest
