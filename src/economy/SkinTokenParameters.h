#pragma once
// Skin tokens: skins are bought with them.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class SkinTokenParameters final : public CurrencyParametersOf<SkinTokenParameters> {
public:
    static void Reflect(Engine::TypeBuilder<SkinTokenParameters>& t);
};

} // namespace Vellgate::Economy
