/*
 * Builds a whole skyline in code and wires it into one SkylineSetup. Build works under an inactive
 * root: first the camera, then the rings and their layout, then the background quad and the plate
 * template, and it activates the root last. Ring fills the group list that the layout calls read,
 * and Shape and Flat make the visible pieces. The setup holds plain pointers into this tree, so
 * the parts have to live as long as it does.
 */
#include "rendering/StandInSkyline.h"

#include "engine/base/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/SkylineCamera.h"
#include "rendering/SkylineSetup.h"
#include "rendering/Skyplate.h"
#include "rendering/cameras/CameraCallbacks.h"

#include <cmath>
#include <memory>
#include <string>

namespace Vellgate::Rendering {

namespace {

// The background quad uses this queue and the plate's quad the next one, so the plate is drawn
// over the background.
constexpr int BackgroundQueue = 1000;

Engine::MeshRenderer* Shape(Engine::Transform* parent, const char* name, Engine::PrimitiveType type,
                            const std::shared_ptr<Engine::Material>& material) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
    // The skyline camera's mask admits this layer alone; a piece on another layer would not appear
    // in it.
    o->setLayer(StandInSkyline::Layer);
    auto* r = o->AddComponent<Engine::MeshRenderer>();
    r->setMesh(Engine::Mesh::Primitive(type));
    r->setSharedMaterial(material);
    return r;
}

// Makes a new material on each call; the pieces of one ring share the one passed to Ring.
std::shared_ptr<Engine::Material> Flat(const char* name, Engine::Color colour,
                                       int queue = Engine::Material::GeometryQueue) {
    auto material = std::make_shared<Engine::Material>("Skyline", name);
    material->setColor(colour);
    material->setRenderQueue(queue);
    return material;
}

// A ring's children spread around it at its height; AdjustObjects puts
// them on the ring.
void Ring(SkylineSetup& setup, const char* name, int count, float distance, float height, float speed, float firstAngle,
          const std::shared_ptr<Engine::Material>& material) {
    Engine::Transform* root = Engine::SceneObject::Create(name, setup.transform())->transform();
    root->sceneObject()->setLayer(StandInSkyline::Layer);
    for (int i = 0; i < count; ++i) {
        // Even steps around the circle: 8 pieces lie 0.785 radians apart, so with a first angle of
        // 0.45 the third sits at about 2.02.
        const float angle = firstAngle + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        Engine::MeshRenderer* r = Shape(root, "Piece", Engine::PrimitiveType::Cube, material);
        // Only the direction and the height count here, because the layout replaces the unit
        // radius with the ring's distance. Angle 0 points along +z.
        r->transform()->setLocalPosition({std::sin(angle), height, std::cos(angle)});
    }
    setup._groups.push_back(SkylineSetup::ParallaxGroup{root, distance, height, speed, 1.0f});
}

// Tall buildings, flat clouds, a round-ish sun; varied, the same on every start.
Engine::Vector3 PieceSize(const std::string& ring, int i) {
    // Runs from 0.6 to 1.0 and depends on the index alone. Building 0 gets 0.6 and is 36 high;
    // building 1 gets about 0.9 and is about 54 high.
    const float vary = 0.6f + 0.4f * std::fabs(std::sin(static_cast<float>(i) * 2.3f));
    if (ring == "CloudsBack" || ring == "CloudsFront") return {70.0f * vary, 8.0f, 30.0f};
    if (ring == "Sun") return {40.0f, 40.0f, 4.0f};
    return {24.0f, 60.0f * vary, 24.0f};
}

} // namespace

SkylineSetup* StandInSkyline::Build() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    Engine::SceneObject* root = scenes->CreateObject("Skyline");
    scenes->DontDestroyOnLoad(root);
    // Kept inactive while it is put together, so that the setup does not start with its camera,
    // rings and plate still unset.
    root->SetActive(false);
    auto* setup = root->AddComponent<SkylineSetup>();

    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("SkylineCamera", root->transform());
    cameraObject->setLayer(Layer);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->setDepth(-10.0f);
    camera->setCullingMask(1u << Layer);
    camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->setNearClipPlane(1.0f);
    // Has to lie beyond the farthest ring, the sun at 500. With the setup's default gap of 5 the
    // background sits at 595, behind all the rings.
    camera->setFarClipPlane(600.0f);
    setup->setSkylineCamera(camera);
    setup->setParallaxCamera(cameraObject->AddComponent<SkylineCamera>());
    setup->setSkylineCameraCallbacks(cameraObject->AddComponent<CameraCallbacks>());

    Ring(*setup, "Buildings", 36, 320.0f, 0.0f, 1.0f, 0.0f, Flat("Buildings", {0.36f, 0.43f, 0.56f, 1.0f}));
    Ring(*setup, "CloudsBack", 12, 420.0f, 70.0f, 0.5f, 0.2f, Flat("Clouds", {0.93f, 0.95f, 0.98f, 1.0f}));
    Ring(*setup, "CloudsFront", 8, 360.0f, 55.0f, 0.8f, 0.45f, Flat("Clouds", {0.97f, 0.98f, 1.0f, 1.0f}));
    Ring(*setup, "Sun", 1, 500.0f, 90.0f, 0.2f, 0.4f, Flat("Sun", {1.0f, 0.86f, 0.55f, 1.0f}));
    // Gives every ring its group height and distance. The two calls after it keep the heights they
    // find, which are now the group heights, so clouds and sun stay where this call put them. All
    // three write the scale, so the piece sizes must be set afterwards.
    setup->AdjustObjects();
    setup->AdjustClouds();
    setup->AdjustSun();
    // The layout gives every piece the ring's scale; the pieces keep their own sizes.
    for (const SkylineSetup::ParallaxGroup& group : setup->_groups)
        for (int i = 0; i < group._root->childCount(); ++i)
            group._root->GetChild(i)->setLocalScale(PieceSize(group._root->sceneObject()->name(), i));

    // Starts under the root; the setup's first background adjustment moves it under the skyline
    // camera.
    Engine::MeshRenderer* background = Shape(root->transform(), "Background", Engine::PrimitiveType::Quad,
                                             Flat("Background", {0.62f, 0.78f, 0.93f, 1.0f}, BackgroundQueue));
    setup->_backgroundTransform = background->transform();
    setup->setBackgroundRenderer(background);

    Engine::SceneObject* plateObject = Engine::SceneObject::Create("SkyplateTemplate", root->transform());
    auto* plate = plateObject->AddComponent<Skyplate>();
    Engine::MeshRenderer* quad = Shape(plateObject->transform(), "Quad", Engine::PrimitiveType::Quad,
                                       Flat("Skyplate", {1.0f, 1.0f, 1.0f, 1.0f}, BackgroundQueue + 1));
    // The template itself is never initialised or faded, so its quad must start hidden; the copy
    // made in Start shows its own quad when a fade begins.
    quad->sceneObject()->SetActive(false);
    plate->_quad = quad->sceneObject();
    plate->_meshRenderer = quad;
    setup->_skyplate = plate;

    // Everything the setup reads on enabling and starting is assigned by now.
    root->SetActive(true);
    return setup;
}

} // namespace Vellgate::Rendering
