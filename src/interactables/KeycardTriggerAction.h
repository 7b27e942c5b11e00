#pragma once
// A gate that opens only for a runner carrying a keycard, using it up.
// The keycard service comes from the provider InitializeType was given;
// without one no gate opens.

#include "engine/reflect/Provider.h"
#include "interactables/TriggerAction.h"

namespace Vellgate::Interactables {

class KeycardService;

class KeycardTriggerAction : public TriggerAction {
public:
    KeycardTriggerAction() = default;
    KeycardTriggerAction(const KeycardTriggerAction&) = default;

    static void InitializeType(Engine::Provider<KeycardService> keycard);

    bool AttemptTrigger() override;

    static void Reflect(Engine::TypeBuilder<KeycardTriggerAction>& t);
};

} // namespace Vellgate::Interactables
