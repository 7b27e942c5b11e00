// The drone on the runner's rig: showing, the delayed hide in game time
// that keeps the drone's sideways place, and Activate cancelling a hide.
#include "run/guard/InGameDrone.h"

#include "../character/RunnerFixture.h"
#include "engine/vfx/ParticleSystem.h"

#include <memory>

namespace {

using namespace RunnerTest;
using Engine::Vector3;
using Vellgate::Run::Guard::InGameDrone;

// Builds a rig with the drone under it and the model under the drone. Showing and hiding act on
// the model.
class InGameDroneTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        // The drone gets its clock through this function, so tests decide how much game time
        // passes.
        InGameDrone::InitializeType([this] { return &gameTime; });
        rig = Engine::SceneObject::Create("Rig");
        auto* droneObject = Engine::SceneManager::active()->CreateObject("Drone", rig->transform());
        model = Engine::SceneManager::active()->CreateObject("Model", droneObject->transform());
        model->SetActive(false);
        drone = droneObject->AddComponent<InGameDrone>();
        drone->_droneModel = model;
        effect = droneObject->AddComponent<Engine::ParticleSystem>();
        drone->_droneDamagedEffect = effect;
    }
    // The installed function captures this fixture, so it is cleared before the fixture goes away.
    void TearDown() override {
        InGameDrone::InitializeType({});
        RunnerFixture::TearDown();
    }
    // The clock moves before the frame runs, so the drone sees the new time in that same frame.
    // Zero seconds gives a frame in which game time stands still.
    void Frame(float gameSeconds) {
        gameTime.Advance(gameSeconds);
        runtime->RunFrame();
    }

    Engine::SceneObject* rig = nullptr;
    Engine::SceneObject* model = nullptr;
    InGameDrone* drone = nullptr;
    Engine::ParticleSystem* effect = nullptr;
};

TEST_F(InGameDroneTest, TheDelayedHideWaitsInGameTimeAndKeepsTheSidewaysPlace) {
    drone->Activate();
    ASSERT_TRUE(model->activeSelf());
    // Moved off the origin so that the reset to zero on hiding can be seen at the end.
    model->transform()->setLocalPosition({0, 1, 0});
    drone->PlayDamagedEffect();
    EXPECT_TRUE(effect->isPlaying());
    drone->Deactivate(1.0f);
    // As a child the drone would be carried to (3, 2, 10). While the hide is pending, it takes
    // only the z.
    rig->transform()->setPosition({3, 2, 10});
    Frame(0.5f);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(drone->transform()->position(), (Vector3{0, 0, 10})) << "z follows the rig, x and y stay";
    Frame(0.0f);
    Frame(0.0f);
    EXPECT_TRUE(model->activeSelf()) << "a paused game holds the drone";
    // 0.5 + 0.6 = 1.1 seconds of game time, past the delay of 1.
    Frame(0.6f);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(model->transform()->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(InGameDroneTest, ActivateDuringADelayedHideCancelsIt) {
    drone->Activate();
    drone->Deactivate(1.0f);
    Frame(0.5f);
    drone->Activate();
    EXPECT_FALSE(drone->hidePending());
    // Game time is now well past the original deadline, so a hide that was still pending would
    // have come.
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_TRUE(model->activeSelf()) << "the cancelled hide never comes";
    // No frame runs between this call and the check, so the hide happens inside Deactivate.
    drone->Deactivate(0.0f);
    EXPECT_FALSE(model->activeSelf()) << "no delay hides at once";
}

TEST_F(InGameDroneTest, ADroneWithoutModelOrEffectIgnoresThem) {
    drone->_droneModel = nullptr;
    drone->_droneDamagedEffect = nullptr;
    drone->Activate();
    drone->PlayDamagedEffect();
    drone->Deactivate(0.5f);
    // Runs past the 0.5 second delay, so the hide itself also takes place without a model.
    Frame(1.0f);
    drone->StopDamagedEffect();
    SUCCEED();
}

} // namespace
