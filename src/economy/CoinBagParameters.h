#pragma once
// Coin bags: a pickup worth many coins, shown with the mesh its amount
// falls into.
//
// Fails: an amount outside every range logs a warning and gives no mesh.

#include "economy/CoinBagData.h"
#include "economy/CurrencyParameters.h"

#include <optional>
#include <vector>

namespace Vellgate::Economy {

class CoinBagParameters final : public CurrencyParametersOf<CoinBagParameters> {
public:
    std::vector<CoinBagData> _coinBagData;

    // Every range holding the amount replaces the answer: the last one wins.
    std::optional<std::string> GetCoinBagTemplate(int amount) const;

    static void Reflect(Engine::TypeBuilder<CoinBagParameters>& t);
};

} // namespace Vellgate::Economy
