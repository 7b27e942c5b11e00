/*
 * Rolls loot from weighted entries, each of which can lead to a loot item or to another table. The
 * Roll overloads meet in RollCandidates, which filters the entries and leaves the weighted pick to
 * LootTableRolls, while other methods list or visit the loot through nested tables. Because tables
 * can nest, these walks mark the table they are in and give up on meeting it again. CheckNesting
 * looks for such loops when a table is loaded.
 */
#include "economy/BudgetedLootTable.h"

#include "core/logging/Log.h"
#include "economy/LootParameters.h"
#include "economy/LootTableRolls.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("BudgetedLootTable");
    return *log;
}

// Marks a table as being walked for the life of the guard.
struct Walk {
    explicit Walk(const BudgetedLootTable& table) : table(table), nested(table.EnterWalk()) {}
    ~Walk() {
        // Only the guard that set the mark clears it. If a nested guard did so, the outer walk
        // would go on unmarked and a loop could recurse again.
        if (!nested) table.LeaveWalk();
    }
    const BudgetedLootTable& table;
    bool nested;
};

} // namespace

bool BudgetedLootTable::EnterWalk() const {
    // The mark belongs to the table, not to one chain of calls, so a visit callback that walks the
    // same table again is also treated as nesting.
    if (_walking) {
        ClassLog().Error("Loot table " + _name + " nests itself; its nesting entry gives nothing");
        return true;
    }
    _walking = true;
    return false;
}

// Lists loot regardless of weight or includeInRoll. A table reached through two entries
// contributes its loot twice, since its mark is cleared after each walk.
std::vector<LootParameters*> BudgetedLootTable::allLoot() const {
    std::vector<LootParameters*> all;
    Walk walk(*this);
    if (walk.nested) return all;
    for (const BudgetedLootTableEntry& entry : _entries) {
        if (entry.lootParameters()) {
            all.push_back(entry.lootParameters());
        } else if (entry.lootTable()) {
            const auto nested = entry.lootTable()->allLoot();
            all.insert(all.end(), nested.begin(), nested.end());
        }
    }
    return all;
}

bool BudgetedLootTable::VisitAvailableLoot(const std::function<bool(LootParameters&)>& visit) const {
    Walk walk(*this);
    // True means "carry on": the repeated table is passed over and the outer walk continues. False
    // is kept for a visitor that asked to stop, and is handed up through every level.
    if (walk.nested) return true;
    for (const BudgetedLootTableEntry& entry : _entries) {
        // Written as a negated comparison so that a NaN weight is skipped along with zero and
        // negative ones.
        if (!entry.includeInRoll() || !(entry.weight() > 0.0f)) continue;
        if (entry.lootParameters()) {
            if (!visit(*entry.lootParameters())) return false;
        } else if (entry.lootTable()) {
            if (!entry.lootTable()->VisitAvailableLoot(visit)) return false;
        }
    }
    return true;
}

std::vector<Loot> BudgetedLootTable::RollCandidates(int budget, const Filter* filter, int rollCount) const {
    std::vector<Loot> result;
    // A negative count cast to size_t would become a huge reservation, hence the lower bound of 0.
    result.reserve(static_cast<std::size_t>(std::max(rollCount, 0)));
    Walk walk(*this);
    if (walk.nested) return result;
    std::vector<const BudgetedLootTableEntry*> candidates;
    for (const BudgetedLootTableEntry& entry : _entries)
        if (entry.weight() > 0.0f && (!filter || (*filter)(entry))) candidates.push_back(&entry);
    LootTableRolls::Roll(candidates, rollCount, [&](const BudgetedLootTableEntry& entry) {
        // An entry may yield nothing, so the result can be shorter than rollCount; callers that
        // need an exact number must check its size.
        if (auto loot = entry.GetLoot(budget)) result.push_back(std::move(*loot));
    });
    return result;
}

std::vector<Loot> BudgetedLootTable::Roll(int budget, int rollCount) const {
    return RollCandidates(budget, nullptr, rollCount);
}

