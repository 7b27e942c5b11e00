#pragma once
// Hammers: they open drone-delivery crates.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class HammerParameters final : public CurrencyParametersOf<HammerParameters> {
public:
    static void Reflect(Engine::TypeBuilder<HammerParameters>& t);
};

} // namespace Vellgate::Economy
