#include "economy/RobotBlueprintLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void RobotBlueprintLootParameters::Reflect(Engine::TypeBuilder<RobotBlueprintLootParameters>& t) {
    t.Name("RobotBlueprintLootParameters")
        .Base<CurrencyLootParameters>()
        .Field("_detailedName", &RobotBlueprintLootParameters::_detailedName);
}

} // namespace Vellgate::Economy
