// Moving obstacles with the rendering's effects: a vehicle's and a train's
// headlight warning below them, set up with the runner and cleaned up with
// the chunk, and a triggered mover's four effects over its distance window.
#include "rendering/MovingObstacleEffects.h"

#include "core/app/RoutineUtil.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IObstacleSound.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/SimpleMovingObstacle.h"
#include "interactables/SimpleTrainObstacle.h"
#include "interactables/TriggeredMovingObstacle.h"
#include "rendering/FlashWarning.h"
#include "rendering/ToggleSceneObjectVFX.h"
#include "rendering/VFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate;
using Engine::SceneObject;
using Engine::Vector3;

// Runs moving obstacles together with the real effects side and checks when headlights flash and
// when a mover's four effects play. The fixture registers a small context and the effects with the
// obstacle services, then builds obstacles under one chunk. A test makes an inactive obstacle,
// adds its light or effects, activates it and calls DoInit, and from then on places the runner and
// calls DoUpdate. Frames is needed on top for the headlight, which changes in the engine's own
// frame, while a mover's effects are checked straight after DoUpdate.
constexpr float Step = 1.0f / 60.0f;

// The least an obstacle needs from the game: a runner to measure against, a speed and a time step.
// It answers with the same runner for whatever character is asked about, which is why the tests
// can pass nullptr to DoInit. Sounds, meshes and camera shakes are left empty.
class RunnerOnly : public Interactables::IMovingObstacleContext {
public:
    Engine::Transform* RunnerTransform(Run::Character::ICharacter*) const override { return runner; }
    float gameSpeed() const override { return 10.0f; }
    float gameDeltaTime() const override { return Step; }
    std::unique_ptr<Interactables::IObstacleSound> CreateSound(const std::string&, Engine::Transform*) override {
        return nullptr;
    }
    void AssignRandomTrainMeshes(Engine::MeshRenderer*, const std::vector<Engine::MeshRenderer*>&,
                                 Engine::MeshRenderer*) override {}
    void ShakeCamera(const Interactables::ObstacleCameraShake&) override {}
    Engine::Transform* runner = nullptr;
};

class MovingObstacleEffectsTest : public ::testing::Test {
protected:
    MovingObstacleEffectsTest() {
        Engine::Time::Reset();
        // The replayed clock steps 0.1 seconds a frame, the same amount Frames adds to
        // gameSeconds, so engine time and effect time keep pace.
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{0.1}));
        // This provider and the two below capture the fixture, so the destructor has to reset
        // them.
        Rendering::VFX::InitializeType([this] { return gameSeconds; });
        chunk = SceneObject::Create("Chunk")->transform();
        context.runner = SceneObject::Create("Runner")->transform();
        Interactables::MovingObstacleServices::InitializeType([this] { return &context; });
        Interactables::MovingObstacleServices::InitializeEffects([this] { return &effects; });
    }
    ~MovingObstacleEffectsTest() override {
        // The runtime goes first, so its objects are torn down while the context and effects they
        // were set up with still exist; the type-wide state is cleared afterwards.
        runtime.reset();
        Interactables::MovingObstacleServices::ResetTypeForTests();
        Rendering::VFX::ResetTypeForTests();
        Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Advanced before the frame, so effects updated in it already read the new time.
            gameSeconds += 0.1;
            runtime->RunFrames(1);
        }
    }
    // An inactive obstacle at a spot of the chunk with a model root; the
    // caller adds parts, then activates it.
    template <class T>
    T* Make(Vector3 localPosition) {
        SceneObject* object = SceneObject::Create("Obstacle", chunk);
        // Inactive so that the parts a caller adds are in place before the obstacle wakes.
        object->SetActive(false);
        object->transform()->setLocalPosition(localPosition);
        auto* obstacle = object->AddComponent<T>();
        obstacle->_modelRoot = SceneObject::Create("Model", object->transform())->transform();
        obstacle->_noColliders = true;
        return obstacle;
    }
    // A headlight on the model, its lamp a renderer of its own object.
    Rendering::FlashWarning* Headlight(Interactables::Obstacle& obstacle) {
        // Placed below the model root, so the light travels with the moving model and not with the
        // obstacle's fixed spot.
        SceneObject* light = SceneObject::Create("Headlight", obstacle.modelRoot());
        // Remembers the lamp of the latest headlight only; a test with several lights would have
        // to keep the earlier ones itself.
        lamp = light->AddComponent<Engine::MeshRenderer>();
        return light->AddComponent<Rendering::FlashWarning>();
    }
    void RunnerAt(float z) { context.runner->setPosition({0, 0, z}); }

    std::unique_ptr<Engine::Runtime> runtime;
    double gameSeconds = 0.0;
    Engine::Transform* chunk = nullptr;
    RunnerOnly context;
    Rendering::MovingObstacleEffects effects;
    Engine::MeshRenderer* lamp = nullptr;
};

