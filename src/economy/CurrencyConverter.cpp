/*
 * Folds retired balances into their target currencies, working directly on the save's inventory.
 * Each item is handled in two phases, first a sum that changes nothing, then removal of the
 * sources and one write of the target. Items run in list order, so a later item sees balances an
 * earlier one wrote. A separate check reports balances whose ids match no loaded currency.
 */
#include "economy/CurrencyConverter.h"

#include "core/logging/Log.h"
#include "economy/CurrencyParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

#include <cmath>
#include <limits>
#include <string>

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
        // A bad item is skipped on its own; the remaining items are still converted.
        if (!item.targetCurrency) {
            ClassLog().Error("A conversion item has no target currency; its sources stay as they are.");
            continue;
        }
        const std::string& target = item.targetCurrency->serializableId();
        // The whole item is summed before any source goes: a sum the target
        // cannot hold leaves every source where it is for a later start.
        double total = static_cast<double>(inventory.GetCurrencyCount(target));
        // Each source is rounded by itself, not the sum. With a target of 10 and sources of 5 and
        // 7 at factor 0.5, the products 2.5 and 3.5 become 2 and 4, giving 16.
        for (const ConvertFromItem& source : item.idsToConvert) {
            const double product = static_cast<double>(inventory.GetCurrencyCount(source.id)) *
                                   static_cast<double>(source.conversionFactor);
            // nearbyint under the default rounding mode: halves go to the even neighbour.
            total += std::isfinite(product) ? std::nearbyint(product) : product;
        }
        // The finite test is needed because NaN compares false against both limits and would
        // otherwise reach the cast to int, which is undefined for such values.
        if (!std::isfinite(total) || total > std::numeric_limits<int>::max() ||
            total < std::numeric_limits<int>::min()) {
            std::string sources;
            for (const ConvertFromItem& source : item.idsToConvert)
                sources += (sources.empty() ? "" : ", ") + source.id;
            ClassLog().Error("The conversion of " + sources + " into " + target +
                             " would take its balance beyond the 32-bit range; its sources stay as they are.");
            continue;
        }
        // Sources go before the target is written. If the target's own id were among them, the
        // opposite order would erase the new balance.
        for (const ConvertFromItem& source : item.idsToConvert)
            inventory.RemoveCurrency(source.id);
        inventory.SetCurrencyCount(target, static_cast<int>(total));
    }
}

// Compares against the loaded currencies, so it is only meaningful once those have been
// registered. It changes nothing in the inventory.
void CurrencyConverter::WarnOfUnknownKinds(const Persistence::Save::Inventory& inventory) {
    const auto& known = CurrencyParameters::allCurrencies();
    for (const auto& [id, amount] : inventory.record().currencies)
        if (!known.contains(id))
            ClassLog().Warning("The balance " + std::to_string(amount) + " under the stored id '" + id +
                               "' names no loaded currency kind; it is kept as it is.");
}

void CurrencyConverter::Reflect(Engine::TypeBuilder<CurrencyConverter>& t) {
    t.Name("CurrencyConverter").Field("_conversionItems", &CurrencyConverter::_conversionItems);
}

} // namespace Vellgate::Economy
