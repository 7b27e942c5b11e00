#include "economy/HammerParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void HammerParameters::Reflect(Engine::TypeBuilder<HammerParameters>& t) { t.Name("HammerParameters").Base<CurrencyParameters>(); }

} // namespace Vellgate::Economy