TEST_F(MovingObstacleEffectsTest, AVehiclesHeadlightFlashesAsItClosesInAndGoesOutWithTheChunk) {
    // The model is as far beyond its spot as the runner is short of it: with the spot at 40 and
    // the runner at 30 it stands at 40 + (40 - 30) = 50. The gap is thus twice the runner's
    // distance to the spot.
    auto* vehicle = Make<Interactables::SimpleMovingObstacle>({0, 0, 40});
    Rendering::FlashWarning* light = Headlight(*vehicle);
    vehicle->sceneObject()->SetActive(true);
    RunnerAt(0);
    vehicle->DoInit(nullptr);
    EXPECT_EQ(vehicle->headlightFlash(), light) << "found below the obstacle";
    EXPECT_TRUE(light->enabled());
    EXPECT_FALSE(lamp->enabled()) << "set up with the lights off";

    // 20 apart (runner at 30, the vehicle at 50): the default, lights on.
    RunnerAt(30);
    vehicle->DoUpdate(Step, true);
    Frames(1);
    EXPECT_FALSE(light->flashing());
    EXPECT_TRUE(lamp->enabled());
    // 12 apart: the runner set up by DoInit is the one it flashes for.
    RunnerAt(34);
    vehicle->DoUpdate(Step, true);
    Frames(1);
    EXPECT_TRUE(light->flashing());
    // Flashing starts with the lamp dark, so a lamp that is off here does not mean the light is
    // idle; flashing() tells the two apart.
    EXPECT_FALSE(lamp->enabled());

    vehicle->DoChunkDespawned();
    EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(lamp->enabled());
    // More frames after the clean-up, since a light still being updated would switch its lamp back
    // on here.
    Frames(3);
    EXPECT_FALSE(lamp->enabled()) << "a cleaned-up light stays off";
}

TEST_F(MovingObstacleEffectsTest, ATrainsHeadlightIsSetUpAtInitAndCleanedUpWithTheChunk) {
    auto* train = Make<Interactables::SimpleTrainObstacle>({0, 0, 40});
    Rendering::FlashWarning* light = Headlight(*train);
    train->sceneObject()->SetActive(true);
    // Placed before DoInit, so the train is set up at 46 and is already within flashing range
    // without a DoUpdate.
    RunnerAt(34);
    train->DoInit(nullptr);
    EXPECT_EQ(train->flashWarning(), light);
    Frames(1);
    EXPECT_TRUE(light->flashing()) << "12 apart in the runner's lane";
    train->DoChunkDespawned();
    EXPECT_FALSE(light->enabled());
}

