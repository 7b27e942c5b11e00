/*
 * Answers moving obstacles by asking a provider function for the service at the time of each call,
 * so a service that changes between calls is picked up without rebuilding the context. Each method
 * checks both the function and what it returns, and falls back to a neutral answer. Dressing a
 * train and shaking the camera do more than forward: one picks matching meshes from a random set,
 * the other copies the parameters into a member that the shaker reads later.
 */
#include "run/level/MovingObstacleContext.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "interactables/IObstacleSound.h"
#include "interactables/ObstacleCameraShake.h"
#include "level/art/TrainMeshes.h"
#include "run/camera/ICameraShaker.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"

#include <algorithm>

namespace Vellgate::Run::Level {

namespace {
const std::shared_ptr<Core::Logging::Log>& Log() {
    static const auto instance = Core::Logging::Log::Create("MovingObstacleContext");
    return instance;
}

// Train meshes belong to the content for the application's life: the
// renderer holds them without owning them.
void AssignRandom(Engine::MeshRenderer* renderer, const std::vector<const Engine::Mesh*>& meshes) {
    if (!renderer || meshes.empty()) return;
    // Index 0 to size - 1 is needed here, so this relies on Range leaving out its upper bound. The
    // list is known not to be empty by now.
    const Engine::Mesh* mesh =
        meshes[static_cast<std::size_t>(Core::Util::HRandom::Range(0, static_cast<int>(meshes.size())))];
    // Aliasing an empty shared_ptr gives a pointer with no owner count, so dropping it never
    // deletes the mesh. A null entry in the list leaves the renderer's mesh as it was.
    if (mesh) renderer->setMesh(std::shared_ptr<const Engine::Mesh>(std::shared_ptr<const Engine::Mesh>(), mesh));
}
} // namespace

Engine::Transform* MovingObstacleContext::RunnerTransform(Character::ICharacter* runner) const {
    return runner ? runner->transform() : nullptr;
}

float MovingObstacleContext::gameSpeed() const {
    IGameSpeedProvider* provider = _services.gameSpeed ? _services.gameSpeed() : nullptr;
    return provider ? provider->gameSpeed() : 0.0f;
}

float MovingObstacleContext::gameDeltaTime() const {
    IGameTime* time = _services.gameTime ? _services.gameTime() : nullptr;
    return time ? time->deltaTime() : 0.0f;
}

std::unique_ptr<Interactables::IObstacleSound> MovingObstacleContext::CreateSound(const std::string& audioDefinition,
                                                                                  Engine::Transform* follow) {
    return _services.sounds ? _services.sounds(audioDefinition, follow) : nullptr;
}

// Picks one set for the whole train, so locomotive, carts and ramp belong together. Within that
// set each cart draws its own mesh, so the carts of one train can differ.
void MovingObstacleContext::AssignRandomTrainMeshes(Engine::MeshRenderer* locomotive,
                                                    const std::vector<Engine::MeshRenderer*>& carts,
                                                    Engine::MeshRenderer* ramp) {
    Vellgate::Level::Art::TrainMeshes* meshes = _services.trainMeshes ? _services.trainMeshes() : nullptr;
    // Without any set there is nothing to pick from, so this returns before GetRandomTrainMeshSet
    // is called.
    if (!meshes || meshes->_trainMeshSets.empty()) return;
    // A ramp asks for a set with ramps. Where the release has none (an asset
    // its check refuses), the train is still dressed from any set and keeps
    // its template's ramp, rather than staying as the template made it.
    bool requireRamp = ramp != nullptr;
    // Checked before the pick, so a set with a ramp is only asked for when at least one exists.
    if (requireRamp && std::none_of(meshes->_trainMeshSets.begin(), meshes->_trainMeshSets.end(),
                                    [](const Vellgate::Level::Art::TrainMeshSet& set) { return set.hasRamp(); })) {
        Log()->Error("No train mesh set has a ramp mesh; the ramp of " +
                     (ramp->sceneObject() ? ramp->sceneObject()->name() : std::string("a train")) +
                     " keeps its own mesh");
        requireRamp = false;
        // With the pointer cleared, the last AssignRandom call returns at once and the ramp keeps
        // its mesh. A train that never had a ramp takes the same way out.
        ramp = nullptr;
    }
    const Vellgate::Level::Art::TrainMeshSet& set = meshes->GetRandomTrainMeshSet(requireRamp);
    AssignRandom(locomotive, set.locomotiveMeshes());
    for (Engine::MeshRenderer* cart : carts)
        AssignRandom(cart, set.cartMeshes());
    AssignRandom(ramp, set.rampMeshes());
}

void MovingObstacleContext::ShakeCamera(const Interactables::ObstacleCameraShake& parameters) {
    Camera::ICameraShaker* shaker = _services.cameraShaker ? _services.cameraShaker() : nullptr;
    if (!shaker) return;
    // Copies the values into the member because the shaker is given a pointer and reads it while
    // shaking; the caller's parameters need not last that long, but this context must. There is a
    // single _shake, so a later call rewrites the values that an earlier shake was given.
    _shake._shakeDelay = parameters._shakeDelay;
    _shake._shakeDuration = parameters._shakeDuration;
    _shake._shakeStrength = parameters._shakeStrength;
    _shake._shakeFalloff = parameters._shakeFalloff;
    shaker->DoCameraShake(&_shake);
}

} // namespace Vellgate::Run::Level
