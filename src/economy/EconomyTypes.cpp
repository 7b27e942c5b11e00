#include "economy/EconomyTypes.h"

#include "economy/EnergyService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void RegisterEconomyTypes(Engine::TypeRegistry& registry) {
    registry.Register<EnergyService>();
}

} // namespace Vellgate::Economy
