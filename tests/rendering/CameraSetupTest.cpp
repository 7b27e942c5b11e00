// A designer's camera that wears another camera's world look: the menu's
// view of the world drawn as the run camera draws it.
#include "rendering/CameraSetup.h"

#include "RenderingTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/ColorCorrectionComponent.h"

using namespace Vellgate::Rendering;

namespace {

// One rig with a world camera, which has a full look, and a menu camera, which refers to it. The
// two get different figures on purpose, so each assertion can tell a copied value from one of the
// menu's own.
class CameraSetupTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        // Asleep while content fills the figures: a camera is set up from
        // them when it wakes.
        rig = Engine::SceneObject::Create("Rig");
        rig->SetActive(false);
        // Created before the menu, because the menu's reference to it is set further down.
        world = Setup("World", 0.0f);
        world->_clearFlags = Engine::CameraClearFlags::Depth;
        world->_backgroundColor = Engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
        world->_farClipPlane = 160.0f;
        worldGrading = world->sceneObject()->AddComponent<ColorCorrectionComponent>();
        worldGrading->lookupTexture = lookup.get();
        worldGrading->blendTexture = blend.get();
        worldGrading->blendAmount = 0.25f;
        menu = Setup("Menu", -1.0f);
        menu->_fieldOfView = 50.0f;
        menu->_cullingMask = 5;
        // This differs from the world's Depth, so finding Depth on the menu's camera later proves
        // that the flag was taken over.
        menu->_clearFlags = Engine::CameraClearFlags::SolidColor;
        menu->_worldLookFrom = world;
        // Gets no textures of its own, so any lookup found on it later was copied from the world
        // camera.
        menuGrading = menu->sceneObject()->AddComponent<ColorCorrectionComponent>();
        rig->SetActive(true);
        std::array<float, Engine::Camera::LayerCount> distances{};
        distances[24] = 140.0f;
        // The distances go to the camera itself, which is reached through the setup only once the
        // rig has woken. The braces above set all the other layers to 0.
        world->camera()->setLayerCullDistances(distances);
    }

    // Every camera object is a child of the rig, so it stays asleep with the rig and the caller
    // can go on filling in fields.
    CameraSetup* Setup(const char* name, float depth) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, rig->transform());
        auto* setup = object->AddComponent<CameraSetup>();
        setup->_depth = depth;
        return setup;
    }

    // The fixture owns both textures while the grading components keep plain pointers, so the
    // textures have to live as long as frames are run.
    std::unique_ptr<Engine::Texture> lookup = std::make_unique<Engine::Texture>("Lookup", 256, 16);
    std::unique_ptr<Engine::Texture> blend = std::make_unique<Engine::Texture>("Blend", 256, 16);
    Engine::SceneObject* rig = nullptr;
    CameraSetup* world = nullptr;
    CameraSetup* menu = nullptr;
    ColorCorrectionComponent* worldGrading = nullptr;
    ColorCorrectionComponent* menuGrading = nullptr;
};

} // namespace

TEST_F(CameraSetupTest, BeforeItCullsACameraWearsTheWorldCamerasLookAndKeepsItsOwnView) {
    // The look is copied while a frame is drawn, not when the rig wakes. Without this frame the
    // menu would still show its own figures.
    runtime->RunFrame();
    const Engine::Camera& camera = *menu->camera();
    EXPECT_EQ(camera.clearFlags(), Engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera.backgroundColor(), Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 160.0f);
    EXPECT_FLOAT_EQ(camera.layerCullDistances()[24], 140.0f);
    EXPECT_EQ(menuGrading->lookupTexture, lookup.get());
    EXPECT_EQ(menuGrading->blendTexture, blend.get());
    EXPECT_FLOAT_EQ(menuGrading->blendAmount, 0.25f);
    EXPECT_TRUE(menuGrading->grades());
    // From here on the values belong to the menu's own view and must not be overwritten by the
    // copy: field of view, culling mask and depth.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 50.0f);
    EXPECT_EQ(camera.cullingMask(), 5u);
    EXPECT_FLOAT_EQ(camera.depth(), -1.0f);

    // The world camera's grading switched off (low quality), then gone.
    worldGrading->setEnabled(false);
    runtime->RunFrame();
    EXPECT_FALSE(menuGrading->enabled());
    // Switching the source back on has to bring the menu's grading back too, so the copy works in
    // both directions.
    worldGrading->setEnabled(true);
    runtime->RunFrame();
    EXPECT_TRUE(menuGrading->grades());
    Engine::Object::Destroy(worldGrading);
    runtime->RunFrames(2);
    EXPECT_FALSE(menuGrading->enabled());
    // Once the source component is gone the lookup has to be cleared as well, or the menu would
    // keep pointing at a texture whose owner it no longer follows.
    EXPECT_EQ(menuGrading->lookupTexture, nullptr);
}

TEST_F(CameraSetupTest, WithoutAWorldCameraItKeepsItsOwnFigures) {
    // Cleared after waking but before the first frame, which is enough because the reference is
    // read as frames are drawn.
    menu->_worldLookFrom = nullptr;
    runtime->RunFrame();
    EXPECT_EQ(menu->camera()->clearFlags(), Engine::CameraClearFlags::SolidColor);
    // The fixture never sets the menu's far plane, so 1000 is the default and not the world's 160.
    EXPECT_FLOAT_EQ(menu->camera()->farClipPlane(), 1000.0f);
    EXPECT_FALSE(menuGrading->grades());
}

TEST_F(CameraSetupTest, ACopiedRigsCameraWearsTheCopysWorldCamera) {
    // Copies the whole rig with its children. A reference between two objects inside the rig has
    // to be redirected to their copies.
    Engine::SceneObject* copy = Engine::SceneManager::active()->Instantiate(*rig);
    auto* copiedWorld = copy->transform()->Find("World")->sceneObject()->GetComponent<CameraSetup>();
    auto* copiedMenu = copy->transform()->Find("Menu")->sceneObject()->GetComponent<CameraSetup>();
    ASSERT_NE(copiedMenu, menu);
    // If this still named the original world camera, the copied menu would follow changes made to
    // another rig.
    EXPECT_EQ(copiedMenu->_worldLookFrom, copiedWorld);
    EXPECT_FLOAT_EQ(copiedMenu->_fieldOfView, 50.0f);
    ASSERT_NE(copiedMenu->camera(), nullptr);
    // The copy has a camera component of its own; sharing one would let either rig change the
    // other's view.
    EXPECT_NE(copiedMenu->camera(), menu->camera());
}
