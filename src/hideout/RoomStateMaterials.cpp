/*
 * Swaps the material on a list of mesh renderers when a room state is entered and, if so
 * configured, when it is left. Both events go through Give, which hands one shared material to
 * every renderer present.
 */
#include "hideout/RoomStateMaterials.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "hideout/RoomEffectsStateKey.h"

namespace Vellgate::Hideout {

RoomStateMaterials::RoomStateMaterials() = default;
RoomStateMaterials::RoomStateMaterials(const RoomStateMaterials& other) = default;
RoomStateMaterials::~RoomStateMaterials() = default;

// The material is not checked, so an unset one is passed on as null; only missing renderers are
// skipped.
void RoomStateMaterials::Give(const std::shared_ptr<Engine::Material>& material) {
    for (Engine::MeshRenderer* renderer : _targetRenderers)
        if (renderer) renderer->setSharedMaterial(material);
}

void RoomStateMaterials::OnEnteredState() { Give(_materialInState); }

void RoomStateMaterials::OnLeftState() {
    // With the flag off, the renderers keep the state's material until something else sets
    // another.
    if (_setMaterialOnLeaving) Give(_materialOnLeaving);
}

// Only the renderers are mapped to the copy's own; the key and the materials stay as the copy
// constructor left them.
void RoomStateMaterials::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (Engine::MeshRenderer*& renderer : _targetRenderers)
        renderer = map.Map(renderer);
}

void RoomStateMaterials::Reflect(Engine::TypeBuilder<RoomStateMaterials>& t) {
    t.Name("RoomStateMaterials")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &RoomStateMaterials::_stateKey)
        .Field("_materialInState", &RoomStateMaterials::_materialInState)
        .Field("_setMaterialOnLeaving", &RoomStateMaterials::_setMaterialOnLeaving)
        .Field("_materialOnLeaving", &RoomStateMaterials::_materialOnLeaving)
        .Field("_targetRenderers", &RoomStateMaterials::_targetRenderers);
}

} // namespace Vellgate::Hideout
