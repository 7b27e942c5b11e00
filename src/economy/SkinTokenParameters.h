#pragma once
// Skin tokens: skins are bought with them. Payable while _payoutCondition
// is fulfilled; never without one.

#include "economy/CurrencyParameters.h"
#include "economy/IConditionalLoot.h"

#include <memory>

namespace Vellgate::Economy::Conditions {
class ICondition;
}

namespace Vellgate::Economy {

class SkinTokenParameters final : public CurrencyParametersOf<SkinTokenParameters>, public IConditionalLoot {
public:
    std::shared_ptr<Conditions::ICondition> _payoutCondition;

    bool allowedToPayout() const override;

    static void Reflect(Engine::TypeBuilder<SkinTokenParameters>& t);
};

} // namespace Vellgate::Economy
