/*
 * Builds one small stretch of track and steps it a fixed number of frames, so that a test can
 * inspect the resulting draw list or picture. The constructor clears global state and seeds
 * randomness before it makes the runtime; Run then adds the pipeline, camera, runner, obstacles
 * and dust, sets the obstacles up, plays the stumble effect and steps the frames. The members Run
 * fills, such as the low barrier's shadow and the live dust system, are raw pointers into that
 * runtime, valid while the scene lives. The destructor takes the pipeline and runtime down first
 * and then clears the type-wide state that Run installed.
 */
#include "ObstacleEffectsScene.h"

#include "WindowScene.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "engine/base/Random.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/TrailRenderer.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/BlobShadowMaterial.h"
#include "interactables/ObstacleOverTrigger.h"
#include "interactables/StaticObstacle.h"
#include "rendering/CompositeVFX.h"
#include "rendering/ObstacleStumbleVFX.h"
#include "rendering/ParticleSystemVFX.h"
#include "rendering/PooledVFX.h"
#include "rendering/PooledVFXSpawner.h"
#include "rendering/VFX.h"

#include <vector>

using namespace Engine;
using namespace Vellgate;

namespace ObstacleEffects {

namespace {

using WindowScene::Block;

// Tags the object itself as well as adding the box, so an object keeps the tag of its last call.
// The box is returned because the over and under triggers keep a pointer to it.
BoxCollider* Collider(SceneObject* o, const char* tag, Vector3 centre, Vector3 size, bool trigger) {
    o->setTag(tag);
    auto* box = o->AddComponent<BoxCollider>();
    box->setCenter(centre);
    box->setSize(size);
    box->setIsTrigger(trigger);
    return box;
}

// The blob shadow under an obstacle: a projector looking down from a unit
// up, its far face on the ground.
Interactables::BlobShadowEnabler* Shadow(SceneObject* obstacle, float across, float along,
                                         const Interactables::BlobShadowMaterial& material) {
    SceneObject* o = SceneObject::Create("BlobShadow", obstacle->transform());
    // Inactive while it is put together, so that the enabler already has its projector and
    // material when the object is switched on below.
    o->SetActive(false);
    o->transform()->setLocalPosition({0.0f, 1.0f, 0.0f});
    // A quarter turn about x takes the local forward (0, 0, 1) to (0, -1, 0), straight down.
    o->transform()->setLocalRotation(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
    auto* projector = o->AddComponent<Projector>();
    projector->orthographicSize = along;
    // The size holds the extent along the lane and the aspect restores the one across it: with 1.0
    // across and 0.5 along, the aspect is 2 and 0.5 x 2 gives 1.0 again.
    projector->aspectRatio = across / along;
    // From a height of 1 the projection ends at 0.02, a hair above the ground block's top at 0.
    projector->farClipPlane = 0.98f;
    auto* enabler = o->AddComponent<Interactables::BlobShadowEnabler>();
    enabler->_projector = projector;
    enabler->_shadowMaterial = &material;
    o->SetActive(true);
    return enabler;
}

// Enablers keep the address of this material, so it is a function static that outlives each scene.
// Both barriers are given the same one.
Interactables::BlobShadowMaterial& ShadowMaterial() {
    static Interactables::BlobShadowMaterial material;
    return material;
}

} // namespace

Scene::Scene() {
    // These globals may carry values from an earlier scene in the same process, so they are
    // cleared before the runtime is made.
    Time::Reset();
    Core::App::RoutineUtil::ResetForTests();
    Random::ResetShared(1905);
    runtime = std::make_unique<Runtime>(std::make_unique<ReplayClock>(std::vector<double>{Delta}));
}

Scene::~Scene() {
    // The pipeline was built on the runtime's loop, so it goes first.
    pipeline.reset();
    runtime.reset();
    Core::Pools::PoolFactory::ResetForTests();
    Core::App::RoutineUtil::ResetForTests();
    // The runner callback that Run installs captures this scene, so it has to be dropped before
    // the scene's memory goes.
    Interactables::BlobShadowEnabler::ResetTypeForTests();
    Rendering::VFX::ResetTypeForTests();
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
    Time::Reset();
}

void Scene::Run(IRenderBackend& backend) {
    // Sets the screen size and clears the shader globals too, so it comes before the scene's
    // content is built.
    pipeline = WindowScene::StartPicture(*runtime, backend, Width, Height);

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    // The lanes lie at x = 0, 2 and 4; the camera stands over the middle one, behind the runner,
    // and pitches 20 degrees down.
    cameraObject->transform()->setPosition({2.0f, 4.0f, -6.0f});
    cameraObject->transform()->setRotation(glm::angleAxis(glm::radians(20.0f), Vector3(1, 0, 0)));
    camera = cameraObject->AddComponent<Camera>();
    camera->setFieldOfView(60.0f);
    camera->setFarClipPlane(100.0f);
    camera->setClearFlags(CameraClearFlags::SolidColor);
    camera->setBackgroundColor(Sky);

    runner = SceneObject::Create("Runner")->transform();
    runner->setPosition({2.0f, 0.5f, -2.0f});
    // The runner's trail, left as it moves up the lane.
    auto* trail = runner->sceneObject()->AddComponent<TrailRenderer>();
    // Longer than the 3 x 0.125 = 0.375 s that are run, so no point of the trail ages out before
    // the picture.
    trail->time = 1.0f;
    trail->startWidth = 0.5f;
    trail->endWidth = 0.1f;
    trail->color = Color(0.1f, 0.9f, 0.9f, 1.0f);
    // The callback reads the member when it is called, and is installed before the first shadow
    // enabler exists.
    Interactables::BlobShadowEnabler::InitializeType([this] { return runner; });
    Rendering::VFX::InitializeType(nullptr); // scaled seconds: no run clock here

    SceneObject* chunk = SceneObject::Create("Chunk");
    // The centre at -0.1 and the height of 0.2 put the ground's top at y = 0, the level the
    // obstacles stand on.
    Block("Ground", chunk->transform(), {2.0f, -0.1f, 10.0f}, {7.0f, 0.2f, 30.0f}, Ground);

    // Lane 0: a low barrier, jumped over.
    SceneObject* low = SceneObject::Create("LowBarrier", chunk->transform());
    low->transform()->setLocalPosition({0.0f, 0.0f, 4.0f});
    Collider(low, "Obstacle", {0.0f, 0.4f, 0.0f}, {1.6f, 0.8f, 0.6f}, false);
    low->AddComponent<Interactables::StaticObstacle>();
    Block("Model", low->transform(), {0.0f, 0.4f, 0.0f}, {1.6f, 0.8f, 0.6f}, Color(0.95f, 0.6f, 0.1f, 1.0f));
    SceneObject* over = SceneObject::Create("LowBarrier_Over", chunk->transform());
    over->transform()->setLocalPosition({0.0f, 0.0f, 4.0f});
    auto* overTrigger = over->AddComponent<Interactables::ObstacleOverTrigger>();
    // Centred at 1.4 and 1.2 high, the trigger spans 0.8 to 2.0 and so begins exactly at the top
    // of the 0.8 high barrier.
    overTrigger->_collider = Collider(over, "ObstacleOver", {0.0f, 1.4f, 0.0f}, {1.6f, 1.2f, 1.0f}, true);
    lowBarrierShadow = Shadow(low, 1.0f, 0.5f, ShadowMaterial());

    // Lane 1: a high barrier, rolled under.
    SceneObject* high = SceneObject::Create("HighBarrier", chunk->transform());
    high->transform()->setLocalPosition({2.0f, 0.0f, 7.0f});
    Collider(high, "Obstacle", {0.0f, 1.9f, 0.0f}, {1.6f, 1.0f, 0.6f}, false);
    high->AddComponent<Interactables::StaticObstacle>();
    Block("Model", high->transform(), {0.0f, 1.9f, 0.0f}, {1.6f, 1.0f, 0.6f}, Color(0.95f, 0.85f, 0.15f, 1.0f));
    SceneObject* under = SceneObject::Create("HighBarrier_Under", chunk->transform());
    under->transform()->setLocalPosition({2.0f, 0.0f, 7.0f});
    auto* underTrigger = under->AddComponent<Interactables::ObstacleTrigger>();
    // Fills the gap from the ground to 1.4, where the barrier (1.9 less half of 1.0) begins.
    underTrigger->_collider = Collider(under, "ObstacleUnder", {0.0f, 0.7f, 0.0f}, {1.6f, 1.4f, 0.6f}, true);
    Shadow(high, 1.0f, 0.5f, ShadowMaterial());

    // Lane 2: a hole over a kill floor.
    SceneObject* fall = SceneObject::Create("KillFloor", chunk->transform());
    fall->transform()->setLocalPosition({4.0f, 0.0f, 10.0f});
    Collider(fall, "ObstacleFall", {0.0f, -3.0f, 3.0f}, {2.0f, 1.0f, 6.0f}, true);
    // The ground is not cut open: this dark block is 0.22 high around y = 0, so its top at 0.11
    // covers the ground. The collider lies well below, from -3.5 to -2.5.
    Block("Hole", fall->transform(), {0.0f, 0.0f, 3.0f}, {2.0f, 0.22f, 6.0f}, Color(0.1f, 0.1f, 0.1f, 1.0f));

    // Lane 1, near: the stumble block and its dust.
    SceneObject* dustTemplate = runtime->scenes().CreateTemplate("StumbleDust");
    auto* pooled = dustTemplate->AddComponent<Rendering::PooledVFX>();
    SceneObject* puff = SceneObject::Create("Puff", dustTemplate->transform());
    auto* system = puff->AddComponent<ParticleSystem>();
    system->duration = 0.1f;
    // The ten particles leave at time 0 and live for 1 s, so all of them are still alive after the
    // 0.375 s that are run.
    system->startLifetime = 1.0f;
    system->startSpeed = 1.5f;
    system->startSize = 0.3f;
    system->startColor = Color(0.85f, 0.2f, 0.75f, 1.0f);
    system->bursts = {{0.0f, 10}};
    system->randomSeed = 11;
    system->SetVelocityOverLifetimeX(-1.5f, 1.5f);
    // Tilts the puff's local z to (0, 0.87, 0.5), that is 60 degrees above the lane.
    puff->transform()->setLocalRotation(glm::angleAxis(glm::radians(-60.0f), Vector3(1, 0, 0)));
    puff->AddComponent<Rendering::ParticleSystemVFX>();
    pooled->_vfx = dustTemplate->AddComponent<Rendering::CompositeVFX>();

    SceneObject* stumble = SceneObject::Create("StumbleBlock", chunk->transform());
    stumble->transform()->setLocalPosition({2.0f, 0.0f, 1.0f});
    Collider(stumble, "Stumble", {0.0f, 0.2f, 0.0f}, {1.6f, 0.4f, 0.4f}, true);
    stumble->AddComponent<Interactables::StaticObstacle>();
    Block("Model", stumble->transform(), {0.0f, 0.2f, 0.0f}, {1.6f, 0.4f, 0.4f}, Color(0.6f, 0.35f, 0.8f, 1.0f));
    SceneObject* effect = SceneObject::Create("StumbleEffect", stumble->transform());
    effect->transform()->setLocalPosition({0.0f, 0.4f, 0.0f});
    auto* spawner = effect->AddComponent<Rendering::PooledVFXSpawner>();
    spawner->setPooledObjectTemplate(pooled);
    auto* stumbleEffect = stumble->AddComponent<Rendering::ObstacleStumbleVFX>();
    stumbleEffect->_stumbleVFXSpawner = spawner;

    // The chunk sets its obstacles up; the runner trips on the block.
    std::vector<Interactables::Obstacle*> obstacles;
    // Comes after the last obstacle is built, since this list decides which ones are initialised.
    chunk->GetComponentsInChildren(obstacles, false);
    for (Interactables::Obstacle* obstacle : obstacles)
        obstacle->DoInit(nullptr);
    // Play has to come before the next line, which reads the spawner's instance. The dust is taken
    // from that instance because the template's own system is not the one that plays.
    stumbleEffect->Play();
    dust = spawner->instance()->GetComponentInChildren<ParticleSystem>();
    for (int frame = 0; frame < Frames; ++frame) {
        // Moving before the frame lets each frame see a new position: z goes from -2 to -1.5, -1
        // and -0.5, which gives the trail its three points.
        runner->setPosition(runner->position() + Vector3(0.0f, 0.0f, 0.5f));
        runtime->RunFrame();
    }
}

} // namespace ObstacleEffects
