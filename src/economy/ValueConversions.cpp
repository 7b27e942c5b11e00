/*
 * Converts a budget amount into a number of reward units, using the table entry that points to the
 * reward.
 */
#include "economy/ValueConversions.h"

#include "core/logging/Log.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("ValueConversions");
    return *log;
}

} // namespace

// Entries match by the address of the reward object, not by its name. The scan goes on after a
// match only to detect a second entry, and stops there, so one call logs at most one error.
int ValueConversions::Convert(const LootParameters& loot, int amount) {
    const Conversion* found = nullptr;
    for (const Conversion& c : _conversions) {
        if (c.loot != &loot) continue;
        if (found) {
            ClassLog().Error("More than one entry of " + loot.name() + " found en conversion table");
            break;
        }
        found = &c;
    }
    if (!found) return amount;
    // The cast avoids integer division, which would drop the fraction before rounding up: 10 at a
    // budget value of 4 gives 2.5 and so 3.
    return static_cast<int>(std::ceil(static_cast<float>(amount) / found->budgetValue));
}

void ValueConversions::Conversion::Reflect(Engine::TypeBuilder<Conversion>& t) {
    t.Name("ValueConversions.Conversion")
        .Field("loot", &Conversion::loot)
        .Field("budgetValue", &Conversion::budgetValue);
}

void ValueConversions::Reflect(Engine::TypeBuilder<ValueConversions>& t) {
    t.Name("ValueConversions").Implements<IValueConversion>().Field("_conversions", &ValueConversions::_conversions);
}

} // namespace Vellgate::Economy
