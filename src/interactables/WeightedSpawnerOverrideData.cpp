/*
 * Looks up override records and their entries by linear search, ignoring ASCII case; the first
 * match wins, so later duplicates have no effect.
 */
#include "interactables/WeightedSpawnerOverrideData.h"

#include "engine/base/AsciiText.h"

namespace Vellgate::Interactables {

const SpawnOverride* WeightedSpawnerOverrideData::Find(std::string_view powerupName) const {
    for (const SpawnOverride& entry : overrides)
        if (Engine::AsciiText::EqualsIgnoreCase(entry.powerup, powerupName)) return &entry;
    return nullptr;
}

// The result points into records, so the caller must keep that list alive and unchanged while
// using it.
const WeightedSpawnerOverrideData* FindOverrideRecord(const WeightedSpawnerOverrideList& records,
                                                      std::string_view spawnerTypeKey) {
    for (const WeightedSpawnerOverrideData& record : records)
        if (Engine::AsciiText::EqualsIgnoreCase(record.spawnerTypeKey, spawnerTypeKey)) return &record;
    return nullptr;
}

} // namespace Vellgate::Interactables
