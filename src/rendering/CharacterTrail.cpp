/*
 * Lays ghosts along the model's path and reuses them in a ring. Awake builds the ghosts and their
 * meshes; Update refreshes the lifetime, then bakes one pose and calls Spawn until the gap is
 * small enough or the frame's quota is used up. _lastSpawnPosition carries the path from frame to
 * frame. InitializeType has to run before a trail's Start, the one place where the world shift
 * subscriber is used.
 */
#include "rendering/CharacterTrail.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/CharacterTrailObject.h"

#include <algorithm>

namespace Vellgate::Rendering {

namespace {
std::function<float()>& NormalizedSpeed() {
    static std::function<float()> provider;
    return provider;
}
CharacterTrail::WorldResetSubscriber& WorldReset() {
    static CharacterTrail::WorldResetSubscriber subscriber;
    return subscriber;
}
} // namespace

void CharacterTrail::InitializeType(std::function<float()> normalizedGameSpeed, WorldResetSubscriber worldReset) {
    NormalizedSpeed() = std::move(normalizedGameSpeed);
    WorldReset() = std::move(worldReset);
}

void CharacterTrail::Start() {
    if (WorldReset()) _worldReset = WorldReset()([this](Engine::Vector3 shift) { OnWorldReset(shift); });
    ApplyLifetime();
}

void CharacterTrail::Awake() {
    const int count = std::max(0, _maxObjects);
    for (int i = 0; i < count; ++i) {
        // Meshes are made even without a template, and a copy lacking the ghost component stays
        // out of the ring, so the ring can be shorter than the mesh lists but never longer.
        _faceMeshes.push_back(std::make_shared<Engine::Mesh>("TrailFace"));
        _bodyMeshes.push_back(std::make_shared<Engine::Mesh>("TrailBody"));
        if (!_trailTemplate) continue;
        Engine::SceneObject* copy = Engine::SceneManager::active()->Instantiate(*_trailTemplate);
        copy->SetActive(false);
        if (auto* ghost = copy->GetComponent<CharacterTrailObject>(); ghost) _trailObjects.push_back(ghost);
    }
}

// Starting from the current place keeps ghosts from filling the distance covered while disabled.
void CharacterTrail::OnEnable() { _lastSpawnPosition = transform()->position(); }

void CharacterTrail::OnDisable() {
    for (CharacterTrailObject* ghost : _trailObjects)
        if (ghost && ghost->alive()) ghost->sceneObject()->SetActive(false);
}

void CharacterTrail::OnDestroy() {
    // The handler captures this, so the subscription must end before the object does.
    _worldReset.Unsubscribe();
    for (CharacterTrailObject* ghost : _trailObjects)
        if (ghost && ghost->alive()) Engine::Object::Destroy(ghost->sceneObject());
    _trailObjects.clear();
    _faceMeshes.clear();
    _bodyMeshes.clear();
}

void CharacterTrail::ApplyLifetime() {
    // Read again every frame: a _lifetime of 0.2 at speed 0.5 gives 0.4 seconds.
    const float speed = NormalizedSpeed() ? NormalizedSpeed()() : 1.0f;
    // A standing runner (speed 0) keeps its ghosts for their plain lifetime.
    const float lifetime = speed > 0.0f ? _lifetime / speed : _lifetime;
    for (CharacterTrailObject* ghost : _trailObjects)
        if (ghost) ghost->SetLifetime(lifetime);
}

void CharacterTrail::Update() {
    ApplyLifetime();
    if (_trailObjects.empty()) return;
    const float step = std::clamp(_interval, MinimumStep, MaximumStep);
    const Engine::Vector3 position = transform()->position();
    int spawned = 0;
    // step is both the distance that triggers a ghost and the fraction of the gap it closes. With
    // step 0.2 and a gap of 0.3, the first ghost leaves 0.24, the second 0.192, and the loop ends.
    while (spawned < _maxObjects && glm::length(position - _lastSpawnPosition) > step) {
        if (spawned == 0) Snapshot();
        Spawn(_lastSpawnPosition + step * (position - _lastSpawnPosition));
        ++spawned;
    }
}

void CharacterTrail::Snapshot() {
    if (_faceMeshes.empty()) return;
    // Each bake is followed by at least one Spawn, and there are no more ghosts than meshes. When
    // the index comes round, the ghosts that used this mesh have been reused, or the one left is
    // next in line.
    _meshIndex = (_meshIndex + 1) % static_cast<int>(_faceMeshes.size());
    const auto index = static_cast<std::size_t>(_meshIndex);
    if (_faceRenderer) _faceRenderer->BakeMesh(*_faceMeshes[index]);
    if (_bodyRenderer) _bodyRenderer->BakeMesh(*_bodyMeshes[index]);
}

void CharacterTrail::Spawn(Engine::Vector3 position) {
    CharacterTrailObject* ghost = _trailObjects[_oldest];
    _oldest = (_oldest + 1) % _trailObjects.size();
    if (ghost && ghost->alive()) {
        ghost->SetActive(true);
        ghost->transform()->setPosition(position);
        if (_meshIndex >= 0)
            ghost->SetMeshes(_faceMeshes[static_cast<std::size_t>(_meshIndex)],
                             _bodyMeshes[static_cast<std::size_t>(_meshIndex)]);
    }
    // Advances even if the ghost is gone; otherwise Update would measure the same gap again.
    _lastSpawnPosition = position;
}

void CharacterTrail::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _faceRenderer = map.Map(_faceRenderer);
    _bodyRenderer = map.Map(_bodyRenderer);
}

void CharacterTrail::Reflect(Engine::TypeBuilder<CharacterTrail>& t) {
    t.Name("CharacterTrail")
        .Base<Engine::Behaviour>()
        .Field("_interval", &CharacterTrail::_interval)
        .Field("_lifetime", &CharacterTrail::_lifetime)
        .Field("_maxObjects", &CharacterTrail::_maxObjects)
        .Field("_faceRenderer", &CharacterTrail::_faceRenderer)
        .Field("_bodyRenderer", &CharacterTrail::_bodyRenderer)
        .Field("_trailTemplate", &CharacterTrail::_trailTemplate);
}

} // namespace Vellgate::Rendering
