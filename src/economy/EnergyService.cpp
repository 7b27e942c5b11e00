#include "economy/EnergyService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void EnergyService::Reflect(Engine::TypeBuilder<EnergyService>& t) { t.Name("EnergyService").Implements<IEnergyService>(); }

} // namespace Vellgate::Economy
