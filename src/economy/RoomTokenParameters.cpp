#include "economy/RoomTokenParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void RoomTokenParameters::Reflect(Engine::TypeBuilder<RoomTokenParameters>& t) { t.Name("RoomTokenParameters").Base<CurrencyParameters>(); }

} // namespace Vellgate::Economy
