#pragma once
// Reads the settings' weightedSpawnerOverrideData array into the weighted
// powerup spawners' override records. Null when the settings hold no array.
// Only entries with a powerup name and a finite weight of 0 or more are
// kept; every other entry, and every record that is not an object, is
// logged as a warning and left out, so a broken download cannot zero or
// poison the designers' weights.

#include "interactables/WeightedSpawnerOverrideData.h"

#include <memory>

namespace Vellgate::Online {

struct SettingsData;

class WeightedSpawnerOverrideReader {
public:
    static std::shared_ptr<const Interactables::WeightedSpawnerOverrideList> Read(const SettingsData& settings);
};

} // namespace Vellgate::Online
