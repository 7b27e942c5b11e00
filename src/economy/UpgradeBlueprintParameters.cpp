#include "economy/UpgradeBlueprintParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

void UpgradeBlueprintParameters::Reflect(Engine::TypeBuilder<UpgradeBlueprintParameters>& t) {
    t.Name("UpgradeBlueprintParameters").Base<BlueprintParameters>();
}

} // namespace Vellgate::Economy
