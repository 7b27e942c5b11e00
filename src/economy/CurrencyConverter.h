#pragma once
// Start-up conversion of retired currencies: each source balance times its
// factor, rounded to the nearest integer with halves to the even neighbour,
// is added to the target kind and the source entry is removed. It writes
// the inventory directly: no wallet events, no analytics. Sources are gone
// afterwards, so a second run adds nothing.
//
// Stored identifiers are only looked up in the inventory; a source that is
// not a known kind is still converted (that is what retired kinds are).
// Fails: an item without a target kind is logged and skipped, its sources
// left untouched.

#include "economy/CurrencyConversionItem.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Economy {

class CurrencyConverter {
public:
    std::vector<CurrencyConversionItem> _conversionItems;

    void ConvertCurrencies(Persistence::Save::ISaveGame& saveGame) const;

    static void Reflect(Engine::TypeBuilder<CurrencyConverter>& t);
};

} // namespace Vellgate::Economy
