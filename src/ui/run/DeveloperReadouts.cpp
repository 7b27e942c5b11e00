/*
 * Registers the read-out types for reflection and gives them one shared Awake that removes them.
 */
#include "ui/run/DeveloperReadouts.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Run {

// Destroys the whole scene object, not just this component, so anything else placed on it goes
// too.
void DeveloperReadout::Awake() { Engine::Object::Destroy(sceneObject()); }

// Like the types below, it registers Engine::Behaviour as its base, since DeveloperReadout has no
// Reflect of its own.
void PlayerSpeedInGameElement::Reflect(Engine::TypeBuilder<PlayerSpeedInGameElement>& t) {
    t.Name("PlayerSpeedInGameElement").Base<Engine::Behaviour>();
}

void DistanceInGameElement::Reflect(Engine::TypeBuilder<DistanceInGameElement>& t) {
    t.Name("DistanceInGameElement").Base<Engine::Behaviour>();
}

void DurationInGameElement::Reflect(Engine::TypeBuilder<DurationInGameElement>& t) {
    t.Name("DurationInGameElement").Base<Engine::Behaviour>();
}

void CharacterPositionIngameElement::Reflect(Engine::TypeBuilder<CharacterPositionIngameElement>& t) {
    t.Name("CharacterPositionIngameElement").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Run
