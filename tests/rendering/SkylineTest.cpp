// The skyline following the main camera, its background texture, the sky
// plate's fades and the plate triggers.
#include "RenderingTestSupport.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/ITrackRunner.h"
#include "rendering/FogEffect.h"
#include "rendering/SkylineCamera.h"
#include "rendering/SkylineSetup.h"
#include "rendering/Skyplate.h"
#include "rendering/SkyplateTrigger.h"

using namespace Vellgate::Rendering;

namespace {

// Marks an object as the runner by carrying the ITrackRunner interface. It has no character behind
// it, so asCharacter gives null.
struct RunnerMarker : Engine::Component, Vellgate::Level::ITrackRunner {
    Vellgate::Run::Character::ICharacter* asCharacter() override { return nullptr; }
};

// Turns the forward axis by the local rotation and measures the signed angle about the up axis, in
// degrees. Being local, it leaves out any turn of the parent, so a ring's own yaw is read.
float YawOf(const Engine::Transform* t) {
    const Engine::Vector3 f = t->localRotation() * Engine::Vec3::Forward;
    return Engine::SignedAngle(Engine::Vec3::Forward, f, Engine::Vec3::Up);
}

// Builds a main camera, a skyline with one ring and a background, and a plate template, all
// reading the run through the lookups given to InitializeType. Tests move the main camera or
// publish run events and then step frames.
class SkylineTest : public Testing::WorldLookTest {
protected:
    // The screen is set before the skyline camera exists, because its background texture takes the
    // screen's size: the 400 set here is the width the texture test expects.
    void SetUp() override {
        WorldLookTest::SetUp();
        Engine::Screen::Device d;
        d.width = 400;
        d.height = 800;
        Engine::Screen::Configure(d);
        SkylineSetup::InitializeType([this]() -> IWorldRun* { return &run; });
        Skyplate::InitializeType([this]() -> IWorldRun* { return &run; });

        Engine::SceneObject* mainObject = Engine::SceneObject::Create("Main");
        main = mainObject->AddComponent<Engine::Camera>();
        main->setFieldOfView(70.0f);
        run.mainCamera = main;

        Engine::SceneObject* setupObject = Engine::SceneObject::Create("Skyline");
        // Stays inactive while the cameras, groups and template are assigned, so the components
        // start with their references in place when it is activated below.
        setupObject->SetActive(false);
        setup = setupObject->AddComponent<SkylineSetup>();
        Engine::SceneObject* skyObject = Engine::SceneObject::Create("SkylineCamera", setupObject->transform());
        sky = skyObject->AddComponent<Engine::Camera>();
        // The background test builds its expected height and depth from this distance.
        sky->setFarClipPlane(200.0f);
        skyCamera = skyObject->AddComponent<SkylineCamera>();
        setup->setSkylineCamera(sky);
        setup->setParallaxCamera(skyCamera);
        ring = Engine::SceneObject::Create("Buildings", setupObject->transform())->transform();
        setup->_groups = {SkylineSetup::ParallaxGroup{ring}};
        background = Engine::SceneObject::Create("Background", setupObject->transform())->transform();
        setup->_backgroundTransform = background;
        // Half the main camera's height is passed on: a camera at y 10 puts the skyline camera at
        // y 5.
        setup->_cameraHeightFactor = 0.5f;

        plateTemplate = Engine::SceneObject::Create("SkyplateTemplate");
        auto* plate = plateTemplate->AddComponent<Skyplate>();
        Engine::SceneObject* quad = Engine::SceneObject::Create("Quad", plateTemplate->transform());
        plate->_quad = quad;
        plate->_meshRenderer = quad->AddComponent<Engine::MeshRenderer>();
        setup->_skyplate = plate;
        setupObject->SetActive(true);
        runtime->RunFrame(); // Start: the plate is made and initialised
        // Read after the frame, since the instance does not exist until the setup has started.
        plateObject = Skyplate::instance();
    }
    // The lookups capture this fixture, so they are dropped before it goes away; the base
    // tear-down, which destroys the runtime, comes last.
    void TearDown() override {
        SkylineSetup::ResetTypeForTests();
        Skyplate::ResetTypeForTests();
        WorldLookTest::TearDown();
    }
    // Reads the object's own switch, not whether its parents are active.
    bool BackgroundShown() const { return background->sceneObject()->activeSelf(); }
    bool QuadShown() const { return plateObject->_quad->activeSelf(); }

    Testing::FakeWorldRun run;
    Engine::Camera* main = nullptr;
    Engine::Camera* sky = nullptr;
    SkylineCamera* skyCamera = nullptr;
    SkylineSetup* setup = nullptr;
    Engine::Transform* ring = nullptr;
    Engine::Transform* background = nullptr;
    Engine::SceneObject* plateTemplate = nullptr;
    Skyplate* plateObject = nullptr;
};

} // namespace

