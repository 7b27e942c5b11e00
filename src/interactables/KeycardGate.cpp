// The keycard's reaction and the keycard gate.
#include "engine/reflect/TypeBuilder.h"
#include "interactables/KeycardPickupReaction.h"
#include "interactables/KeycardService.h"
#include "interactables/KeycardTriggerAction.h"

namespace Vellgate::Interactables {

// The function-local static is built on the first call, so the event exists whichever of the
// reaction or the service asks for it first.
Engine::Event<KeycardPickup&>& KeycardPickupReaction::PickedUp() {
    static Engine::Event<KeycardPickup&> event;
    return event;
}

void KeycardPickupReaction::OnPlayerCollisionEnter(KeycardPickup& pickup, Engine::Transform* player) {
    (void)player;
    // Hiding comes before publishing, so subscribers receive a pickup that was already set
    // inactive.
    pickup.setActive(false);
    PickedUp().Publish(pickup);
}

namespace {
Engine::Provider<KeycardService>& Keycards() {
    static Engine::Provider<KeycardService> provider;
    return provider;
}
} // namespace

void KeycardTriggerAction::InitializeType(Engine::Provider<KeycardService> keycard) { Keycards() = std::move(keycard); }

bool KeycardTriggerAction::AttemptTrigger() {
    // Asks the provider again at each attempt, so no gate keeps a service of its own; the local
    // shared_ptr holds the service through both calls below.
    std::shared_ptr<KeycardService> keycards = Keycards() ? Keycards()() : nullptr;
    // A refused attempt returns before UseKeycard, so it costs nothing.
    if (!keycards || !keycards->HasKeycard()) return false;
    keycards->UseKeycard();
    return true;
}

void KeycardTriggerAction::Reflect(Engine::TypeBuilder<KeycardTriggerAction>& t) {
    t.Name("KeycardTriggerAction")
        .Base<TriggerAction>()
        .Method("InitializeType", &KeycardTriggerAction::InitializeType);
}

} // namespace Vellgate::Interactables
