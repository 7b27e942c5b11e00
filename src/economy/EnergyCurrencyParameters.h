#pragma once
// Energy: starting a run costs it (the energy service adds the rules).

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class EnergyCurrencyParameters final : public CurrencyParametersOf<EnergyCurrencyParameters> {
public:
    static void Reflect(Engine::TypeBuilder<EnergyCurrencyParameters>& t);
};

} // namespace Vellgate::Economy