// The sky camera keeps its own x and z, 3 and -7, while y becomes 10 * 0.5 = 5; rotation and field
// of view are taken over unscaled.
TEST_F(SkylineTest, TheSkylineCameraFollowsRotationHeightAndFieldOfViewButNotTravel) {
    sky->transform()->setPosition({3.0f, 0.0f, -7.0f});
    main->transform()->setPosition({1.0f, 10.0f, 0.5f});
    main->transform()->setRotation(Engine::Euler(12.0f, 0.0f, 0.0f));
    runtime->RunFrame();
    const Engine::Vector3 p = sky->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, -7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(sky->fieldOfView(), 70.0f);
    EXPECT_NEAR(Engine::Angle(sky->transform()->forward(), main->transform()->forward()), 0.0f, 1e-2f);
}

// The camera starts at z 0. The step of 5 turns the ring by 1 degree and the step of 0.5 by 0.5,
// so just the larger one meets the limit.
TEST_F(SkylineTest, AFiveUnitStepTurnsTheRingsByTheClampedTravelAndARunStartDoesNotJump) {
    main->transform()->setPosition({0.0f, 0.0f, 5.0f});
    runtime->RunFrame();
    EXPECT_NEAR(YawOf(ring), 1.0f, 1e-3f);
    main->transform()->setPosition({0.0f, 0.0f, 5.5f});
    runtime->RunFrame();
    EXPECT_NEAR(YawOf(ring), 1.5f, 1e-3f);
    main->transform()->setPosition({0.0f, 0.0f, 500.0f});
    // Without this the move from 5.5 to 500 would count as travel and turn the ring again; the
    // start event makes the new position the point to measure from, and the yaw stays at 1.5.
    run.started.Publish(); // measured again from here
    runtime->RunFrame();
    EXPECT_NEAR(YawOf(ring), 1.5f, 1e-3f);
    // Checked without running a frame: the skyline is moved within the event itself.
    run.created.Publish(Engine::Vector3(0.0f, 0.0f, 1000.0f));
    EXPECT_EQ(setup->transform()->position(), Engine::Vector3(0.0f, 0.0f, 1000.0f));
}

TEST_F(SkylineTest, TheBackgroundPlateSitsBeforeTheFarPlaneWithItsPitchFactor) {
    // A straight line through the values at 3 and 6 degrees would give about 1.17 at -4, so the
    // 1.5 expected there shows that the factor is held at a lower bound.
    EXPECT_FLOAT_EQ(SkylineSetup::BackgroundFactor(3.0f), 1.75f);
    EXPECT_FLOAT_EQ(SkylineSetup::BackgroundFactor(6.0f), 2.0f);
    EXPECT_FLOAT_EQ(SkylineSetup::BackgroundFactor(-4.0f), 1.5f);
    main->transform()->setRotation(Engine::Euler(3.0f, 0.0f, 0.0f));
    main->setFieldOfView(60.0f);
    runtime->RunFrame();
    ASSERT_EQ(background->parent(), sky->transform());
    // Half the view's height at the far plane: 200 * tan(30 degrees), about 115.5. With the factor
    // 1.75 the y scale is about 66 and the y offset about 49.5; the two add up to h, so a larger
    // factor shrinks the plate without moving its top. The x scale uses the aspect 400 / 800 =
    // 0.5, and z stays 5 short of the far plane.
    const float h = 200.0f * std::tan(30.0f * Engine::Deg2Rad);
    EXPECT_NEAR(background->localPosition().y, h - h / 1.75f, 1e-3f);
    EXPECT_NEAR(background->localPosition().z, 195.0f, 1e-3f);
    EXPECT_NEAR(background->localScale().x, h * 0.5f, 1e-3f);
    EXPECT_NEAR(background->localScale().y, h / 1.75f, 1e-3f);
}

TEST_F(SkylineTest, TheSkylineCameraDrawsIntoAScreenSizeBackgroundTextureMadeAgainOnResize) {
    // This raw pointer serves the checks before the resize. Afterwards the texture is fetched from
    // the camera again, since resizing makes a new one.
    const Engine::RenderTexture* texture = skyCamera->texture().get();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "GameBackgroundTexture");
    EXPECT_EQ(texture->depth(), 0);
    EXPECT_EQ(texture->width(), 400);
    EXPECT_EQ(sky->targetTexture().get(), texture);
    EXPECT_EQ(Engine::Shader::GetGlobalTexture(SkylineCamera::BackgroundTexture()), texture);
    Engine::Screen::Device d;
    d.width = 600;
    d.height = 300;
    Engine::Screen::Configure(d);
    runtime->RunFrame();
    EXPECT_EQ(skyCamera->texture()->width(), 600);
    EXPECT_EQ(Engine::Shader::GetGlobalTexture(SkylineCamera::BackgroundTexture()), skyCamera->texture().get());
    skyCamera->setEnabled(false); // the parallax camera switched off: not drawn
    runtime->RunFrame();
    // A null target means a pass that draws to the screen, so no pass left in the list may still
    // draw into the background texture.
    for (const Engine::CameraPass& pass : backend.lastList().cameras)
        EXPECT_EQ(pass.target, nullptr);
}

