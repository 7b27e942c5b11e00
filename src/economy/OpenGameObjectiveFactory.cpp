/*
 * Registers the factory with its base; it adds no fields or methods to the registration.
 */
#include "economy/OpenGameObjectiveFactory.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void OpenGameObjectiveFactory::Reflect(Engine::TypeBuilder<OpenGameObjectiveFactory>& t) {
    t.Name("OpenGameObjectiveFactory").Base<DailyGoalsObjectiveFactory>();
}

} // namespace Vellgate::Economy
