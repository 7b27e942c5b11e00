#pragma once
// One ad space shown in a run: a pair of a float and an optional float,
// stored, as the original pair type was, under "Item1" and "Item2".

#include <optional>

namespace Vellgate::Analytics {

struct AdSpaceEntry {
    float Item1 = 0;
    std::optional<float> Item2;

    friend bool operator==(const AdSpaceEntry&, const AdSpaceEntry&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AdSpaceEntry").Field("Item1", &AdSpaceEntry::Item1).Field("Item2", &AdSpaceEntry::Item2);
    }
};

} // namespace Vellgate::Analytics
