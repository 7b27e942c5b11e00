/*
 * Passes a trigger contact on to the interactable of the touched object and logs an untagged
 * object that has none. It also widens the set of powerups whose changes refresh the double-jump
 * collider; the base class does the subscribing.
 */
#include "run/character/InteractableObjectDetection.h"

#include "core/logging/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/InteractableObjectBase.h"
#include "interactables/PowerupHandler.h"

namespace Vellgate::Run::Character {

namespace {
const std::shared_ptr<Core::Logging::Log>& Log() {
    static const auto instance = Core::Logging::Log::Create("InteractableObjectDetection");
    return instance;
}
} // namespace

void InteractableObjectDetection::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* object = other.sceneObject();
    if (auto* interactable = object->GetComponent<Interactables::InteractableObjectBase>()) {
        interactable->OnPlayerCollision(transform());
        return;
    }
    // Read after the component lookup, so a tagged object that does carry an interactable still
    // gets its contact.
    if (object->CompareTag("CharacterIgnore")) return;
    Log()->Error("Encountered collider " + object->name() + " that didn't have an InteractableObject script on it!",
                 object);
}

void InteractableObjectDetection::WatchedPowerups(std::vector<Interactables::Powerup*>& out) const {
    // The base asks for this list once it has a handler, hence no null check here.
    const std::vector<Interactables::Powerup*>& all = powerupHandler()->powerups();
    out.insert(out.end(), all.begin(), all.end());
}

void InteractableObjectDetection::Reflect(Engine::TypeBuilder<InteractableObjectDetection>& t) {
    t.Name("InteractableObjectDetection")
        .Base<Engine::Behaviour>()
        .Field("_doubleJumpCollider", &InteractableObjectDetection::_doubleJumpCollider);
}

} // namespace Vellgate::Run::Character
