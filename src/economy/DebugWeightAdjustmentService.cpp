/*
 * Keeps the overrides in a two-level map, domain first and then id. The constructor fills it from
 * storage, the override and remove methods edit it in memory, and Save writes it back as a whole.
 * AdjustWeight reads the same map on each call, so an edit takes effect at once but outlives the
 * object only after Save.
 */
#include "economy/DebugWeightAdjustmentService.h"

#if defined(VG_DEVELOPMENT_BUILD)

#include "core/logging/Log.h"
#include "economy/WeightAdjustmentHelper.h"
#include "persistence/storage/IStorage.h"
#include "persistence/storage/StorageExtensions.h"

#include <cmath>
#include <sstream>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DebugWeightAdjustmentService");
    return *log;
}

// The return after the switch serves a number that matches no enumerator, which an enum variable
// can hold.
const char* TypeName(Online::WeightAdjustmentType type) {
    switch (type) {
    case Online::WeightAdjustmentType::Keep:
        return "Keep";
    case Online::WeightAdjustmentType::Replace:
        return "Replace";
    case Online::WeightAdjustmentType::Multiply:
        return "Multiply";
    case Online::WeightAdjustmentType::Add:
        return "Add";
    }
    return "Unknown";
}

} // namespace

DebugWeightAdjustmentService::DebugWeightAdjustmentService(std::shared_ptr<Persistence::Storage::IStorage> storage,
                                                           std::shared_ptr<IWeightAdjustmentService> theRealService)
    : _storage(std::move(storage)), _service(std::move(theRealService)) {
    // The check keeps a first start, with nothing stored yet, from logging the read warning.
    if (_storage->ItemExists(StorageName)) {
        Online::WeightAdjustmentTable stored;
        if (!Persistence::Storage::StorageExtensions::TryLoad(*_storage, StorageName, stored))
            ClassLog().Warning(std::string("Could not read ") + StorageName + "; starting without overrides");
        // Stored entries pass through OverrideWeightAdjustment, so they meet the same finite check
        // as new ones, and keys that differ only in case fall onto one entry with the later value
        // winning.
        for (const auto& [domain, names] : stored)
            for (const auto& [id, adjustment] : names)
                OverrideWeightAdjustment(domain, id, adjustment.type, adjustment.value);
    }
    LogOverrides("loaded adjustment overrides:");
}

float DebugWeightAdjustmentService::AdjustWeight(std::span<const std::string> domains, std::string_view name,
                                                 float weight) {
    bool matched = false;
    float adjusted = weight;
    for (const std::string& domain : domains) {
        auto d = _overrides.find(std::string_view(domain));
        if (d == _overrides.end()) continue;
        auto entry = d->second.find(name);
        if (entry == d->second.end()) continue;
        // Each matching domain works on the result of the one before, so the caller's order of
        // domains counts. With plain arithmetic, weight 10 under Multiply 2 and then Add 3 gives
        // 23, and in the other order 26.
        adjusted = WeightAdjustmentHelper::AdjustWeight(entry->second, adjusted);
        matched = true;
    }
    // The clamp runs once, after the last domain, so steps in between may leave the range. A Keep
    // override also counts as a match and shuts out the real service; without a match that service
    // gets the weight unchanged.
    return matched ? WeightAdjustmentHelper::Clamp(adjusted) : _service->AdjustWeight(domains, name, weight);
}

void DebugWeightAdjustmentService::OverrideWeightAdjustment(const std::string& domain, const std::string& id,
                                                            Online::WeightAdjustmentType type, float value) {
    // A refused value leaves an earlier override of the same id in place.
    if (!std::isfinite(value)) {
        ClassLog().Warning("Ignored the override of " + domain + "[" + id + "]: its value is not finite");
        return;
    }
    _overrides[domain].insert_or_assign(id, Online::WeightAdjustment{type, value});
}

void DebugWeightAdjustmentService::RemoveWeightAdjustmentOverride(const std::string& domain, const std::string& id) {
    auto d = _overrides.find(std::string_view(domain));
    if (d == _overrides.end()) return;
    auto entry = d->second.find(std::string_view(id));
    if (entry != d->second.end()) d->second.erase(entry);
    // An emptied domain must go too, since Save deletes the stored item only when the outer map is
    // empty.
    if (d->second.empty()) _overrides.erase(d);
}

void DebugWeightAdjustmentService::RemoveWeightAdjustmentOverrides(const std::string& domain) {
    auto d = _overrides.find(std::string_view(domain));
    if (d != _overrides.end()) _overrides.erase(d);
}

std::optional<Online::WeightAdjustment>
DebugWeightAdjustmentService::GetWeightAdjustmentOverride(const std::string& domain, const std::string& id) const {
    auto d = _overrides.find(std::string_view(domain));
    if (d == _overrides.end()) return std::nullopt;
    auto entry = d->second.find(std::string_view(id));
    if (entry == d->second.end()) return std::nullopt;
    return entry->second;
}

// Returns copies, sorted by domain and then id, so a caller can remove overrides while walking the
// list.
std::vector<std::tuple<std::string, std::string, Online::WeightAdjustment>>
DebugWeightAdjustmentService::GetWeightAdjustmentOverrides() const {
    std::vector<std::tuple<std::string, std::string, Online::WeightAdjustment>> all;
    for (const auto& [domain, names] : _overrides)
        for (const auto& [id, adjustment] : names)
            all.emplace_back(domain, id, adjustment);
    return all;
}

void DebugWeightAdjustmentService::Save() {
    if (_overrides.empty()) {
        if (_storage->ItemExists(StorageName)) _storage->Delete(StorageName);
    } else {
        Online::WeightAdjustmentTable table;
        for (const auto& [domain, names] : _overrides)
            for (const auto& [id, adjustment] : names)
                table[domain].insert_or_assign(id, adjustment);
        Persistence::Storage::StorageExtensions::Save(*_storage, StorageName, table);
    }
    LogOverrides("Saved adjustment overrides:");
}

void DebugWeightAdjustmentService::LogOverrides(std::string_view context) const {
    // Leaves before the text is built when the log would drop an Info message.
    if (ClassLog().level() > Core::Logging::LogLevel::Info) return;
    std::ostringstream text;
    text << context;
    for (const auto& [domain, names] : _overrides)
        for (const auto& [id, adjustment] : names)
            text << "\n" << domain << "[" << id << "] = " << TypeName(adjustment.type) << " " << adjustment.value;
    ClassLog().Info(text.str());
}

} // namespace Vellgate::Economy

#endif
