#pragma once
// Research tokens: they speed up research.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class ResearchTokenParameters final : public CurrencyParametersOf<ResearchTokenParameters> {
public:
    static void Reflect(Engine::TypeBuilder<ResearchTokenParameters>& t);
};

} // namespace Vellgate::Economy
