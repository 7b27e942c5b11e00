/*
 * Swaps a crate's visible meshes by state and scatters a click effect over it. ChangeState turns
 * off everything in _crateMeshes before turning on the renderers listed for the new state, so the
 * two lists work as a pair: a renderer missing from _crateMeshes stays on after its state has
 * passed. Clicked leaves the state alone and only adds a clone of the template. When the crate
 * itself is cloned, OnCloned redirects its stored pointers through the clone map.
 */
#include "liveops/views/dailies/CrateModel.h"

#include "engine/base/Random.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Vellgate::LiveOps::Views::Dailies {

const char* NameOf(CrateModelState state) {
    switch (state) {
    case CrateModelState::Closed:
        return "Closed";
    case CrateModelState::Damaged:
        return "Damaged";
    case CrateModelState::Destroyed:
        return "Destroyed";
    }
    // Reached only by a value outside the three enumerators, such as a cast integer.
    return "Unknown";
}

void CrateModelStateMeshMap::Reflect(Engine::TypeBuilder<CrateModelStateMeshMap>& t) {
    t.Name("CrateModelStateMeshMap")
        .Field("state", &CrateModelStateMeshMap::state)
        .Field("renderers", &CrateModelStateMeshMap::renderers);
}

void CrateModel::ChangeState(CrateModelState newState) {
    // Stored before the lookup, so state() reports newState even when no entry is found and the
    // crate stays blank.
    _state = newState;
    for (Engine::SceneObject* mesh : _crateMeshes)
        if (mesh) mesh->SetActive(false);
    // The first entry with the state wins; a second one for the same state is ignored.
    const auto entry = std::ranges::find(_crateStates, newState, &CrateModelStateMeshMap::state);
    if (entry == _crateStates.end()) {
        Engine::Console::LogWarning(std::string(NameOf(newState)) + " has not been setup", this);
        return;
    }
    for (Engine::SceneObject* renderer : entry->renderers)
        if (renderer) renderer->SetActive(true);
}

void CrateModel::Clicked() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_clickParticle || !scenes) return;
    // The crate's own generator: a click leaves the game's shared stream alone.
    static Engine::Random random(0x0C4A7E);
    Engine::SceneObject* particle = scenes->Instantiate(*_clickParticle, transform());
    // Depth comes from the template and only x and y are drawn, by default from 0 to 0.2 and from
    // -0.3 to 0.
    const float z = _clickParticle->transform()->localPosition().z;
    particle->transform()->setLocalPosition(
        Engine::Vector3(random.Range(_particleXMin, _particleXMax), random.Range(_particleYMin, _particleYMax), z));
    particle->SetActive(true);
}

void CrateModel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Taken by reference to the pointer, so the assignment rewrites the list itself.
    for (Engine::SceneObject*& mesh : _crateMeshes)
        mesh = map.Map(mesh);
    for (CrateModelStateMeshMap& entry : _crateStates)
        for (Engine::SceneObject*& renderer : entry.renderers)
            renderer = map.Map(renderer);
    _clickParticle = map.Map(_clickParticle);
}

void CrateModel::Reflect(Engine::TypeBuilder<CrateModel>& t) {
    t.Name("CrateModel")
        .Base<Engine::Behaviour>()
        .Field("_crateMeshes", &CrateModel::_crateMeshes)
        .Field("_crateStates", &CrateModel::_crateStates)
        .Field("_clickParticle", &CrateModel::_clickParticle)
        .Field("_particleXMin", &CrateModel::_particleXMin)
        .Field("_particleXMax", &CrateModel::_particleXMax)
        .Field("_particleYMin", &CrateModel::_particleYMin)
        .Field("_particleYMax", &CrateModel::_particleYMax);
}

} // namespace Vellgate::LiveOps::Views::Dailies
