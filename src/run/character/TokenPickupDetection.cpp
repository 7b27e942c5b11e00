/*
 * Hands a touched pickup its contact with the runner when its currency is a token kind.
 */
#include "run/character/TokenPickupDetection.h"

#include "economy/TokenParameters.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/ICurrencyPickup.h"

namespace Vellgate::Run::Character {

void TokenPickupDetection::OnTriggerEnter(Engine::Collider& other) {
    auto* pickup = other.sceneObject()->GetComponent<Interactables::ICurrencyPickup>();
    // The cast gives null for a missing currency type as well as for another kind, so both are
    // ignored like an object without a pickup.
    if (!pickup || !dynamic_cast<Economy::TokenParameters*>(pickup->currencyType())) return;
    pickup->OnPlayerCollision(transform());
}

void TokenPickupDetection::Reflect(Engine::TypeBuilder<TokenPickupDetection>& t) {
    t.Name("TokenPickupDetection")
        .Base<Engine::Behaviour>()
        .Field("_doubleJumpCollider", &TokenPickupDetection::_doubleJumpCollider);
}

} // namespace Vellgate::Run::Character
