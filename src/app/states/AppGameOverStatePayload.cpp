/*
 * Registers only the payload's type name with the reflection builder, and no fields.
 */
#include "app/states/AppGameOverStatePayload.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::States {

void AppGameOverStatePayload::Reflect(Engine::TypeBuilder<AppGameOverStatePayload>& t) {
    t.Name("AppGameOverStatePayload");
}

} // namespace Vellgate::App::States
