#pragma once
// One day of the daily-gift week: its loot and whether it was claimed.

#include "economy/records/SerializableLoot.h"

namespace Vellgate::LiveOps::Progression {

struct DailyGiftDataEntry {
    Economy::SerializableLoot loot;
    bool claimed = false;

    friend bool operator==(const DailyGiftDataEntry&, const DailyGiftDataEntry&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DailyGiftDataEntry")
            .Field("loot", &DailyGiftDataEntry::loot)
            .Field("claimed", &DailyGiftDataEntry::claimed);
    }
};

} // namespace Vellgate::LiveOps::Progression
