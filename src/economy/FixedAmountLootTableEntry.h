#pragma once
// One entry of a fixed-amount loot table: a kind, a weight and an amount.
//
// Fails: picking an entry without a kind is ArgumentNullError
// ("parameters"), from Loot.

#include "economy/Loot.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class FixedAmountLootTableEntry {
public:
    FixedAmountLootTableEntry() = default;
    FixedAmountLootTableEntry(LootParameters* lootParameters, float weight, int amount)
        : _lootParameters(lootParameters), _weight(weight), _amount(amount) {}
    static FixedAmountLootTableEntry CreateImportedEntry(LootParameters* lp, int amount, float chance) {
        return FixedAmountLootTableEntry(lp, chance, amount);
    }

    LootParameters* _lootParameters = nullptr;
    float _weight = 1.0f;
    int _amount = 1;

    LootParameters* lootParameters() const { return _lootParameters; }
    float weight() const { return _weight; }
    int amount() const { return _amount; }
    bool includeInRoll() const;
    Loot GetLoot() const { return Loot(_lootParameters, _amount); }

    static void Reflect(Engine::TypeBuilder<FixedAmountLootTableEntry>& t);
};

} // namespace Vellgate::Economy
