#include "interactables/InteractableObjectSpawner.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void InteractableObjectSpawner::Reflect(Engine::TypeBuilder<InteractableObjectSpawner>& t) {
    t.Name("InteractableObjectSpawner")
        .Base<Engine::Behaviour>()
        .Field("_objectGroup", &InteractableObjectSpawner::_objectGroup);
}

} // namespace Vellgate::Interactables
