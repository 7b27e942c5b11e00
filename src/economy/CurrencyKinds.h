#pragma once
// Economy's answer to ICurrencyKinds: a currency's kind by its class (a
// blueprint, room token or upgrade token is Blueprint; research tokens,
// tokens, keys, coins and skin tokens each their own; anything else, and
// none, Other).

#include "economy/records/ICurrencyKinds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class CurrencyKinds final : public ICurrencyKinds {
public:
    CurrencyKind KindOf(const CurrencyParameters* type) const override;

    static void Reflect(Engine::TypeBuilder<CurrencyKinds>& t);
};

} // namespace Vellgate::Economy
