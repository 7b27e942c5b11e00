#pragma once
// Start-up conversion of retired currencies: each source balance times its
// factor, rounded to the nearest integer with halves to the even neighbour,
// is added to the target kind and the source entry is removed. It writes
// the inventory directly: no wallet events, no analytics. Sources are gone
// afterwards, so a second run adds nothing.
//
// Stored identifiers are only looked up in the inventory; a source that is
// not a known kind is still converted (that is what retired kinds are).
// WarnOfUnknownKinds, run by the loading state after the conversion, logs
// every balance whose stored id names no loaded kind (a kind renamed in the
// data) as a warning with its id and amount; the balance is kept, and
// comes back once the kind does.
// Fails: an item without a target kind, or one whose sum would take the
// target beyond the 32-bit range, is logged as an error naming it and
// skipped, its sources left untouched.

#include "economy/CurrencyConversionItem.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
class Inventory;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::Economy {

class CurrencyConverter {
public:
    std::vector<CurrencyConversionItem> _conversionItems;

    void ConvertCurrencies(Persistence::Save::ISaveGame& saveGame) const;
    static void WarnOfUnknownKinds(const Persistence::Save::Inventory& inventory);

    static void Reflect(Engine::TypeBuilder<CurrencyConverter>& t);
};

} // namespace Vellgate::Economy
