#pragma once
// The base of the blueprint kinds (robot and upgrade blueprints); it adds
// nothing and is never an asset of its own.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class BlueprintParameters : public CurrencyParameters {
public:
    static void Reflect(Engine::TypeBuilder<BlueprintParameters>& t);

protected:
    BlueprintParameters() = default;
};

} // namespace Vellgate::Economy
