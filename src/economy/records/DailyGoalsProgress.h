#pragma once
// Progress of one daily goal. extraData is whatever the goal kind keeps
// besides its counter, stored as an untyped JSON value.

#include "persistence/serialization/Value.h"

#include <optional>

namespace Vellgate::Economy {

struct DailyGoalsProgress {
    int progress = 0;
    bool claimed = false;
    std::optional<Persistence::Serialization::Value> extraData;

    friend bool operator==(const DailyGoalsProgress&, const DailyGoalsProgress&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("DailyGoalsProgress")
            .Field("progress", &DailyGoalsProgress::progress)
            .Field("claimed", &DailyGoalsProgress::claimed)
            .Field("extraData", &DailyGoalsProgress::extraData);
    }
};

} // namespace Vellgate::Economy