TEST_F(MovingObstacleEffectsTest, AnObstacleWithoutALightOrWithoutTheEffectsSideSetsUpAsBefore) {
    auto* bare = Make<Interactables::SimpleMovingObstacle>({0, 0, 40});
    bare->sceneObject()->SetActive(true);
    bare->DoInit(nullptr);
    EXPECT_EQ(bare->headlightFlash(), nullptr);
    bare->DoChunkDespawned();

    // An empty provider takes the effects side away, while the obstacle context stays registered.
    Interactables::MovingObstacleServices::InitializeEffects({});
    auto* vehicle = Make<Interactables::SimpleMovingObstacle>({0, 0, 40});
    Rendering::FlashWarning* light = Headlight(*vehicle);
    vehicle->sceneObject()->SetActive(true);
    // Switched off by hand first, because a set-up would turn it on and so give itself away.
    light->setEnabled(false);
    vehicle->DoInit(nullptr);
    EXPECT_FALSE(light->enabled()) << "nothing sets it up";
    // The runner is still at 0, so the model stands at 40 + 40 = 80: movement does not depend on
    // the effects.
    EXPECT_FLOAT_EQ(vehicle->modelRoot()->position().z, 80.0f) << "the vehicle still moves";
}

TEST_F(MovingObstacleEffectsTest, ATriggeredMoverPlaysItsEffectsOverItsWindow) {
    auto* mover = Make<Interactables::TriggeredMovingObstacle>({0, 0, 50});
    Engine::Transform* start = SceneObject::Create("Start", chunk)->transform();
    start->setLocalPosition({0, 10, 50});
    mover->_startTransform = start;
    // The three distances are measured from the runner to the mover at 50, so they are passed in
    // falling order: warning at 25, start at 20, end at 10.
    mover->_characterDistanceWarningEffect = 25;
    mover->_characterDistanceStart = 20;
    mover->_characterDistanceEnd = 10;
    auto effect = [&](const char* name) {
        SceneObject* object = SceneObject::Create(name, mover->transform());
        return object->AddComponent<Rendering::ToggleSceneObjectVFX>();
    };
    Rendering::VFX* warning = effect("Warning");
    Rendering::VFX* starting = effect("Starting");
    Rendering::VFX* moving = effect("Moving");
    Rendering::VFX* finished = effect("Finished");
    mover->_initialWarningEffect = warning;
    mover->_startingEffect = starting;
    mover->_movingEffect = moving;
    mover->_onFinishedEffect = finished;
    mover->sceneObject()->SetActive(true);

    // What should be playing once the runner has reached runnerZ. The warning and starting effects
    // stay on to the end because nothing stops them on the way; only the moving effect is
    // exchanged for the finished one.
    struct Stage {
        float runnerZ;
        bool warning, starting, moving, finished;
    };
    const Stage stages[] = {
        {20, false, false, false, false}, // 30 ahead
        {26, true, false, false, false},  // 24 ahead: within the warning's distance
        {35, true, true, true, false},    // 15 ahead: under way
        {41, true, true, false, true},    // 9 ahead: at its end
    };
    // The second pass begins with effects still playing from the first, so it shows that DoInit
    // stops them and lets the whole window run again.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The second time the runner is set up at 45, already past the end distance, and even so
        // no effect may be left on.
        RunnerAt(pass == 0 ? 0.0f : 45.0f);
        mover->DoInit(nullptr);
        for (Rendering::VFX* each : {warning, starting, moving, finished})
            EXPECT_FALSE(each->isPlaying()) << "a set-up stops all four";
        for (const Stage& s : stages) {
            SCOPED_TRACE(s.runnerZ);
            RunnerAt(s.runnerZ);
            mover->DoUpdate(Step, true);
            EXPECT_EQ(warning->isPlaying(), s.warning);
            EXPECT_EQ(starting->isPlaying(), s.starting);
            EXPECT_EQ(moving->isPlaying(), s.moving);
            EXPECT_EQ(finished->isPlaying(), s.finished);
        }
        // The starting effect holds through two stages but is played just once, and DoInit makes
        // it ready to play again.
        EXPECT_EQ(starting->playCount(), pass + 1) << "once per pass";
    }
    // Called at the last stage, when the warning, starting and finished effects are still on.
    mover->DoDemolish(false);
    for (Rendering::VFX* each : {warning, starting, moving, finished})
        EXPECT_FALSE(each->isPlaying()) << "a demolition stops all four";
}

} // namespace
