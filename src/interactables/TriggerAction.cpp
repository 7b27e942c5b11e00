/*
 * Runs a trigger's result at most once between two enables. The stored answer is both the result
 * of AttemptTrigger and the mark that contact has happened.
 */
#include "interactables/TriggerAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "interactables/AbstractTriggerResult.h"

namespace Vellgate::Interactables {

void TriggerAction::OnPlayerCollision(Engine::Transform* player) {
    (void)player;
    // Tests whether an answer exists, not what it is: a stored false returns here too.
    if (_triggerResult) return;
    _triggerResult = AttemptTrigger();
    if (*_triggerResult && result) result->PerformAction();
}

void TriggerAction::OnEnable() { _triggerResult.reset(); }

void TriggerAction::OnDisable() {
    // Runs even if the trigger never fired, so ResetState must tolerate that.
    if (result && result->alive()) result->ResetState();
}

void TriggerAction::OnCloned(const Engine::CloneMap& map) {
    InteractableObject<TriggerAction>::OnCloned(map);
    result = map.Map(result);
    _model = map.Map(_model);
}

void TriggerAction::Reflect(Engine::TypeBuilder<TriggerAction>& t) {
    t.Name("TriggerAction")
        .Base<Engine::Behaviour>()
        .Field("result", &TriggerAction::result)
        .Field("_model", &TriggerAction::_model);
}

} // namespace Vellgate::Interactables
