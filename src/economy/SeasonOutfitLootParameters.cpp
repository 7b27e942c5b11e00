/*
 * Chooses between a main and a fallback reward, pays the chosen one and remembers the outcome.
 */
#include "economy/SeasonOutfitLootParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

const Loot& SeasonOutfitLootParameters::toBePaidOutLoot() const {
    // A main loot without parameters also leads to the fallback; the null test has to come before
    // the call.
    return _mainLoot.parameters() && _mainLoot.parameters()->canBePayedOut() ? _mainLoot : _fallbackLoot;
}

std::optional<Loot> SeasonOutfitLootParameters::Payout(const Loot&, std::string_view source) {
    // Set whatever the payout answers, so isPaidOut can be true while paidOut is empty.
    _isPaidOut = true;
    _paidOut = toBePaidOutLoot().Payout(source);
    return _paidOut;
}

void SeasonOutfitLootParameters::Reflect(Engine::TypeBuilder<SeasonOutfitLootParameters>& t) {
    t.Name("SeasonOutfitLootParameters")
        .Base<LootParameters>()
        .Field("_mainLoot", &SeasonOutfitLootParameters::_mainLoot)
        .Field("_fallbackLoot", &SeasonOutfitLootParameters::_fallbackLoot);
}

} // namespace Vellgate::Economy
