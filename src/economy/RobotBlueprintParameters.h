#pragma once
// Robot blueprints: robots are built and levelled with them.

#include "economy/BlueprintParameters.h"

namespace Vellgate::Economy {

class RobotBlueprintParameters final : public BlueprintParameters {
public:
    static void Reflect(Engine::TypeBuilder<RobotBlueprintParameters>& t);
};

} // namespace Vellgate::Economy
