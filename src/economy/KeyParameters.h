#pragma once
// Keys: opened vaults, revives and energy are paid with them.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class KeyParameters final : public CurrencyParametersOf<KeyParameters> {
public:
    static void Reflect(Engine::TypeBuilder<KeyParameters>& t);
};

} // namespace Vellgate::Economy
