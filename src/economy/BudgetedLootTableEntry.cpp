/*
 * Turns one table entry into loot: the entry draws a randomized share of the budget, then either
 * converts that share into an amount of its own reward or passes it on to a roll of its nested
 * table. A reward takes precedence over a table when both are set. The conversion is shared by all
 * entries through a static handle, filled by InitializeType and resolved at the first payout that
 * needs it. The id functions at the end name an entry by its reward and table, so that it can be
 * recognized later.
 */
#include "economy/BudgetedLootTableEntry.h"

#include "core/logging/Log.h"
#include "core/util/HRandom.h"
#include "economy/BudgetedLootTable.h"
#include "economy/IRandomLootParameter.h"
#include "economy/IValueConversion.h"
#include "economy/LootParameters.h"
#include "economy/records/BudgetedLootTableEntryId.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("BudgetedLootTableEntry");
    return *log;
}

struct ConversionHandle {
    Engine::Provider<IValueConversion> provider;
    std::shared_ptr<IValueConversion> conversion;
};

ConversionHandle& Conversion() {
    static ConversionHandle handle;
    return handle;
}

IValueConversion* ValueConversion() {
    ConversionHandle& h = Conversion();
    // The provider runs at the first use and its result is kept; as long as it yields null, the
    // next call asks it again.
    if (!h.conversion && h.provider) h.conversion = h.provider();
    return h.conversion.get();
}

} // namespace

bool BudgetedLootTableEntry::includeInRoll() const {
    if (_lootParameters)
        if (const auto* conditional = _lootParameters->As<IConditionalLoot>()) return conditional->allowedToPayout();
    if (_lootTable) return _lootTable->allowedToPayout();
    // An entry with neither reward nor table counts as included too, although GetLoot then gives
    // nothing for it.
    return true;
}

float BudgetedLootTableEntry::DrawShare() const {
    // The variance is relative to the factor: a factor of 0.5 with a variance of 0.2 gives a
    // spread of 0.1, so the share lies between 0.4 and 0.6.
    const float spread = _budgetFactor * _budgetVariance;
    return _budgetFactor + Core::Util::HRandom::Range(-spread, spread);
}

std::optional<Loot> BudgetedLootTableEntry::GetLoot(int budget) const {
    if (_lootParameters) {
        if (_lootParameters->As<IRandomLootParameter>())
            ClassLog().Error("Using IRandomLootParameter in BudgetedLootTableEntry is not supported");
        const float share = DrawShare();
        // Rounding up keeps small shares alive: 0.25 of a budget of 90 is 22.5 and becomes 23, and
        // a positive product never falls to 0 before the conversion.
        const int raw = static_cast<int>(std::ceil(share * static_cast<float>(budget)));
        IValueConversion* conversion = ValueConversion();
        // Without a conversion the raw budget share is itself the amount.
        const int amount = conversion ? conversion->Convert(*_lootParameters, raw) : raw;
        if (amount < 1) {
            ClassLog().Error("Skipped a reward of " + _lootParameters->name() + ": budget " + std::to_string(budget) +
                             " gives the amount " + std::to_string(amount));
            return std::nullopt;
        }
        return Loot(_lootParameters, amount);
    }
    if (_lootTable) {
        // The nested table receives the full budget and the drawn share separately, and is asked
        // for a single roll among entries that can be paid out.
        auto rolled = _lootTable->Roll(budget, &BudgetedLootTableEntry::CanBePaidOut, DrawShare(), 1);
        if (rolled.empty()) return std::nullopt;
        return rolled.front();
    }
    return std::nullopt;
}

void BudgetedLootTableEntry::InitializeType(Engine::Provider<IValueConversion> conversion) {
    // Replacing the whole handle also drops a conversion cached from an earlier provider.
    Conversion() = ConversionHandle{std::move(conversion), nullptr};
}

void BudgetedLootTableEntry::ResetTypeForTests() { Conversion() = ConversionHandle{}; }

void BudgetedLootTableEntry::Reflect(Engine::TypeBuilder<BudgetedLootTableEntry>& t) {
    t.Name("BudgetedLootTableEntry")
        .Field("_lootParameters", &BudgetedLootTableEntry::_lootParameters)
        .Field("_lootTable", &BudgetedLootTableEntry::_lootTable)
        .Field("_weight", &BudgetedLootTableEntry::_weight)
        .Field("_budgetFactor", &BudgetedLootTableEntry::_budgetFactor)
        .Field("_budgetVariance", &BudgetedLootTableEntry::_budgetVariance)
        .Method("InitializeType", &BudgetedLootTableEntry::InitializeType);
}

BudgetedLootTableEntryId BudgetedLootTableEntryId::From(const BudgetedLootTableEntry& sourceEntry) {
    BudgetedLootTableEntryId id;
    if (sourceEntry.lootParameters()) id.lootParametersName = sourceEntry.lootParameters()->serializableId();
    if (sourceEntry.lootTable()) id.lootTableName = sourceEntry.lootTable()->serializableId();
    return id;
}

bool BudgetedLootTableEntryId::Matches(const BudgetedLootTableEntry& entry) const {
    // The reward decides alone when there is one, so a table name is compared only for entries
    // without a reward.
    if (entry.lootParameters()) return lootParametersName == entry.lootParameters()->serializableId();
    if (entry.lootTable()) return lootTableName == entry.lootTable()->serializableId();
    return false;
}

} // namespace Vellgate::Economy
