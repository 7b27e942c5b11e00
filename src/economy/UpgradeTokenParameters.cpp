#include "economy/UpgradeTokenParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void UpgradeTokenParameters::Reflect(Engine::TypeBuilder<UpgradeTokenParameters>& t) { t.Name("UpgradeTokenParameters").Base<CurrencyParameters>(); }

} // namespace Vellgate::Economy
