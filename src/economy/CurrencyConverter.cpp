#include "economy/CurrencyConverter.h"

#include "core/logging/Log.h"
#include "economy/CurrencyParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

#include <cmath>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CurrencyConverter");
    return *log;
}

} // namespace

void CurrencyConverter::ConvertCurrencies(Persistence::Save::ISaveGame& saveGame) const {
    Persistence::Save::Inventory& inventory = saveGame.inventory();
    for (const CurrencyConversionItem& item : _conversionItems) {
        if (!item.targetCurrency) {
            ClassLog().Error("A conversion item has no target currency; its sources stay as they are.");
            continue;
        }
        long long sum = 0;
        for (const ConvertFromItem& source : item.idsToConvert) {
            const float product = static_cast<float>(inventory.GetCurrencyCount(source.id)) * source.conversionFactor;
            // nearbyint under the default rounding mode: halves go to the even neighbour.
            sum += static_cast<long long>(std::nearbyint(product));
            inventory.RemoveCurrency(source.id);
        }
        const std::string& target = item.targetCurrency->serializableId();
        inventory.SetCurrencyCount(target, static_cast<int>(inventory.GetCurrencyCount(target) + sum));
    }
}

void CurrencyConverter::Reflect(Engine::TypeBuilder<CurrencyConverter>& t) {
    t.Name("CurrencyConverter").Field("_conversionItems", &CurrencyConverter::_conversionItems);
}

} // namespace Vellgate::Economy
