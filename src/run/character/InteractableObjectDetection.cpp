#include "run/character/InteractableObjectDetection.h"

#include "core/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "interactables/InteractableObjectBase.h"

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
    if (object->CompareTag("CharacterIgnore")) return;
    Log()->Error("Encountered collider " + object->name() + " that didn't have an InteractableObject script on it!",
                 object);
}

} // namespace Vellgate::Run::Character
