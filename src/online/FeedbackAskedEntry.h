#pragma once
// When the feedback prompt of one kind was last asked and how often: a
// pair stored, as the original pair type was, under "Item1" and "Item2".

#include "engine/base/DateTime.h"

namespace Vellgate::Online {

struct FeedbackAskedEntry {
    Engine::DateTime Item1 = Engine::DateTime::MinValue;
    int Item2 = 0;

    friend bool operator==(const FeedbackAskedEntry&, const FeedbackAskedEntry&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("FeedbackAskedEntry")
            .Field("Item1", &FeedbackAskedEntry::Item1)
            .Field("Item2", &FeedbackAskedEntry::Item2);
    }
};

} // namespace Vellgate::Online
