/*
 * Builds one scene with fixed numbers, so that its draw list and picture can be compared with
 * stored references. Build first sets the screen size and the shader globals, then creates the
 * camera, the meshes and the canvas, and returns pointers to the parts that tests probe. Object
 * makes each mesh with a material of its own. Positions, layers and colours here are tied to the
 * references and to the numbers in the tests, so changing one means updating those too.
 */
#include "FixedScene.h"

#include "SourceTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>

using namespace Engine;

namespace FixedScene {

namespace {

// The material is new on each call and carries the object's name, so recolouring one object leaves
// the others alone.
MeshRenderer* Object(const char* name, PrimitiveType shape, Vector3 at, Vector3 scale, int layer, Color colour) {
    SceneObject* o = SceneObject::Create(name);
    o->setLayer(layer);
    o->transform()->setPosition(at);
    o->transform()->setLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->setMesh(Mesh::Primitive(shape));
    auto m = std::make_shared<Material>("World", name);
    m->setColor(colour);
    r->setSharedMaterial(m);
    return r;
}

} // namespace

Scene Build() {
    Screen::Device device;
    device.width = Width;
    device.height = Height;
    Screen::Configure(device);

    // Clears what an earlier test may have set. It has to come before the calls below, or it would
    // wipe them.
    Shader::ResetGlobalsForTests();
    Shader::SetGlobalVector(Shader::PropertyToID("_BendMultiplier"), BendMultiplier);
    // Repeats the position given to the camera object below; the two must be changed together.
    Shader::SetGlobalVector(Shader::PropertyToID("_SmoothedCameraWorldPosition"), {0.0f, 3.0f, -10.0f, 1.0f});
    Shader::SetGlobalColor(Shader::PropertyToID("_FogColor"), Color(0.8f, 0.85f, 0.9f, 1.0f));
    Shader::SetGlobalFloat(Shader::PropertyToID("_DistanceFogStart"), 20.0f);
    Shader::SetGlobalFloat(Shader::PropertyToID("_DistanceFogEnd"), 80.0f);

    Scene s;
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->setPosition({0.0f, 3.0f, -10.0f});
    cameraObject->transform()->setRotation(glm::angleAxis(glm::radians(8.0f), Vector3(1, 0, 0)));
    s.camera = cameraObject->AddComponent<Camera>();
    s.camera->setFieldOfView(60.0f);
    s.camera->setFarClipPlane(100.0f);
    s.camera->setClearFlags(CameraClearFlags::SolidColor);
    s.camera->setBackgroundColor(Sky);
    std::array<float, 32> distances{};
    // Only layer 8 gets a distance. Entries left at zero do not cull: the green box on layer 9 is
    // still expected in the picture.
    distances[8] = 25.0f;
    s.camera->setLayerCullDistances(distances);

    // The bend moves vertices, so the ground is tiles rather than one slab.
    auto ground = std::make_shared<Material>("World", "Ground");
    ground->setColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    for (int k = 0; k < 10; ++k) {
        // Centres run from z = -5 to 85 in steps of 10, and each tile is 10 long, so the ground
        // spans -10 to 90 without gaps. A height of 0.2 centred at -0.1 puts its top at exactly 0,
        // where the near box stands.
        MeshRenderer* tile =
            Object("Ground tile", PrimitiveType::Cube, {0.0f, -0.1f, -5.0f + 10.0f * static_cast<float>(k)},
                   {10.0f, 0.2f, 10.0f}, 0, Color::White);
        // Replaces the material that Object made, so all the tiles share one grey.
        tile->setSharedMaterial(ground);
    }
    s.nearBox = Object("Near box", PrimitiveType::Cube, {-1.5f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0, Red);
    s.greenBox = Object("Green box", PrimitiveType::Cube, {1.6f, 0.75f, 6.0f}, {1.5f, 1.5f, 1.5f}, 9, Green);
    s.capsule = Object("Capsule", PrimitiveType::Capsule, {0.0f, 1.0f, 3.0f}, {1.0f, 1.0f, 1.0f}, 10, Magenta);
    Object("Far box", PrimitiveType::Cube, {-2.0f, 1.0f, 50.0f}, {2.0f, 2.0f, 2.0f}, 0, Color(0.1f, 0.2f, 0.9f, 1.0f));
    // It lies 40 in front of the camera along z, beyond the 25 of layer 8 but well within the far
    // plane at 100, so only the layer distance can remove it.
    s.culledBox = Object("Culled box", PrimitiveType::Cube, {2.0f, 1.0f, 30.0f}, {2.0f, 2.0f, 2.0f}, 8, Yellow);

    SceneObject* canvasObject = RectTransform::Create("Canvas");
    s.canvas = canvasObject->AddComponent<Canvas>();
    SceneObject* barObject = RectTransform::Create("Bar", canvasObject->transform());
    auto* bar = RectTransform::Of(barObject);
    // Both anchors and the pivot sit at the bottom centre, so the size is absolute. On a width of
    // 270 the bar covers x = 135 - 110 = 25 to 245 and y = 20 to 70.
    bar->setAnchorMin({0.5f, 0.0f});
    bar->setAnchorMax({0.5f, 0.0f});
    bar->setPivot({0.5f, 0.0f});
    bar->setSizeDelta({220.0f, 50.0f});
    bar->setAnchoredPosition({0.0f, 20.0f});
    s.bar = barObject->AddComponent<Image>();
    s.bar->setColor(Bar);
    SceneObject* labelObject = RectTransform::Create("Label", barObject->transform());
    auto* text = RectTransform::Of(labelObject);
    // Anchors in opposite corners with a zero size delta stretch the label over the whole bar.
    text->setAnchorMin({0.0f, 0.0f});
    text->setAnchorMax({1.0f, 1.0f});
    text->setSizeDelta({0.0f, 0.0f});
    text->setAnchoredPosition({0.0f, 0.0f});
    s.font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));
    s.label = labelObject->AddComponent<Label>();
    s.label->setFont(s.font);
    s.label->setFontSize(24);
    s.label->setAlignment(TextAnchor::MiddleCenter);
    s.label->setText("Vellgate 42");
    s.label->setColor(Color::White);
    // Runs last, once every anchor, size and text it depends on is set.
    s.canvas->UpdateLayout();
    return s;
}

} // namespace FixedScene
