/*
 * Registers the transition's reference holder with the reflection system by name and base only,
 * listing no fields.
 */
#include "ui/core/TTTransitionReferences.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void TTTransitionReferences::Reflect(Engine::TypeBuilder<TTTransitionReferences>& t) {
    t.Name("TTTransitionReferences").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Core