std::vector<Loot> BudgetedLootTable::Roll(int budget, const Filter& filterPredicate, float budgetFactorFactor,
                                          int rollCount) const {
    // In the default rounding mode halves go to the even integer: a budget of 25 at factor 0.5
    // gives 12, and 27 gives 14.
    const int scaled = static_cast<int>(std::nearbyint(static_cast<float>(budget) * budgetFactorFactor));
    // An empty filter becomes a null pointer, because calling it would throw.
    return RollCandidates(scaled, filterPredicate ? &filterPredicate : nullptr, rollCount);
}

std::vector<const BudgetedLootTableEntry*> BudgetedLootTable::RollForLootEntry() const {
    return RollForLootEntry(nullptr);
}

// Picks at most one entry and does not descend into its table. The pointers lead into _entries, so
// they are invalid once ImportLootEntries replaces the list.
std::vector<const BudgetedLootTableEntry*> BudgetedLootTable::RollForLootEntry(const Filter& filterPredicate) const {
    std::vector<const BudgetedLootTableEntry*> candidates, picked;
    for (const BudgetedLootTableEntry& entry : _entries)
        if (entry.weight() > 0.0f && (!filterPredicate || filterPredicate(entry))) candidates.push_back(&entry);
    LootTableRolls::Roll(candidates, 1, [&](const BudgetedLootTableEntry& entry) { picked.push_back(&entry); });
    return picked;
}

bool BudgetedLootTable::allowedToPayout() const {
    Walk walk(*this);
    if (walk.nested) return false;
    // Looks only at this table's own entries, and at their includeInRoll, not their weight.
    for (const BudgetedLootTableEntry& entry : _entries)
        if (entry.includeInRoll()) return true;
    return false;
}

BudgetedLootTable& BudgetedLootTable::ImportLootEntries(std::vector<BudgetedLootTableEntry> newEntries) {
    // Replaces the old entries rather than adding to them. CheckNesting is not run here, so a loop
    // brought in this way is met by the walk mark instead.
    _entries = std::move(newEntries);
    return *this;
}

namespace {

// True when a walk down the nested tables from table comes back to root;
// each table is entered once, so a loop that leaves root out ends too.
bool LeadsTo(const BudgetedLootTable& table, const BudgetedLootTable& root,
             std::vector<const BudgetedLootTable*>& seen) {
    for (const BudgetedLootTableEntry& entry : table.entries()) {
        const BudgetedLootTable* nested = entry.lootTable();
        if (nested == nullptr) continue;
        if (nested == &root) return true;
        if (std::find(seen.begin(), seen.end(), nested) != seen.end()) continue;
        seen.push_back(nested);
        if (LeadsTo(*nested, root, seen)) return true;
    }
    return false;
}

} // namespace

void BudgetedLootTable::CheckNesting(const BudgetedLootTable& table) {
    // Shared by all entries: a table already explored without reaching the root need not be
    // explored again.
    std::vector<const BudgetedLootTable*> seen;
    for (std::size_t i = 0; i < table._entries.size(); ++i) {
        const BudgetedLootTable* nested = table._entries[i].lootTable();
        if (nested == nullptr) continue;
        // If entry 1 leads to a table that leads back here, the error names entry 1. A loop among
        // nested tables that leaves this one out passes, and is found when one of its own members
        // is checked.
        if (nested == &table || LeadsTo(*nested, table, seen)) {
            throw Engine::InvalidDataError("loot table nests itself through its entry " + std::to_string(i));
        }
    }
}

void BudgetedLootTable::Reflect(Engine::TypeBuilder<BudgetedLootTable>& t) {
    t.Name("BudgetedLootTable")
        .Implements<IConditionalLoot>()
        .Field("_entries", &BudgetedLootTable::_entries)
        .LoadCheck(&BudgetedLootTable::CheckNesting);
}

} // namespace Vellgate::Economy
