#include "economy/SkinTokenParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void SkinTokenParameters::Reflect(Engine::TypeBuilder<SkinTokenParameters>& t) { t.Name("SkinTokenParameters").Base<CurrencyParameters>(); }

} // namespace Vellgate::Economy