TEST_F(SkylineTest, EnableWithoutFadeTimeShowsTheFullPlateForOneFrameThenHidesTheSkyline) {
    ASSERT_NE(plateObject, nullptr);
    EXPECT_FALSE(plateObject->currentlyEnabled());
    EXPECT_FALSE(QuadShown());
    // Set before Enable, which takes the fog colour for both the sky camera's background and the
    // plate.
    Engine::Shader::SetGlobalColor(FogEffect::FogColorId(), Engine::Color(0.3f, 0.2f, 0.1f, 1.0f));
    plateObject->Enable(0.0f);
    EXPECT_TRUE(plateObject->currentlyEnabled());
    EXPECT_FLOAT_EQ(plateObject->currentAlpha(), 1.0f);
    EXPECT_TRUE(QuadShown());
    EXPECT_TRUE(BackgroundShown());
    EXPECT_FLOAT_EQ(sky->backgroundColor().r, 0.3f);
    // The colour is read from the renderer's property block, where the plate writes it together
    // with its alpha.
    const Engine::Color color =
        plateObject->_meshRenderer->propertyBlock().GetColor(Engine::Shader::PropertyToID("_Color"));
    EXPECT_FLOAT_EQ(color.g, 0.2f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    // The skyline is still there in the call that shows the full plate; one frame later the plate,
    // the background and the ring are all off.
    runtime->RunFrame();
    EXPECT_FALSE(QuadShown());
    EXPECT_FALSE(BackgroundShown());
    EXPECT_FALSE(ring->sceneObject()->activeSelf());
}

TEST_F(SkylineTest, DisableMidFadeReversesFromTheAlphaShownAndGameTimeDrivesTheFade) {
    plateObject->Enable(1.0f); // 1/16 a frame
    // Three frames give 0.25 because Enable takes the first step itself: four steps of 1/16.
    runtime->RunFrames(3);
    EXPECT_FLOAT_EQ(plateObject->currentAlpha(), 0.25f);
    // The engine's frames go on while the run's time scale is 0, and the alpha holds, so the fade
    // counts on the run's scale.
    run.timeScale = 0.0f;
    runtime->RunFrames(5);
    EXPECT_FLOAT_EQ(plateObject->currentAlpha(), 0.25f);
    run.timeScale = 1.0f;
    plateObject->Disable(0.5f); // 1/8 a frame down from 0.25
    EXPECT_TRUE(BackgroundShown());
    // The 0.5 seconds are spread over the alpha left, not over a full fade: each frame is 0.0625 /
    // 0.5 = 1/8 of the 0.25, and Disable takes the first step at once, giving 0.21875. Seven more
    // frames would finish it, and ten are run.
    EXPECT_FLOAT_EQ(plateObject->currentAlpha(), 0.25f - 0.25f / 8.0f);
    runtime->RunFrames(10);
    EXPECT_FLOAT_EQ(plateObject->currentAlpha(), 0.0f);
    EXPECT_FALSE(QuadShown());
    EXPECT_TRUE(BackgroundShown());
}

TEST_F(SkylineTest, TheRunEndResetsThePlate) {
    // The plate first reaches full and hides the skyline, so the reset has something to bring
    // back.
    plateObject->Enable(0.0f);
    runtime->RunFrame();
    ASSERT_FALSE(BackgroundShown());
    Engine::Shader::SetGlobalColor(FogEffect::FogColorId(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    plateObject->Enable(2.0f);
    // No frame follows the publish: the reset, including dropping the fade begun just above, is
    // complete when the event returns.
    run.ended.Publish();
    EXPECT_FALSE(plateObject->currentlyEnabled());
    EXPECT_FALSE(plateObject->isFading());
    EXPECT_FLOAT_EQ(plateObject->currentAlpha(), 0.0f);
    EXPECT_TRUE(BackgroundShown());
    EXPECT_FLOAT_EQ(sky->backgroundColor().r, 0.5f);
}

// OnTriggerEnter is called directly, without physics. The crate's collider has no ITrackRunner
// beside it and is ignored; the runner's has RunnerMarker on the same object and switches the
// plate.
TEST_F(SkylineTest, OnlyTheRunnerSwitchesThePlateThroughATrigger) {
    auto* trigger = Engine::SceneObject::Create("Trigger")->AddComponent<SkyplateTrigger>();
    trigger->_fadeTime = 0.0f;
    Engine::SceneObject* crate = Engine::SceneObject::Create("Crate");
    trigger->OnTriggerEnter(*crate->AddComponent<Engine::BoxCollider>());
    EXPECT_FALSE(plateObject->currentlyEnabled());
    Engine::SceneObject* runner = Engine::SceneObject::Create("Runner");
    runner->AddComponent<RunnerMarker>();
    trigger->OnTriggerEnter(*runner->AddComponent<Engine::BoxCollider>());
    EXPECT_TRUE(plateObject->currentlyEnabled());
    // The trigger enables the plate by default; with the state false the same collider disables
    // it.
    trigger->_skyplateState = false;
    trigger->OnTriggerEnter(*runner->GetComponent<Engine::BoxCollider>());
    EXPECT_FALSE(plateObject->currentlyEnabled());
}
