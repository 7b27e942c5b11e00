#pragma once
// Upgrade blueprints: upgrades are paid with them.

#include "economy/BlueprintParameters.h"

namespace Vellgate::Economy {

class UpgradeBlueprintParameters : public BlueprintParameters {
public:
    static void Reflect(Engine::TypeBuilder<UpgradeBlueprintParameters>& t);
};

} // namespace Vellgate::Economy
