/*
 * Picks the bag mesh for a coin amount by scanning the configured ranges, which may overlap or
 * leave gaps.
 */
#include "economy/CoinBagParameters.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CoinBagParameters");
    return *log;
}

} // namespace

std::optional<std::string> CoinBagParameters::GetCoinBagTemplate(int amount) const {
    std::optional<std::string> mesh;
    // The scan goes on after a match: with ranges 1 to 10 and 10 to 50, an amount of 10 gets the
    // mesh of whichever is listed later.
    for (const CoinBagData& data : _coinBagData)
        if (data.minValue <= amount && amount <= data.maxValue) mesh = data.mesh;
    if (!mesh) ClassLog().Warning("No coin bag mesh for the amount " + std::to_string(amount));
    return mesh;
}

void CoinBagParameters::Reflect(Engine::TypeBuilder<CoinBagParameters>& t) {
    t.Name("CoinBagParameters").Base<CurrencyParameters>().Field("_coinBagData", &CoinBagParameters::_coinBagData);
}

} // namespace Vellgate::Economy
