#include "economy/ResearchTokenParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void ResearchTokenParameters::Reflect(Engine::TypeBuilder<ResearchTokenParameters>& t) { t.Name("ResearchTokenParameters").Base<CurrencyParameters>(); }

} // namespace Vellgate::Economy
