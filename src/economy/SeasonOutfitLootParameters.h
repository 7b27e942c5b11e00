#pragma once
// A season's outfit: pays the main reward while the player does not own it
// yet, otherwise the fallback, with the same source; the outfit's own
// amount is not used. paidOut and isPaidOut are kept while the
// application runs, never stored.

#include "economy/Loot.h"
#include "economy/LootParameters.h"

namespace Vellgate::Economy {

class SeasonOutfitLootParameters final : public LootParameters {
public:
    Loot _mainLoot;
    Loot _fallbackLoot;

    const Loot& mainLoot() const { return _mainLoot; }
    const Loot& toBePaidOutLoot() const;
    const std::optional<Loot>& paidOut() const { return _paidOut; }
    bool isPaidOut() const { return _isPaidOut; }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void Reflect(Engine::TypeBuilder<SeasonOutfitLootParameters>& t);

private:
    std::optional<Loot> _paidOut;
    bool _isPaidOut = false;
};

} // namespace Vellgate::Economy
