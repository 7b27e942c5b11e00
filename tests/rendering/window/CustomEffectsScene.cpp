/*
 * Builds and plays a short scene with a ghost trail behind a bending runner, a car whose headlight
 * flashes and a ball covered by a matcap. The constructor resets the shared engine state and makes
 * the runtime; Run starts the render pipeline, places the objects and steps a fixed number of
 * frames, moving runner, bone and car by hand before each. The obstacle services reach the scene
 * through callbacks that return its members, so the destructor clears them with the other shared
 * state.
 */
#include "CustomEffectsScene.h"

#include "WindowScene.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IObstacleSound.h"
#include "interactables/MovingObstacleServices.h"
#include "interactables/SimpleMovingObstacle.h"
#include "rendering/CharacterTrail.h"
#include "rendering/CharacterTrailObject.h"
#include "rendering/FlashWarning.h"
#include "rendering/MatcapBlender.h"
#include "rendering/MovingObstacleEffects.h"
#include "rendering/VFX.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace Vellgate;

namespace CustomEffects {

namespace {

using WindowScene::Block;
using WindowScene::Coloured;

// A box 0.5 wide and deep and 2 high standing on its origin, in eight
// slices, each face with its own corners (flat shading).
std::shared_ptr<Mesh> Column() {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    // Adds four vertices of its own and the triangles a-b-c and a-c-d. Corners are ordered so that
    // (b - a) x (c - a) points out of the box; reversing them would turn the normal inwards. As no
    // vertex is shared, RecalculateNormals cannot smooth across an edge.
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const auto at = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    };
    const float h = 0.25f;
    // Eight slices of 0.25 make the height of 2 and put a ring of vertices at y 1, where the upper
    // bone sits. Without the cuts the sides would have nothing to bend at.
    for (int slice = 0; slice < 8; ++slice) {
        const float y0 = 0.25f * static_cast<float>(slice), y1 = y0 + 0.25f;
        quad({-h, y0, -h}, {-h, y1, -h}, {h, y1, -h}, {h, y0, -h});
        quad({h, y0, h}, {h, y1, h}, {-h, y1, h}, {-h, y0, h});
        quad({h, y0, -h}, {h, y1, -h}, {h, y1, h}, {h, y0, h});
        quad({-h, y0, h}, {-h, y1, h}, {-h, y1, -h}, {-h, y0, -h});
    }
    // Closes the top; the foot has no face.
    quad({-h, 2.0f, -h}, {-h, 2.0f, h}, {h, 2.0f, h}, {h, 2.0f, -h});
    auto mesh = std::make_shared<Mesh>("Column");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

// A lit sphere as seen from the front, violet with a white highlight up
// and to the left and darker towards its rim (rows bottom first).
std::unique_ptr<Texture> VioletMatcap() {
    constexpr int Size = 32;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(Size * Size * 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Takes the pixel's centre into the range -1 to 1: x 0 gives -0.96875 and x 31 gives
            // 0.96875.
            const float u = (static_cast<float>(x) + 0.5f) / Size * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / Size * 2.0f - 1.0f;
            // Is 1 in the middle and 0 on the unit circle. In the corners u * u + v * v passes 1,
            // and without the clamp the square root below would get a negative number.
            const float rim = std::clamp(1.0f - (u * u + v * v), 0.0f, 1.0f);
            // The highlight is centred at (-0.35, 0.35), where v grows upwards, and fades out at a
            // distance of sqrt(1/6), about 0.41.
            const float dx = u + 0.35f, dy = v - 0.35f;
            const float highlight = std::clamp(1.0f - (dx * dx + dy * dy) * 6.0f, 0.0f, 1.0f);
            const float shade = 0.35f + 0.65f * std::sqrt(rim);
            auto channel = [&](float base) {
                // Base colour and highlight can add up to more than 1, so the sum is capped before
                // it becomes a byte. In a corner the shade is 0.35 and red comes to 0.6 * 0.35 *
                // 255, rounded to 54.
                return static_cast<std::uint8_t>(std::lround(255.0f * std::min(1.0f, base * shade + highlight)));
            };
            pixels.insert(pixels.end(), {channel(0.6f), channel(0.2f), channel(0.85f), 255});
        }
    auto texture = std::make_unique<Texture>("VioletMatcap", Size, Size);
    texture->SetPixels(std::move(pixels));
    return texture;
}

// Only the runner is asked for; nothing sounds.
class RunnerContext final : public Interactables::IMovingObstacleContext {
public:
    explicit RunnerContext(Transform* runner) : _runner(runner) {}
    // Ignores the character it is asked about, so the car can be initialised with none.
    Transform* RunnerTransform(Run::Character::ICharacter*) const override { return _runner; }
    // The speed that covers one Stride in one Delta, which matches how Run moves the runner by
    // hand.
    float gameSpeed() const override { return Stride / static_cast<float>(Delta); }
    float gameDeltaTime() const override { return static_cast<float>(Delta); }
    std::unique_ptr<Interactables::IObstacleSound> CreateSound(const std::string&, Transform*) override {
        // Callers get no sound object at all, not a silent one.
        return nullptr;
    }
    void AssignRandomTrainMeshes(MeshRenderer*, const std::vector<MeshRenderer*>&, MeshRenderer*) override {}
    void ShakeCamera(const Interactables::ObstacleCameraShake&) override {}

private:
    // Borrowed from the scene; the transform belongs to the runner's object.
    Transform* _runner;
};

} // namespace

// The resets come first so that the runtime starts from fresh time and routine state, whatever ran
// before in the process.
Scene::Scene() {
    Time::Reset();
    Core::App::RoutineUtil::ResetForTests();
    runtime = std::make_unique<Runtime>(std::make_unique<ReplayClock>(std::vector<double>{Delta}));
}

// The pipeline goes before the runtime it was started on, and the shared state is reset after
// both. The context and effects members outlive this body, so the callbacks still return live
// objects while the runtime is torn down.
Scene::~Scene() {
    pipeline.reset();
    runtime.reset();
    Interactables::MovingObstacleServices::ResetTypeForTests();
    Core::App::RoutineUtil::ResetForTests();
    Rendering::VFX::ResetTypeForTests();
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
    Time::Reset();
}

void Scene::Run(IRenderBackend& backend) {
    pipeline = WindowScene::StartPicture(*runtime, backend, Width, Height);
    Rendering::VFX::InitializeType(nullptr); // scaled seconds: no run clock here

    // From the right of the lane, looking across it.
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->setPosition({9.0f, 4.0f, 8.0f});
    // The right-hand factor applies first: the view tilts 18 degrees down about x and is then
    // turned to look along -x. In the other order the tilt would be about the viewing axis and
    // would roll the picture.
    cameraObject->transform()->setRotation(glm::angleAxis(glm::radians(-90.0f), Vector3(0, 1, 0)) *
                                           glm::angleAxis(glm::radians(18.0f), Vector3(1, 0, 0)));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->setFieldOfView(60.0f);
    camera->setFarClipPlane(100.0f);
    camera->setClearFlags(CameraClearFlags::SolidColor);
    camera->setBackgroundColor(Sky);

    SceneObject* chunk = SceneObject::Create("Chunk");
    Block("Ground", chunk->transform(), {0.0f, -0.1f, 5.0f}, {3.0f, 0.2f, 30.0f}, Color(0.5f, 0.5f, 0.5f, 1.0f));

    // The runner's model: a column bent by its upper bone, drawn only
    // through its ghosts.
    runner = SceneObject::Create("Runner")->transform();
    runner->setPosition({0.2f, 0.0f, -1.0f});
    SceneObject* model = SceneObject::Create("Model", runner);
    // Inactive until the renderer, bones and trail settings are complete, so the trail does not
    // start on a half-built model.
    model->SetActive(false);
    Transform* root = SceneObject::Create("Hips", model->transform())->transform();
    upperBone = SceneObject::Create("Spine", root)->transform();
    upperBone->setLocalPosition({0.0f, 1.0f, 0.0f});
    auto* body = model->AddComponent<SkinnedMeshRenderer>();
    body->setMesh(Column());
    // Keeps the column itself out of the picture while its mesh and bones still serve the trail.
    body->setEnabled(false);
    body->bones = {root, upperBone};
    // Each matrix takes the mesh into its bone's space at rest. The upper bone sits at y 1, so a
    // vertex at y 1.5 becomes 0.5 there and returns to 1.5 while the bone is unbent.
    body->bindposes = {Matrix4x4Identity, glm::translate(Matrix4x4Identity, Vector3(0.0f, -1.0f, 0.0f))};
    for (const Vector3& v : body->mesh()->vertices()) {
        BoneWeight w;
        // Each vertex follows one bone fully. Those at exactly y 1 stay with the root, so the
        // slice from 1 to 1.25 spans the joint and takes up the bend.
        w.boneIndex = {v.y > 1.0f ? 1 : 0, 0, 0, 0};
        w.weight = {1.0f, 0.0f, 0.0f, 0.0f};
        body->boneWeights.push_back(w);
    }
    SceneObject* ghost = runtime->scenes().CreateTemplate("Ghost");
    auto* ghostObject = ghost->AddComponent<Rendering::CharacterTrailObject>();
    auto* ghostBody = SceneObject::Create("Body", ghost->transform())->AddComponent<MeshRenderer>();
    ghostBody->setSharedMaterial(Coloured("Ghost", Color(0.2f, 0.95f, 0.85f, 1.0f)));
    ghostObject->_bodyFilter = ghostBody;
    trail = model->AddComponent<Rendering::CharacterTrail>();
    trail->_interval = 0.9f;
    trail->_lifetime = 10.0f;
    trail->_maxObjects = 3;
    trail->_bodyRenderer = body;
    trail->_trailTemplate = ghost;
    model->SetActive(true);

    // The car ahead in the runner's lane, meeting it at z 12; its
    // headlight is dark by default, so its flash lights it.
    context = std::make_unique<RunnerContext>(runner);
    // Made, with the context above, before the callbacks are registered and the car is
    // initialised, as the callbacks hand out plain pointers to them.
    effects = std::make_unique<Rendering::MovingObstacleEffects>();
    Interactables::MovingObstacleServices::InitializeType([this] { return context.get(); });
    Interactables::MovingObstacleServices::InitializeEffects([this] { return effects.get(); });
    SceneObject* carObject = SceneObject::Create("Car", chunk->transform());
    carObject->SetActive(false);
    carObject->transform()->setLocalPosition({0.2f, 0.0f, 12.0f});
    car = carObject->AddComponent<Interactables::SimpleMovingObstacle>();
    car->_noColliders = true;
    car->_speedFactor = 0.25f;
    Transform* vehicle = SceneObject::Create("Vehicle", carObject->transform())->transform();
    car->_modelRoot = vehicle;
    Block("Body", vehicle, {0.0f, 0.7f, 1.5f}, {1.6f, 1.4f, 3.0f}, Color(0.2f, 0.35f, 0.85f, 1.0f));
    // The lamp's z of -0.2 against the body's 1.5 puts it at the end of the car that faces the
    // oncoming runner.
    MeshRenderer* lamp =
        Block("Headlight", vehicle, {0.0f, 0.6f, -0.2f}, {1.0f, 0.4f, 0.4f}, Color(1.0f, 0.95f, 0.3f, 1.0f));
    headlight = lamp->sceneObject()->AddComponent<Rendering::FlashWarning>();
    // Set while the car is still inactive, so the warning starts with these values.
    headlight->_lightsOnByDefault = false;
    headlight->_flashDuration = 2.0f;
    carObject->SetActive(true);
    // Initialised without a character, which suits RunnerContext because it returns the runner
    // whatever it is given.
    car->DoInit(nullptr);

    // A ball in full matcap blend beside the lane: its own orange gives
    // way to the violet matcap with its highlight up and to the left.
    MeshRenderer* tinted =
        Block("Tinted", chunk->transform(), {-1.5f, 0.7f, 8.0f}, {1.4f, 1.4f, 1.4f}, Color(0.9f, 0.4f, 0.2f, 1.0f));
    tinted->setMesh(Mesh::Primitive(PrimitiveType::Sphere));
    SceneObject* blended = tinted->sceneObject();
    // Block has already made the ball, so it is switched off again while the blender gets its
    // targets and source material.
    blended->SetActive(false);
    matcap = blended->AddComponent<Rendering::MatcapBlender>();
    matcap->_targetRenderers = {tinted};
    matcap->_sourceMaterial = Coloured("Matcap", Color(0.9f, 0.4f, 0.2f, 1.0f));
    blended->SetActive(true);
    // Kept in a member because the blender is handed a raw pointer, and the texture has to last
    // through the frames below.
    matcapTexture = VioletMatcap();
    matcap->SetBlendMatcap(matcapTexture.get());
    matcap->SetBlendValue(1.0f);

    // The poses are set before RunFrame so that the frame sees them: ghosts made in it copy the
    // new bend and place.
    for (int frame = 0; frame < Frames; ++frame) {
        runner->setPosition(runner->position() + Vector3(0.0f, 0.0f, Stride));
        // Set from the frame number and not added up. The first frame already leans by one
        // LeanPerFrame, and the last by Frames times that.
        upperBone->setLocalRotation(
            glm::angleAxis(glm::radians(LeanPerFrame * static_cast<float>(frame + 1)), Vector3(1, 0, 0)));
        // The scene steps the car itself, by the same Delta that the runtime's clock replays, so
        // car and runner keep to one time.
        car->DoUpdate(static_cast<float>(Delta), true);
        runtime->RunFrame();
    }
}

} // namespace CustomEffects
