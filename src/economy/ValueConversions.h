#pragma once
// The budget one unit of each reward kind costs. Convert divides a budget
// share by the kind's budget value (single precision, rounded up); a kind
// without a conversion keeps the amount.
//
// Fails: two conversions for one kind are logged as an error and the first
// is used, so a designer slip cannot end a roll.

#include "economy/IValueConversion.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class ValueConversions final : public IValueConversion {
public:
    struct Conversion {
        LootParameters* loot = nullptr;
        float budgetValue = 1.0f;

        static void Reflect(Engine::TypeBuilder<Conversion>& t);
    };

    std::vector<Conversion> _conversions;

    int Convert(const LootParameters& loot, int amount) override;
    void ImportData(std::vector<Conversion> conversions) { _conversions = std::move(conversions); }

    static void Reflect(Engine::TypeBuilder<ValueConversions>& t);
};

} // namespace Vellgate::Economy
